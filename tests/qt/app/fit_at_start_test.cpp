// The start on the screens that schools use: the main window fitted at start, the help window
// and the notice inside the screen as well. Each run has one offscreen screen, named by the
// row that CTest picks on the command line.
#include <QtTest>

#include <QScreen>

#include <optional>

#include "about_notice.h"
#include "help_window.h"
#include "view_fixture.h"
#include "view_zoom.h"

class FitAtStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kinetra::PrepareToolkit(); }
    void startsInside_data();
    void startsInside();
};

void FitAtStartTest::startsInside_data() {
    QTest::addColumn<QSize>("screen");  // the screen's size as Qt lays windows out on it
    QTest::addColumn<qreal>("ratio");   // device pixels per pixel of that size
    QTest::addColumn<int>("percent");
    // The offscreen platform frames a window with 2 device pixels on every side. The main
    // window is 1150 × 770 with its menu bar, the help window 1042 × 589.
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0 << 88;   // 1012 + 4 <= 1024
    QTest::newRow("1280x720") << QSize(1280, 720) << 1.0 << 93;   // 716 + 4 <= 720
    QTest::newRow("1366x768") << QSize(1366, 768) << 1.0 << 99;   // 762 + 4 <= 768
    // The main window fits at actual size, the help window only when moved to the left.
    QTest::newRow("1440x900") << QSize(1440, 900) << 1.0 << 100;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << 100;
    // A screen that draws two device pixels for each of its pixels by itself.
    QTest::newRow("1920x1080 at dpr 2") << QSize(1920, 1080) << 2.0 << 100;
    // A 192-dpi screen that Qt scales by two: 960 × 540 to lay out on, a 1-pixel frame.
    QTest::newRow("1920x1080 at 192 dpi") << QSize(960, 540) << 2.0 << 69;  // 531 + 2 <= 540
}

void FitAtStartTest::startsInside() {
    QFETCH(QSize, screen);
    QFETCH(qreal, ratio);
    QFETCH(int, percent);
    const QScreen* s = QGuiApplication::primaryScreen();
    QCOMPARE(s->geometry().size(), screen);
    QCOMPARE(s->devicePixelRatio(), ratio);
    const QRect area = s->availableGeometry();

    // The program's own start, fitted to the screen.
    ViewFixture f(kinetra::StartOptions{});
    QVERIFY(f.showMain());
    // The frame is known once the window is shown: the fit counts it from then on.
    QTRY_COMPARE(f.view->WindowZoom().Current().Percent(), percent);
    QWidget& main = *f.mainWindow();
    QTRY_VERIFY2(area.contains(main.frameGeometry()),
                 qPrintable(QDebug::toString(main.frameGeometry())));
    // Where it fits, the window keeps its designed place.
    if (percent == 100) QCOMPARE(main.pos(), QPoint(40, 13));

    f.dispatch([&f] { f.gases().mHelpHelp.Click(); });
    f.dispatch([&f] { f.gases().mHelpAbout.Click(); });
    kinetra::HelpWindowView& help = f.view->HelpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY2(area.contains(help.frameGeometry()), qPrintable(QDebug::toString(help.frameGeometry())));
    QVERIFY(QTest::qWaitForWindowExposed(&f.view->Notice()));
    QVERIFY(area.contains(f.view->Notice().frameGeometry()));
}

QTEST_MAIN(FitAtStartTest)
#include "fit_at_start_test.moc"
