// The About notice: its window, its texts and colour, where it shows, and that a click on
// any part of it hides it.
#include <QtTest>

#include <QAction>
#include <QLabel>

#include "about_notice.h"
#include "view_test.h"

// Checks the About notice through the real main window: the tests trigger its Help action, then
// read the notice widget that the view owns. The action toggles, so each test counts on the notice
// starting hidden and keeps track of whether the next trigger shows or hides it. The two tests
// with a _data function run once per row, and the click test also compares the widget with the
// form's own Visible flag.
class AboutNoticeTest : public ViewTest {
    Q_OBJECT

private slots:
    void displayText_data();
    void displayText();
    void window();
    void contents();
    void showsAtTheScreensCorner();
    void clickAnywhereHides_data();
    void clickAnywhereHides();

private:
    kinetra::AboutNotice& notice() const { return f->view->Notice(); }
    void toggleAbout() const { f->mainWindow()->findChild<QAction*>("mHelpAbout")->trigger(); }
};

void AboutNoticeTest::displayText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two CRs: a break and an empty line") << "a\r\rb" << "a\n\nb";
    QTest::newRow("CR LF is one break") << "a\r\nb" << "a\nb";
    QTest::newRow("LF") << "a\nb" << "a\nb";
    // Only CR followed by LF counts as one break; in the reverse order each character makes its
    // own, so "a\n\rb" gains an empty line.
    QTest::newRow("LF CR is two") << "a\n\rb" << "a\n\nb";
    QTest::newRow("none") << "plain" << "plain";
}

void AboutNoticeTest::displayText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(kinetra::AboutNotice::DisplayText(text.toStdString()), shown);
}

void AboutNoticeTest::window() {
    QCOMPARE(notice().objectName(), QStringLiteral("popAbout"));
    QVERIFY(notice().isWindow());
    QVERIFY(notice().parentWidget() == nullptr);
    QVERIFY(notice().windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(notice().windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(notice().size(), QSize(325, 110));
    QVERIFY(notice().isHidden());
}

void AboutNoticeTest::contents() {
    toggleAbout();
    auto* title = notice().findChild<QLabel*>("title");
    auto* text = notice().findChild<QLabel*>("text");
    // A failed check returns from the test here, before a null label is dereferenced.
    QVERIFY(title && text);
    QCOMPARE(title->text(), QStringLiteral("The Ideal Gas Law"));
    QVERIFY(title->font().bold());
    QVERIFY(text->wordWrap());
    QCOMPARE(text->text(),
             QStringLiteral("Chemistry: Determination of gas properties based on the Ideal Gas "
                            "Law.\n\nVersion 1.0, released in March 2018"));
    QCOMPARE(notice().palette().color(QPalette::Window), QColor(255, 255, 220));
    QVERIFY(notice().autoFillBackground());
    // The text stays inside the notice: too long a text is cut off, never scrolled.
    QVERIFY(notice().rect().contains(text->geometry()));
}

void AboutNoticeTest::showsAtTheScreensCorner() {
    QVERIFY(f->showMain());
    toggleAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&notice()));
    QCOMPARE(notice().pos(), QPoint(0, 0));
    // Hides the notice again, so that the third toggle is a new showing; the main window moves
    // meanwhile to show that the notice does not follow it.
    toggleAbout();
    f->mainWindow()->move(300, 200);
    notice().move(50, 50);  // as if something had moved it: the next showing puts it back
    toggleAbout();
    QCOMPARE(notice().pos(), QPoint(0, 0));
}

void AboutNoticeTest::clickAnywhereHides_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("title") << QPoint(20, 12);
    QTest::newRow("text") << QPoint(40, 60);
    // x = 311, which is 14 pixels in from the right edge of the 325-pixel-wide notice.
    QTest::newRow("close box") << QPoint(325 - 14, 14);
    QTest::newRow("background") << QPoint(320, 105);
}

void AboutNoticeTest::clickAnywhereHides() {
    QFETCH(QPoint, at);
    QVERIFY(f->showMain());
    toggleAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&notice()));
    // The click goes straight to the widget it names, so the child under the point is looked up
    // first and the point mapped into its coordinates; where no child lies, childAt() gives null
    // and the notice itself is clicked.
    QWidget* target = notice().childAt(at);
    QTest::mouseClick(target ? target : &notice(), Qt::LeftButton, {},
                      target ? target->mapFrom(&notice(), at) : at);
    QVERIFY(notice().isHidden());
    QVERIFY(!f->gases().popAbout.Visible);
}

QTEST_MAIN(AboutNoticeTest)
#include "about_notice_test.moc"
