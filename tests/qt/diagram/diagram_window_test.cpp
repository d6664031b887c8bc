// The diagram window through its chart: each law's curve against its formula, the axes, the
// present point and the recorded points, and that a hidden diagram is left alone.
#include <QtTest>

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QTableView>
#include <QLineSeries>

#include "diagram.h"
#include "diagram_window.h"
#include "measurements.h"
#include "measurements_window.h"
#include "pupil_actions.h"
#include "diagram_canvas.h"
#include "diagram_legend.h"
#include "present_point.h"
#include "recorded_points.h"
#include "view_test.h"

using namespace kinetra;

namespace {

constexpr double R = 8.314;  // kPa·L/(mol·K)

// The law's formula for the vertical axis at x, the other quantities held at the state's.
double Formula(int law, const GasState& s, double x) {
    switch (law) {
    case 1: return ((s.Quantity * R) * x) / s.Volume;       // Amontons: P of T
    case 2: return ((s.Quantity * R) * x) / s.Pressure;     // Charles: V of T
    case 3: return ((x * R) * s.Temperature) / s.Pressure;  // Avogadro: V of n
    default: return ((s.Quantity * R) * s.Temperature) / x;  // Boyle, ideal: P of V
    }
}

// The state's values on the two axes of the law.
PlotPoint StatePoint(int law, const GasState& s) {
    switch (law) {
    case 1: return {s.Temperature, s.Pressure};
    case 2: return {s.Temperature, s.Volume};
    case 3: return {s.Quantity, s.Volume};
    default: return {s.Volume, s.Pressure};
    }
}

}  // namespace

class DiagramWindowTest : public ViewTest {
    Q_OBJECT

public:
    DiagramWindowTest() : ViewTest(Start::Shown) {}

private slots:
    void curveThroughTheSeries_data();
    void curveThroughTheSeries();
    void followsTheActions();
    void hiddenIsLeftAlone();
    void outsideIsRedAtTheEdge();
    void recordedPointsOfTheLaw();
    void labelsTakeTheSeparator();
    void closingHides();

private:
    DiagramWindowView& diagram() const { return f->view->ViewOf<DiagramWindowView>(); }
    void act(const QString& steps) {
        for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
            pupil::Act(*f, step.trimmed());
            if (QTest::currentTestFailed()) return;
        }
    }
    void openDiagram() {
        f->mainWindow()->findChild<QAction*>("mViewDiagram")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&diagram()));
    }
};

void DiagramWindowTest::curveThroughTheSeries_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("law");     // 0 Boyle, 1 Amontons, 2 Charles, 3 Avogadro, 4 ideal
    QTest::addColumn<double>("xMin");  // the slider's range, in the axis' unit
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::newRow("Boyle, after a volume step")
        << "click rbBoyle; track tbVolume +" << 0 << 10.0 << 80.0 << "Volume (L)"
        << "Pressure (kPa)";
    QTest::newRow("Amontons, after a temperature step")
        << "click rbAmontons; track tbTemperature + 3" << 1 << -197 + 273.15 << 338 + 273.15
        << "Temperature (K)" << "Pressure (kPa)";
    QTest::newRow("Charles, after a temperature step")
        << "click rbCharles; track tbTemperature - 2" << 2 << -150 + 273.15 << 702 + 273.15
        << "Temperature (K)" << "Volume (L)";
    QTest::newRow("Avogadro, after a step of gas 1")
        << "click rbAvogadro; track tbGas1 +" << 3 << 0.45 << 2.0 + 1.57 << "Total gas (mol)"
        << "Volume (L)";
    QTest::newRow("ideal gas law, after Calculate")
        << "pick Temperature; track tbVolume + 2; press btCalc" << 4 << 10.0 << 80.0
        << "Volume (L)" << "Pressure (kPa)";
}

void DiagramWindowTest::curveThroughTheSeries() {
    QFETCH(QString, steps);
    QFETCH(int, law);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(QString, xTitle);
    QFETCH(QString, yTitle);
    openDiagram();
    act(steps);
    const GasState s = f->gases().State();
    QVERIFY2(s.Temperature != 273.15 || s.Volume != 22.4 || s.Quantity != 1.0,
             "the steps left the state as it started");

    const QList<QPointF> curve = diagram().Curve()->points();
    QCOMPARE(curve.size(), kCurveSteps + 1);
    for (const QPointF& p : curve) {
        const double expected = Formula(law, s, p.x());
        QVERIFY2(p.y() == expected, qPrintable(QStringLiteral("at %1: %2, expected %3")
                                                   .arg(p.x(), 0, 'g', 17)
                                                   .arg(p.y(), 0, 'g', 17)
                                                   .arg(expected, 0, 'g', 17)));
    }
    QCOMPARE(curve.front().x(), xMin);
    QCOMPARE(curve.back().x(), xMax);
    QCOMPARE(diagram().AxisX()->min(), xMin);
    QCOMPARE(diagram().AxisX()->max(), xMax);
    QCOMPARE(diagram().AxisX()->titleText(), xTitle);
    QCOMPARE(diagram().AxisY()->titleText(), yTitle);
    // The vertical axis holds the whole curve.
    for (const QPointF& p : curve) {
        QVERIFY(diagram().AxisY()->min() <= p.y() && p.y() <= diagram().AxisY()->max());
    }
    const PresentPoint* present = &diagram().Canvas()->Present();
    QCOMPARE(present->Value(), StatePoint(law, s));
    QCOMPARE(present->Colour(), PresentPoint::WithinColour());
    // Where the chart would place that value on its own axes.
    const QPointF expected = diagram().Chart()->mapToPosition(
        QPointF(present->Value().X, present->Value().Y), diagram().Curve());
    QVERIFY2((present->Position() - expected).manhattanLength() < 0.01,
             qPrintable(QStringLiteral("at %1, %2, the chart's place %3, %4")
                            .arg(present->Position().x()).arg(present->Position().y())
                            .arg(expected.x()).arg(expected.y())));
}

void DiagramWindowTest::followsTheActions() {
    openDiagram();
    act("pick Temperature; track tbVolume +");
    const GasState before = f->gases().State();
    // Moving the volume moves the point along; the isotherm stays until Calculate.
    QCOMPARE(diagram().Canvas()->Present().Value().X, before.Volume);
    QCOMPARE(diagram().Curve()->points().front().y(),
             ((before.Quantity * R) * before.Temperature) / 10.0);
    act("press btCalc");
    const GasState after = f->gases().State();
    QVERIFY(after.Temperature != before.Temperature);
    QCOMPARE(diagram().Curve()->points().front().y(),
             ((after.Quantity * R) * after.Temperature) / 10.0);
    QCOMPARE(diagram().Chart()->title(),
             QStringLiteral("Ideal gas law at 1 mol and %1 K")
                 .arg(QString::fromStdString(f->gases().edTemperature.Text)));
}

void DiagramWindowTest::hiddenIsLeftAlone() {
    QSignalSpy curve(diagram().Curve(), &QXYSeries::pointsReplaced);
    const QPointF where = diagram().Canvas()->Present().Position();
    act("click rbBoyle; track tbVolume +; track tbPressure -; click rbCharles");
    f->dispatch([] { fMeasurements->btRecordClick(); });
    QCOMPARE(curve.count(), 0);
    QCOMPARE(diagram().Canvas()->Present().Position(), where);
    QVERIFY(diagram().Canvas()->Recorded().Points().empty());
    QVERIFY(diagram().isHidden());

    openDiagram();
    QCOMPARE(curve.count(), 1);
    QCOMPARE(diagram().Canvas()->Present().Value(), StatePoint(2, f->gases().State()));
    QCOMPARE(diagram().Canvas()->Recorded().Points().size(), std::size_t(1));
    // An action that changes nothing drawn hands the chart nothing.
    f->dispatch([] { fGases->mHelpHelp.Click(); });
    f->dispatch([] { fGases->mHelpHelp.Click(); });
    QCOMPARE(curve.count(), 1);
}

void DiagramWindowTest::outsideIsRedAtTheEdge() {
    openDiagram();
    TfGases& g = f->gases();
    // The volume at 0.28 atm and 700 °C: 285.2 L, far beyond the volume slider's 80 L.
    f->dispatch([&g] {
        g.cbResult.UserPick(0);
        g.tbPressure.SetPosition(28);
        g.tbTemperature.SetPosition(700);
        g.btCalc.Click();
    });
    QVERIFY(g.State().Volume > 80.0);
    const PresentPoint* point = &diagram().Canvas()->Present();
    const DiagramLegend* legend = &diagram().Canvas()->Legend();
    QCOMPARE(point->Value(), (PlotPoint{80.0, g.State().Pressure}));
    QCOMPARE(point->Colour(), PresentPoint::OutsideColour());
    QCOMPARE(legend->Fill(DiagramLegend::Present), PresentPoint::OutsideColour());
    QCOMPARE(legend->Text(DiagramLegend::Present), QStringLiteral("Present state: 285.2 L, 28.371 kPa"));

    f->dispatch([&g] { g.mFileReset.Click(); });
    QCOMPARE(point->Value(), (PlotPoint{22.4, 101.325}));
    QCOMPARE(point->Colour(), PresentPoint::WithinColour());
    QCOMPARE(legend->Text(DiagramLegend::Present), QStringLiteral("Present state"));
}

void DiagramWindowTest::recordedPointsOfTheLaw() {
    openDiagram();
    QWidget* main = f->mainWindow();
    const auto recordHere = [main] { QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier); };
    QApplication::setActiveWindow(main);
    act("click rbBoyle");
    recordHere();
    act("track tbVolume + 3");
    recordHere();
    act("click rbCharles; track tbTemperature + 2");
    recordHere();
    const auto& rows = fMeasurements->Table.Rows();
    QCOMPARE(rows.size(), std::size_t(3));
    const auto at = [&rows](std::size_t i, double (*x)(const ReadoutValues&),
                            double (*y)(const ReadoutValues&)) {
        return PlotPoint{x(rows[i].Values), y(rows[i].Values)};
    };
    const auto volume = [](const ReadoutValues& v) { return v.Volume; };
    const auto pressure = [](const ReadoutValues& v) { return v.Pressure; };
    const auto kelvin = [](const ReadoutValues& v) { return v.Temperature; };

    const RecordedPoints* recorded = &diagram().Canvas()->Recorded();
    QCOMPARE(recorded->Points(), (std::vector<PlotPoint>{at(2, kelvin, volume)}));
    act("click rbBoyle");
    QCOMPARE(recorded->Points(), (std::vector<PlotPoint>{at(0, volume, pressure),
                                                         at(1, volume, pressure)}));
    // Placed where the chart places its own series' points.
    for (const PlotPoint& p : recorded->Points()) {
        const QPointF chart = diagram().Chart()->mapToPosition(QPointF(p.X, p.Y), diagram().Curve());
        QVERIFY((recorded->Position(p) - chart).manhattanLength() < 0.01);
    }
    // The point is painted: the marker's colour shows where the row lies, the present
    // state having moved away from it.
    act("track tbVolume - 2");
    // The canvas shows the chart at its own origin.
    const QPoint pixel = recorded->Position(recorded->Points()[1]).toPoint();
    const QImage picture = diagram().Canvas()->grab().toImage();
    const QColor shown = picture.pixelColor(pixel * picture.devicePixelRatio());
    QVERIFY2(shown.red() > 200 && shown.green() > 100 && shown.green() < 180 && shown.blue() < 60,
             qPrintable(shown.name()));

    recordHere();
    QCOMPARE(recorded->Points().size(), std::size_t(3));
    f->dispatch([] { fMeasurements->DeleteRows({0, 2}); });
    QCOMPARE(rows.size(), std::size_t(2));  // the second Boyle row and the last one
    QCOMPARE(recorded->Points(), (std::vector<PlotPoint>{at(0, volume, pressure),
                                                         at(1, volume, pressure)}));
}

void DiagramWindowTest::labelsTakeTheSeparator() {
    openDiagram();
    act("click rbAvogadro");
    f->dispatch([] { fGases->DecimalSeparator = ','; });
    QCOMPARE(diagram().AxisX()->categoriesLabels(),
             (QStringList{"0,5", "1", "1,5", "2", "2,5", "3", "3,5"}));
    QCOMPARE(diagram().Chart()->title(),
             QString::fromUtf8("Avogadro\u2019s law at 101,325 kPa and 273,15 K"));
}

void DiagramWindowTest::closingHides() {
    openDiagram();
    diagram().close();
    QVERIFY(!fDiagram->Visible);
    QVERIFY(diagram().isHidden());
    QVERIFY(!f->app.Terminated());
    // View › Diagram shows it again, and its key does so from the measurements window.
    f->mainWindow()->findChild<QAction*>("mViewMeasurements")->trigger();
    QWidget* table = f->view->ViewOf<MeasurementsWindowView>().Table();
    QVERIFY(QTest::qWaitForWindowActive(table->window()));
    QTest::keyClick(table, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(fDiagram->Visible);
    QVERIFY(QTest::qWaitForWindowExposed(&diagram()));
}

QTEST_MAIN(DiagramWindowTest)
#include "diagram_window_test.moc"
