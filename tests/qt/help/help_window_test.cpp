// The help window as Qt widgets: its frame and controls, the read-only text that Tab skips,
// and the scroll position kept from one showing to the next.
#include <QtTest>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include "help_window.h"
#include "view_test.h"

class HelpWindowTest : public ViewTest {
    Q_OBJECT

private slots:
    void frame();
    void controls();
    void textAndButtonTakeTab();
    void pagesUnderTabs();
    void scrollPositionSurvivesHiding();
    void helpNotInFrontComesForward();
    void minimisedHelpIsRestored();

private:
    QWidget* help() const { return &f->view->HelpWindow(); }
    QPlainTextEdit* memo() const { return help()->findChild<QPlainTextEdit*>("memoHelp"); }
    QPushButton* close() const { return help()->findChild<QPushButton*>("btClose"); }
    void toggleHelp() const { f->mainWindow()->findChild<QAction*>("mHelpHelp")->trigger(); }
};

void HelpWindowTest::frame() {
    QCOMPARE(help()->objectName(), QStringLiteral("fHelp"));
    QCOMPARE(help()->windowTitle(), QStringLiteral("The Ideal Gas Laws"));
    QVERIFY(help()->isWindow());
    QVERIFY(help()->isHidden());
    QVERIFY(!(help()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!help()->windowIcon().isNull());
    toggleHelp();
    QVERIFY(QTest::qWaitForWindowExposed(help()));
    QCOMPARE(help()->pos(), QPoint(414, 189));
    QCOMPARE(help()->size(), QSize(1042, 589));
}

void HelpWindowTest::controls() {
    QPlainTextEdit* m = memo();
    QVERIFY(m && close());
    QCOMPARE(m->geometry(), QRect(14, 10, 1014, 510));
    QVERIFY(m->isReadOnly());
    QCOMPARE(m->font().pixelSize(), 15);
    QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Six paragraphs and a final empty line.
    QCOMPARE(m->document()->blockCount(), 7);
    QCOMPARE(m->document()->lastBlock().text(), QString());
    // toPlainText() would give the no-break spaces as plain ones.
    QVERIFY(m->document()->toRawText().contains(QString::fromUtf8("\"8.314\u00a0kPa·L·mol⁻¹·K⁻¹\"")));

    QCOMPARE(close()->geometry(), QRect(934, 544, 94, 31));
    QCOMPARE(close()->text(), QStringLiteral("Close"));
    QCOMPARE(close()->font(), QApplication::font());
}

// The text is a Tab stop, so that its keys scroll it; Tab leaves it for the pages' tabs below
// it, then the button.
void HelpWindowTest::textAndButtonTakeTab() {
    QVERIFY(memo()->focusPolicy() & Qt::TabFocus);
    QVERIFY(memo()->tabChangesFocus());
    QVERIFY(close()->focusPolicy() & Qt::TabFocus);
    QList<QWidget*> tabStops;
    QWidget* w = help();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(help())) {
            tabStops << w;
        }
        w = w->nextInFocusChain();
    } while (w != help());
    QWidget* pages = help()->findChild<QWidget*>("tbHelpPages");
    QCOMPARE(tabStops, (QList<QWidget*>{memo(), pages, close()}));
}

// The text first, then the page on the other windows, then the keys; each page read-only,
// named for screen readers as its tab.
void HelpWindowTest::pagesUnderTabs() {
    auto* tabs = help()->findChild<QTabBar*>("tbHelpPages");
    QVERIFY(tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Introduction", "Using Kinetra", "Keyboard Shortcuts"}));
    auto& view = f->view->HelpWindow();
    QCOMPARE(view.PageWidget(kinetra::HelpWindowView::kIntroduction), memo());
    for (auto page : {kinetra::HelpWindowView::kGuide, kinetra::HelpWindowView::kKeys}) {
        auto* text = qobject_cast<QTextEdit*>(view.PageWidget(page));
        QVERIFY(text && text->isReadOnly());
        QCOMPARE(text->accessibleName(), titles[page]);
        QCOMPARE(text->geometry(), memo()->geometry());
    }
    const QString guide =
        static_cast<QTextEdit*>(view.PageWidget(kinetra::HelpWindowView::kGuide))->toPlainText();
    for (const char* part : {"Recording measurements", "The diagram", "Undo and Redo",
                             "Large read-outs", "Arranging the windows", "Zoom and full screen",
                             "Moving molecules", "Keys"}) {
        QVERIFY2(guide.contains(QLatin1String(part)), part);
    }
}

void HelpWindowTest::scrollPositionSurvivesHiding() {
    // A longer text than the box holds, so that there is something to scroll.
    kinetra::TfHelp& h = f->help();
    f->dispatch([&h] {
        for (int i = 0; i < 60; ++i) h.memoHelp.Lines.push_back("more");
    });
    toggleHelp();
    QVERIFY(QTest::qWaitForWindowExposed(help()));
    QScrollBar* bar = memo()->verticalScrollBar();
    QVERIFY(bar->maximum() > 10);
    // The keys scroll the focused text.
    QApplication::setActiveWindow(help());
    memo()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(memo()));
    QTest::keyClick(memo(), Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    bar->setValue(10);
    QTest::mouseClick(close(), Qt::LeftButton);
    QVERIFY(help()->isHidden());
    toggleHelp();
    QVERIFY(help()->isVisible());
    QCOMPARE(memo()->verticalScrollBar()->value(), 10);
}

// Covered by the active main window, the help window comes forward; once it is in front, as
// the active window or beside the main window, Help › Help hides it.
void HelpWindowTest::helpNotInFrontComesForward() {
    QVERIFY(f->showMain());
    toggleHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    QVERIFY(help()->frameGeometry().intersects(f->mainWindow()->frameGeometry()));

    toggleHelp();
    QVERIFY(help()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help()));
    toggleHelp();  // in front and active
    QVERIFY(help()->isHidden());

    toggleHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    help()->move(f->mainWindow()->frameGeometry().right() + 50, help()->y());
    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    toggleHelp();  // beside the main window, so in full view
    QVERIFY(help()->isHidden());
    QVERIFY(!f->help().Visible);
}

void HelpWindowTest::minimisedHelpIsRestored() {
    QVERIFY(f->showMain());
    toggleHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    help()->showMinimized();
    QTRY_VERIFY(help()->isMinimized());
    toggleHelp();
    QVERIFY(help()->isVisible());
    QTRY_VERIFY(!help()->isMinimized());
    QVERIFY(f->help().Visible);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
