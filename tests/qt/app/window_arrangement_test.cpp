// The arrangement's arithmetic: the zoom, the direction and every window's frame rectangle on
// the screens that schools use, a tie, a panel above and a screen too small for it.
#include <QtTest>

#include "window_arrangement.h"

using kinetra::WindowArrangement;

class WindowArrangementTest : public QObject {
    Q_OBJECT

private slots:
    void arranges_data();
    void arranges();
};

namespace {

// The main window as built (1150 × 745 and its 25-pixel menu bar); the diagram's and the
// measurements' least sizes, half their designed sizes; each frame 2 pixels on every side.
const QSize kMain(1150, 770);
const QSize kDiagram(320, 240), kTable(575, 210), kSpeeds(320, 210);
const QMargins kFrame(2, 2, 2, 2);

}  // namespace

void WindowArrangementTest::arranges_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("main");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QList<QSize>>("least");  // the other windows' least client sizes
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("sideBySide");
    QTest::addColumn<QRect>("mainPlaced");
    QTest::addColumn<QList<QRect>>("placed");  // empty where it does not fit

    // Alone, the main window takes the largest zoom that fits: 1150 × 0.88 + 4 = 1016.
    QTest::newRow("main alone, 1024 x 768") << QRect(0, 0, 1024, 768) << kMain << kFrame
                                            << QList<QSize>{} << 88 << true
                                            << QRect(0, 0, 1016, 682) << QList<QRect>{};
    // Beside it, the table's 575 × z + 4 next to 1150 × z + 4 allows 58 %; below, the
    // diagram's 240 × z + 4 under 770 × z + 4 allows 75 %. The 345 pixels to spare in the
    // band go 173 and 172.
    QTest::newRow("diagram and table, 1024 x 768: below")
        << QRect(0, 0, 1024, 768) << kMain << kFrame << QList<QSize>{kDiagram, kTable} << 75
        << false << QRect(0, 0, 867, 582)
        << QList<QRect>{QRect(0, 582, 417, 186), QRect(417, 582, 607, 186)};
    QTest::newRow("diagram and table, 1366 x 768: beside")
        << QRect(0, 0, 1366, 768) << kMain << kFrame << QList<QSize>{kDiagram, kTable} << 78
        << true << QRect(0, 0, 901, 605)
        << QList<QRect>{QRect(901, 0, 465, 396), QRect(901, 396, 465, 372)};
    // Larger than actual size where the screen has room.
    QTest::newRow("diagram and table, 1920 x 1080: beside, zoomed in")
        << QRect(0, 0, 1920, 1080) << kMain << kFrame << QList<QSize>{kDiagram, kTable} << 110
        << true << QRect(0, 0, 1269, 851)
        << QList<QRect>{QRect(1269, 0, 651, 557), QRect(1269, 557, 651, 523)};
    // 720 - 493 = 227 to spare: 76, 76 and 75.
    QTest::newRow("three windows, 1280 x 720: the first two get the odd pixels")
        << QRect(0, 0, 1280, 720) << kMain << kFrame
        << QList<QSize>{kDiagram, kTable, kSpeeds} << 73 << true << QRect(0, 0, 844, 566)
        << QList<QRect>{QRect(844, 0, 436, 255), QRect(844, 255, 436, 233),
                        QRect(844, 488, 436, 232)};
    QTest::newRow("a panel above the area")
        << QRect(0, 32, 1366, 736) << kMain << kFrame << QList<QSize>{kDiagram, kTable} << 78
        << true << QRect(0, 32, 901, 605)
        << QList<QRect>{QRect(901, 32, 465, 380), QRect(901, 412, 465, 356)};
    QTest::newRow("the same zoom either way: side by side")
        << QRect(0, 0, 300, 300) << QSize(100, 100) << QMargins() << QList<QSize>{QSize(100, 100)}
        << 150 << true << QRect(0, 0, 150, 150) << QList<QRect>{QRect(150, 0, 150, 300)};
    // At 50 % the main window is 579 × 389 with its frame: 91 pixels below it, 61 beside.
    QTest::newRow("no room even at 50 %")
        << QRect(0, 0, 640, 480) << kMain << kFrame << QList<QSize>{kDiagram, kTable} << 50
        << false << QRect(0, 0, 579, 389) << QList<QRect>{};
}

void WindowArrangementTest::arranges() {
    QFETCH(QRect, area);
    QFETCH(QSize, main);
    QFETCH(QMargins, frame);
    QFETCH(QList<QSize>, least);
    QFETCH(int, percent);
    QFETCH(bool, sideBySide);
    QFETCH(QRect, mainPlaced);
    QFETCH(QList<QRect>, placed);

    WindowArrangement arrangement(area, main, frame);
    for (const QSize& size : least) arrangement.Add({size, frame});
    const WindowArrangement::Placed best = arrangement.Best();
    QCOMPARE(best.percent, percent);
    QCOMPARE(best.sideBySide, sideBySide);
    QCOMPARE(best.main, mainPlaced);
    QCOMPARE(qsizetype(best.others.size()), least.size());
    const bool fits = !placed.isEmpty() || least.isEmpty();
    QCOMPARE(best.fits, fits);
    if (fits) QCOMPARE(QList<QRect>(best.others.begin(), best.others.end()), placed);

    // Whether it fits or not, every window lies inside the area at no less than its least
    // size; where it fits, none covers another, and one zoom step more would not fit.
    const kinetra::Zoom zoom(percent);
    QVERIFY(area.contains(best.main));
    for (qsizetype i = 0; i < least.size(); ++i) {
        const QRect& r = best.others[i];
        QVERIFY2(area.contains(r), qPrintable(QDebug::toString(r)));
        const QSize client = r.marginsRemoved(frame).size();
        QVERIFY(client.width() >= zoom.Length(least[i].width()));
        QVERIFY(client.height() >= zoom.Length(least[i].height()));
        if (!fits) continue;
        QVERIFY(!r.intersects(best.main));
        for (qsizetype j = 0; j < i; ++j) QVERIFY(!r.intersects(best.others[j]));
    }
    if (fits && percent < kinetra::Zoom::kMaxPercent) {
        QVERIFY(!arrangement.At(percent + 1, true).fits);
        QVERIFY(!arrangement.At(percent + 1, false).fits);
    }
}

QTEST_MAIN(WindowArrangementTest)
#include "window_arrangement_test.moc"
