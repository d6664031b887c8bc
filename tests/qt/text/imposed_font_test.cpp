// The windows under a font that the desktop imposes, as a platform theme does: the
// application's font set to a wider face once the toolkit is prepared, before the windows are
// built or after they are shown; nothing is cut and nothing overlaps, in each language and
// at each zoom.
#include <QtTest>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>

#include <functional>

#include "translation.h"
#include "view_fixture.h"
#include "view_zoom.h"
#include "window_fits.h"

using kinetra::StartOptions;
using kinetra::Translations;

namespace {

enum class Imposed { BeforeBuilt, AfterShown };

constexpr int kPoints = 10;  // the size that desktops set their sans face at

// The main window with the help, the About notice and every window of the View menu open,
// a row recorded.
void OpenWindows(ViewFixture& f) {
    f.showMain();
    f.dispatch([&f] {
        f.measurements().btRecordClick();
        f.gases().mHelpHelp.Click();
        f.gases().mHelpAbout.Click();
        // Each of the logic's View items opens a hidden window.
        for (kinetra::MenuItem* item : f.gases().mView.Items) item->Click();
    });
}

}  // namespace

class ImposedFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsFit_data();
    void windowsFit();

private:
    QFont prepared_;  // the application's font as the toolkit's preparation leaves it
};

void ImposedFontTest::initTestCase() {
    kinetra::PrepareToolkit();
    prepared_ = QApplication::font();
    // The face to impose is installed, and wider than the program's own.
    QCOMPARE(QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family(), QStringLiteral("DejaVu Sans"));
    QLabel own(QStringLiteral("Gas 2 (green)")), wide(own.text());
    QFont font = own.font();
    font.setPixelSize(15);
    own.setFont(font);
    font.setFamily(QStringLiteral("DejaVu Sans"));
    wide.setFont(font);
    QVERIFY2(wide.sizeHint().width() > own.sizeHint().width() * 21 / 20,
             qPrintable(QFontInfo(own.font()).family()));
}

void ImposedFontTest::cleanup() { QApplication::setFont(prepared_); }

void ImposedFontTest::windowsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("imposed");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    for (const char* language : {"en", "de", "fr", "es"}) {
        for (int percent : {88, 100, 150}) {
            for (Imposed imposed : {Imposed::BeforeBuilt, Imposed::AfterShown}) {
                const char* when = imposed == Imposed::BeforeBuilt ? "before building"
                                                                   : "after showing";
                QTest::addRow("%s at %d %%, imposed %s", language, percent, when)
                    << QString::fromLatin1(language) << percent << static_cast<int>(imposed)
                    << QStringLiteral("DejaVu Sans") << kPoints;
            }
        }
    }
    // A serif face is wider again; a large size for eyes that need it is taller too.
    QTest::newRow("fr at 100 %, a serif face imposed after showing")
        << QStringLiteral("fr") << 100 << static_cast<int>(Imposed::AfterShown)
        << QStringLiteral("DejaVu Serif") << kPoints;
    QTest::newRow("de at 100 %, a large size imposed after showing")
        << QStringLiteral("de") << 100 << static_cast<int>(Imposed::AfterShown)
        << QStringLiteral("DejaVu Sans") << 16;
    QTest::newRow("en at 88 %, a large size imposed before building")
        << QStringLiteral("en") << 88 << static_cast<int>(Imposed::BeforeBuilt)
        << QStringLiteral("DejaVu Sans") << 16;
}

void ImposedFontTest::windowsFit() {
    QFETCH(QString, language);
    QFETCH(int, percent);
    QFETCH(int, imposed);
    QFETCH(QString, family);
    QFETCH(int, points);
    const Translations translations(language);
    const QFont face(family, points);
    if (imposed == static_cast<int>(Imposed::BeforeBuilt)) QApplication::setFont(face);
    ViewFixture f(StartOptions::AtZoom(percent));
    QCOMPARE(f.view->WindowZoom().Current().Percent(), percent);
    OpenWindows(f);
    // Under two laws, then one zoom step on, which starts from the imposed face.
    const std::function<void()> steps[] = {
        [&f] { f.gases().rbIdeal.SetChecked(true); },
        [&f] { f.gases().rbBoyle.SetChecked(true); },
        [&f] { f.view->WindowZoom().ZoomIn(); },
    };
    for (const std::function<void()>& step : steps) {
        f.dispatch(step);
        // A platform theme sets its font from the event loop once the windows exist.
        if (imposed == static_cast<int>(Imposed::AfterShown) && &step == &steps[0]) {
            QApplication::setFont(face);
            QTest::qWait(50);
        }
        QTest::qWait(0);
        // The captions and the menus are in the imposed face.
        QCOMPARE(QFontInfo(f.widget("Label1")->font()).family(), family);
        QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows) {
            if (w->isVisible()) QVERIFY(QTest::qWaitForWindowExposed(w));
        }
        const QStringList faults = CutOrOverlapping(windows, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("at %1 %: %2")
                                                  .arg(f.view->WindowZoom().Current().Percent())
                                                  .arg(faults.join(QStringLiteral("; ")))));
    }
}

QTEST_MAIN(ImposedFontTest)
#include "imposed_font_test.moc"
