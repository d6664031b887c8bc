// The diagram and the measurements window at each zoom, through their widgets: their texts,
// rows, buttons and the chart drawn at the zoom, both windows inside the screen, and a size
// that the user chose kept through the zooms.
#include <QtTest>

#include <QCategoryAxis>
#include <QChart>
#include <QHeaderView>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include "diagram.h"
#include "diagram_canvas.h"
#include "diagram_window.h"
#include "measurements.h"
#include "measurements_window.h"
#include "view_test.h"
#include "view_zoom.h"

using namespace kinetra;

class ZoomedWindowsTest : public ViewTest {
    Q_OBJECT

public:
    ZoomedWindowsTest() : ViewTest(Start::Shown) {}

private slots:
    void followTheZoom_data();
    void followTheZoom();
    void chosenSizeKept();
    void keysAndWheelFromThem();

private:
    void prepare() override;
    DiagramWindowView& diagram() const { return f->view->ViewOf<DiagramWindowView>(); }
    MeasurementsWindowView& table() const { return f->view->ViewOf<MeasurementsWindowView>(); }
    void zoomTo(int percent) const { f->view->WindowZoom().Set(Zoom(percent)); }
    void openWindows() const;
    // The largest size that the window with its frame has on its screen.
    static QSize Room(const QWidget& w) {
        return w.screen()->availableGeometry().size() - (w.frameGeometry().size() - w.size());
    }

    QFont tableFont_, titleFont_, labelsFont_;  // as a window and a chart are built at actual size
};

// The fonts that the windows take at actual size: the table the application's, the chart
// those of Qt Charts' theme.
void ZoomedWindowsTest::prepare() {
    tableFont_ = QApplication::font();
    QChart chart;
    auto* axis = new QCategoryAxis;
    chart.addAxis(axis, Qt::AlignBottom);
    titleFont_ = chart.titleFont();
    labelsFont_ = axis->labelsFont();
}

// Both windows open under Boyle's law with three rows recorded, each built as it first shows.
void ZoomedWindowsTest::openWindows() const {
    TfGases& g = f->gases();
    TfMeasurements& m = f->measurements();
    TfDiagram& d = f->diagram();
    f->dispatch([&g, &m, &d] {
        g.rbBoyle.SetChecked(true);
        for (int position : {150, 450, 600}) {
            g.tbVolume.SetPosition(position);
            m.btRecordClick();
        }
        m.Show();
        d.Show();
    });
    QVERIFY(QTest::qWaitForWindowExposed(&table()));
    QVERIFY(QTest::qWaitForWindowExposed(&diagram()));
}

void ZoomedWindowsTest::followTheZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("openedFirst");  // the windows opened before the zoom, or after
    QTest::newRow("50 %") << 50 << true;
    QTest::newRow("actual size") << 100 << true;
    QTest::newRow("200 %") << 200 << true;
    QTest::newRow("200 %, both windows first opened then") << 200 << false;
    // Wider than the 2560-pixel screen: the measurements window is made to fit.
    QTest::newRow("300 %") << 300 << true;
}

void ZoomedWindowsTest::followTheZoom() {
    QFETCH(int, percent);
    QFETCH(bool, openedFirst);
    if (openedFirst) openWindows();
    zoomTo(percent);
    if (!openedFirst) openWindows();
    const Zoom zoom(percent);
    for (QWidget* w : {static_cast<QWidget*>(&table()), static_cast<QWidget*>(&diagram())}) {
        const QSize designed = w == &diagram() ? QSize(640, 480) : QSize(1150, 420);
        QCOMPARE(w->size(), zoom.Size(designed).boundedTo(Room(*w)));
        QTRY_VERIFY2(w->screen()->availableGeometry().contains(w->frameGeometry()),
                     qPrintable(w->objectName()));
    }

    // The table: its texts in the font at the zoom, every heading whole in its column, rows
    // as high as a line of text, and the buttons' captions whole.
    QTableView* view = table().Table();
    QCOMPARE(view->font(), zoom.Font(tableFont_));
    const QHeaderView* headings = view->horizontalHeader();
    QCOMPARE(headings->font(), zoom.Font(tableFont_));
    for (int c = 0; c < headings->count(); ++c) {
        const QString heading = view->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(headings->sectionSizeHint(c) <= headings->sectionSize(c), qPrintable(heading));
        // Built at this zoom, a column is as wide as its heading, not zoomed twice.
        if (!openedFirst && c != int(Column::Law) && c != headings->count() - 1) {
            QVERIFY2(headings->sectionSize(c) == headings->sectionSizeHint(c), qPrintable(heading));
        }
    }
    const QString law = view->model()->index(0, int(Column::Law)).data().toString();
    QVERIFY(view->fontMetrics().horizontalAdvance(law) < view->columnWidth(int(Column::Law)));
    const int line = view->fontMetrics().height();
    QVERIFY(view->rowHeight(0) >= line);
    QVERIFY(view->rowHeight(0) <= line + zoom.Length(6));
    for (QPushButton* b : table().findChildren<QPushButton*>()) {
        QCOMPARE(b->font(), zoom.Font(tableFont_));
        const QString caption = QString(b->text()).remove(QLatin1Char('&'));
        QVERIFY2(b->fontMetrics().horizontalAdvance(caption) < b->width(), qPrintable(caption));
        QVERIFY2(b->fontMetrics().height() < b->height(), qPrintable(b->text()));
    }

    // The diagram: the chart's texts and lines at the zoom, the points as large, the present
    // point where the chart puts the state once it has laid itself out again, and the legend
    // in the room below the plot.
    DiagramCanvas& canvas = *diagram().Canvas();
    QChart& chart = *diagram().Chart();
    QCOMPARE(chart.titleFont(), zoom.Font(titleFont_));
    QCOMPARE(diagram().AxisX()->labelsFont(), zoom.Font(labelsFont_));
    QCOMPARE(diagram().AxisY()->labelsFont(), zoom.Font(labelsFont_));
    QCOMPARE(diagram().Curve()->pen().widthF(), 2.0 * zoom.Factor());
    const PresentPoint& present = canvas.Present();
    QCOMPARE(present.MarkerSize(), PresentPoint::kMarkerSize * zoom.Factor());
    QCOMPARE(canvas.Recorded().MarkerSize(), RecordedPoints::kMarkerSize * zoom.Factor());
    const auto chartPlace = [&] {
        return chart.mapToPosition(QPointF(present.Value().X, present.Value().Y),
                                   diagram().Curve());
    };
    QTRY_VERIFY((present.Position() - chartPlace()).manhattanLength() < 0.01);
    const QRectF legend = canvas.Legend().Rect();
    QVERIFY(legend.top() > chart.plotArea().bottom());
    QVERIFY(legend.bottom() <= canvas.height());
    QCOMPARE(legend.left(), chart.plotArea().left());
    // The marker is painted at its size: a pixel in its ring, where a marker of the designed
    // size would not reach at 200 %, has its colour. (Below actual size the ring's band is a
    // pixel wide and blends with its white rim.)
    if (zoom.Factor() >= 1.0) {
        const QImage picture = canvas.grab().toImage();
        const QPointF inside = present.Position() + QPointF(present.MarkerSize() * 0.38, 0);
        const QPointF pixel = inside * picture.devicePixelRatio();
        QCOMPARE(picture.pixelColor(int(pixel.x()), int(pixel.y())), PresentPoint::WithinColour());
    }
}

// A size that the user gave a window, or a column, is its size at that zoom: a later zoom
// scales it, a screen too small for it makes it smaller for that zoom only, and a hidden
// window shows at the size the zoom gave it.
void ZoomedWindowsTest::chosenSizeKept() {
    openWindows();
    MeasurementsWindowView& w = table();
    QHeaderView* headings = w.Table()->horizontalHeader();
    const int law = int(Column::Law);
    zoomTo(120);
    w.resize(1080, 360);  // the user's sizes: 900 × 300 and 250 at actual size
    headings->resizeSection(law, 300);
    zoomTo(150);
    QCOMPARE(w.size(), QSize(1350, 450));
    QCOMPARE(headings->sectionSize(law), 375);
    zoomTo(300);
    QCOMPARE(w.size(), QSize(2700, 900).boundedTo(Room(w)));
    QVERIFY(w.width() < 2700);
    QCOMPARE(headings->sectionSize(law), 750);
    zoomTo(100);
    QCOMPARE(w.size(), QSize(900, 300));
    QCOMPARE(headings->sectionSize(law), 250);

    // The diagram, closed, follows the zoom and shows at that size.
    f->dispatch([this] { f->diagram().Close(); });
    QVERIFY(diagram().isHidden());
    zoomTo(200);
    f->dispatch([this] { f->diagram().Show(); });
    QVERIFY(QTest::qWaitForWindowExposed(&diagram()));
    zoomTo(100);
    QCOMPARE(diagram().size(), QSize(640, 480));
}

// The zoom keys work in both windows, and Ctrl with the wheel over them zooms.
void ZoomedWindowsTest::keysAndWheelFromThem() {
    openWindows();
    const ViewZoom& zoom = f->view->WindowZoom();
    QApplication::setActiveWindow(&table());
    QVERIFY(QTest::qWaitForWindowActive(&table()));
    QTest::keyClick(table().Table(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(zoom.Current().Percent(), 110);
    QWidget* canvas = diagram().Canvas();
    const QPoint centre = canvas->rect().center();
    QWheelEvent up(centre, canvas->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &up);
    QCOMPARE(zoom.Current().Percent(), 120);
    QCOMPARE(diagram().Canvas()->Present().MarkerSize(), PresentPoint::kMarkerSize * 1.2);
}

QTEST_MAIN(ZoomedWindowsTest)
#include "zoomed_windows_test.moc"
