// The zoom as a value: lengths and rectangles in whole pixels, the steps of Zoom In and Zoom
// Out, and the largest zoom that fits a window into an area.
#include <QtTest>

#include "zoom.h"

using kinetra::Zoom;

// Each case is a table of plain numbers run against a freshly made Zoom, so a failing row names
// its own input and no state passes from one row to the next.
class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void lengths_data();
    void lengths();
    void rectanglesKeepTheirNeighbours();
    void steps_data();
    void steps();
    void fitting_data();
    void fitting();
};

void ZoomTest::lengths_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("designed");
    QTest::addColumn<int>("mapped");
    QTest::newRow("actual size") << 100 << 1150 << 1150;
    // 25 × 1.5 is 37.5 and gives 38; the row with -25 gives -38, so halves go away from zero on
    // both sides and a length keeps its size when its sign turns.
    QTest::newRow("150 %, a half rounds away from zero") << 150 << 25 << 38;   // 37.5
    QTest::newRow("75 %, below the half") << 75 << 745 << 559;                 // 558.75
    QTest::newRow("75 %, a half") << 75 << 30 << 23;                            // 22.5
    QTest::newRow("50 %, one pixel") << 50 << 1 << 1;                          // 0.5
    QTest::newRow("89 %") << 89 << 1150 << 1024;                               // 1023.5
    QTest::newRow("negative, symmetric") << 150 << -25 << -38;
    // A percent outside the range is clamped when the Zoom is made, not refused: 20 acts as 50, so
    // 100 pixels become 50.
    QTest::newRow("below the lowest zoom: held at 50 %") << 20 << 100 << 50;
    QTest::newRow("above the highest zoom: held at 300 %") << 400 << 100 << 300;
}

void ZoomTest::lengths() {
    QFETCH(int, percent);
    QFETCH(int, designed);
    QFETCH(int, mapped);
    QCOMPARE(Zoom(percent).Length(designed), mapped);
}

// Edges are mapped, not sizes: two rectangles that touch in the design touch at every zoom,
// and a rectangle inside another stays inside it.
void ZoomTest::rectanglesKeepTheirNeighbours() {
    for (int percent = Zoom::kMinPercent; percent <= Zoom::kMaxPercent; ++percent) {
        const Zoom zoom(percent, QPoint(7, -3));
        // The left rectangle ends at 10 + 33 = 43, where the right one begins. Rounding position
        // and width separately could open a gap or an overlap of one pixel there.
        const QRect left = zoom.Rect(10, 20, 33, 17), right = zoom.Rect(43, 20, 33, 17);
        // QRect::right() is the last column inside the rectangle, hence the + 1.
        QCOMPARE(left.right() + 1, right.left());
        QVERIFY(!left.intersects(right));
        QVERIFY(zoom.Rect(0, 0, 1150, 745).contains(zoom.Rect(1044, 704, 94, 31)));
        // The origin is added after scaling and is not scaled itself, so the design's 0, 0 lands
        // on it at every percent.
        QCOMPARE(zoom.Rect(0, 0, 10, 10).topLeft(), QPoint(7, -3));
    }
}

void ZoomTest::steps_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::newRow("100 %") << 100 << 110 << 90;
    // From 87 the next multiples of ten are 90 and 80; adding or taking ten would give 97 and 77.
    QTest::newRow("a fitted 87 % goes to the steps' grid") << 87 << 90 << 80;
    QTest::newRow("the lowest") << 50 << 60 << 50;
    QTest::newRow("just above the lowest") << 53 << 60 << 50;
    QTest::newRow("the highest") << 300 << 300 << 290;
    QTest::newRow("just below the highest") << 296 << 300 << 290;
}

void ZoomTest::steps() {
    QFETCH(int, from);
    QFETCH(int, in);
    QFETCH(int, out);
    QCOMPARE(Zoom(from).In().Percent(), in);
    QCOMPARE(Zoom(from).Out().Percent(), out);
}

void ZoomTest::fitting_data() {
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("percent");
    // The main window is 1150 × 770 with its menu bar; the frame does not scale.
    QTest::newRow("1024 × 768, no frame: the width decides") << QSize() << QSize(1024, 768) << 89;
    // The frame comes off first: 1020 / 1150 is 88.7 %, rounded down to 88, since 89 would need
    // 1024 pixels of width.
    QTest::newRow("1024 × 768, 2-pixel frame") << QSize(4, 4) << QSize(1024, 768) << 88;
    // Here the height decides: (728 - 30) / 770 is 90.6 %, while the width would allow 118 %.
    QTest::newRow("1366 × 768 less a 40-pixel panel, title bar")
        << QSize(2, 30) << QSize(1366, 728) << 90;
    QTest::newRow("1920 × 1080: larger than actual size") << QSize() << QSize(1920, 1080) << 140;
    QTest::newRow("a huge screen: held at 300 %") << QSize() << QSize(8000, 8000) << 300;
    QTest::newRow("a tiny screen: never below 50 %") << QSize() << QSize(300, 200) << 50;
}

void ZoomTest::fitting() {
    QFETCH(QSize, frame);
    QFETCH(QSize, available);
    QFETCH(int, percent);
    QCOMPARE(Zoom::Fitting(QSize(1150, 770), frame, available).Percent(), percent);
}

// No application object is made, so Zoom must keep to value types such as QRect and QSize that
// work without one.
QTEST_APPLESS_MAIN(ZoomTest)
#include "zoom_test.moc"
