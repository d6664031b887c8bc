// The contrast of what the program shows, from the colours it paints with, on a light and on a
// dark desktop: every text at least 4.5:1 against its background (a greyed read-out too), the
// focus frames, the diagram's curve and points at least 3:1, and a label in red for a value
// beyond its slider framed as well.
#include <QtTest>

#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QStyleOptionViewItem>

#include <optional>

#include "app_view.h"
#include "dark_palette.h"
#include "diagram_canvas.h"
#include "diagram_window.h"
#include "focus_frame.h"
#include "measurement_cells.h"
#include "pupil_actions.h"
#include "readable_colours.h"
#include "view_fixture.h"

namespace {

constexpr double kText = 4.5;     // text against its background
constexpr double kGraphic = 3.0;  // a frame or line against what lies around it

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        kinetra::PrepareToolkit();
        light = QApplication::palette();
    }
    void cleanup() {
        f.reset();
        QApplication::setPalette(light);
    }
    void table_data();
    void table();

private:
    QPalette light;
    std::optional<ViewFixture> f;
};

void ContrastTest::table_data() {
    QTest::addColumn<bool>("dark");
    for (bool dark : {false, true}) {
        QTest::newRow(dark ? "dark desktop" : "light desktop") << dark;
    }
}

// One row per desktop; each pair is printed with its figure, the table of the closing note.
void ContrastTest::table() {
    QFETCH(bool, dark);
    if (dark) QApplication::setPalette(DarkPalette());
    f.emplace();
    QVERIFY(f->showMain());
    // A value beyond its slider (285.8 L): the volume's label turns red; the pressure awaits
    // nothing, its read-out is current.
    for (const char* step : {"pick Volume", "key tbTemperature End", "key tbPressure Home",
                             "press btCalc"}) {
        pupil::Act(*f, QString::fromLatin1(step));
    }
    auto* red = f->widget<QLabel>("laVolume");
    QVERIFY(red->frameShape() == QFrame::Box);  // not colour alone
    QVERIFY(f->widget<QLabel>("laPressure")->frameShape() == QFrame::NoFrame);

    const QPalette app = QApplication::palette();
    const QColor window = app.color(QPalette::Window);
    auto* readOut = f->widget<QLineEdit>("edVolume");
    auto* frame = f->mainWindow()->findChild<kinetra::FocusFrame*>();
    QVERIFY(frame);
    // The frame goes round the focused control, clear of it.
    QWidget* slider = f->widget("tbPressure");
    QApplication::setActiveWindow(f->mainWindow());
    slider->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(frame->Framed(), slider);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(),
             QRect(slider->mapTo(frame->parentWidget(), QPoint(0, 0)), slider->size())
                 .adjusted(-3, -3, 3, 3));
    // The measurements table's current cell, framed on each background a cell can have.
    const auto cellFrame = [&app](QStyle::State state, bool shaded) {
        QStyleOptionViewItem cell;
        cell.palette = app;
        cell.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus | state;
        if (shaded) cell.features |= QStyleOptionViewItem::Alternate;
        return kinetra::MeasurementCells::FocusColour(cell);
    };
    f->mainWindow()->findChild<QAction*>("mViewDiagram")->trigger();
    auto& diagram = f->view->ViewOf<kinetra::DiagramWindowView>();
    QVERIFY(QTest::qWaitForWindowExposed(&diagram));
    const kinetra::DiagramCanvas& canvas = *diagram.Canvas();
    const QColor plot = canvas.PlotBackground();
    struct Pair {
        const char* what;
        QColor colour, background;
        double least;
    };
    const Pair pairs[] = {
        {"caption on the window", app.color(QPalette::WindowText), window, kText},
        {"label beyond its slider", red->palette().color(QPalette::WindowText), window, kText},
        {"read-out", readOut->palette().color(QPalette::Text),
         readOut->palette().color(QPalette::Base), kText},
        {"button text", app.color(QPalette::ButtonText), app.color(QPalette::Button), kText},
        {"selected row or menu entry", app.color(QPalette::HighlightedText),
         app.color(QPalette::Highlight), kText},
        {"focus frame on the window", frame->Colour(), window, kGraphic},
        {"current cell's frame, plain row", cellFrame({}, false), app.color(QPalette::Base),
         kGraphic},
        {"current cell's frame, shaded row", cellFrame({}, true),
         app.color(QPalette::AlternateBase), kGraphic},
        {"current cell's frame, selected row", cellFrame(QStyle::State_Selected, false),
         app.color(QPalette::Highlight), kGraphic},
        {"diagram's focus frame", canvas.FocusColour(), canvas.Background(), kGraphic},
        {"diagram's curve", diagram.Curve()->color(), plot, kGraphic},
        {"diagram's recorded points", kinetra::RecordedPoints::Fill(), plot, kGraphic},
        {"diagram's fitted line", diagram.FitLine(0)->color(), plot, kGraphic},
    };
    const auto check = [](const Pair& p) {
        // A colour with alpha shows blended into its background.
        const QColor shown = kinetra::Over(p.colour, p.background);
        const double ratio = kinetra::ContrastRatio(shown, p.background);
        qInfo("%s, %s: %s on %s, %.2f:1", QTest::currentDataTag(), p.what,
              qPrintable(shown.name()), qPrintable(p.background.name()), ratio);
        QVERIFY2(ratio >= p.least, p.what);
    };
    for (const Pair& p : pairs) check(p);
    // A step leaves the calculated volume awaiting Calculate: its read-out greyed.
    pupil::Act(*f, "key tbTemperature Left");
    QVERIFY(f->gases().edVolume.Stale);
    check({"read-out awaiting Calculate", readOut->palette().color(QPalette::Text),
           readOut->palette().color(QPalette::Base), kText});
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
