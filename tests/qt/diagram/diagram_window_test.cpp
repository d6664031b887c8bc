// The diagram window through its chart: each law's curve against its formula, the axes, the
// present point and the recorded points, and that a hidden diagram is left alone.
#include <QtTest>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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
    void formsThroughTheSeries_data();
    void formsThroughTheSeries();
    void fitDrawnAndStated();
    void pictures();
    void resizeDrawsAsAFreshWindow();
    void followsTheActions();
    void hiddenIsLeftAlone();
    void outsideIsRedAtTheEdge();
    void recordedPointsOfTheLaw();
    void labelsTakeTheSeparator();
    void closingHides();
    void focusIsFramed();
    void formChoiceKeepsItsName();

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
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("xMin");  // the slider's range, in the axis' unit
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<QString>("yTitle");
    QTest::newRow("Boyle, after a volume step")
        << "click rbBoyle; track tbVolume +" << 0 << 10.0 << 10.0 << 80.0 << "Volume (L)"
        << "Pressure (kPa)";
    QTest::newRow("Amontons, after a temperature step")
        << "click rbAmontons; track tbTemperature + 3" << 1 << 0.0 << -197 + 273.15 << 338 + 273.15
        << "Temperature (K)" << "Pressure (kPa)";
    QTest::newRow("Charles, after a temperature step")
        << "click rbCharles; track tbTemperature - 2" << 2 << 0.0 << -150 + 273.15 << 702 + 273.15
        << "Temperature (K)" << "Volume (L)";
    QTest::newRow("Avogadro, after a step of gas 1")
        << "click rbAvogadro; track tbGas1 +" << 3 << 0.45 << 0.45 << 2.0 + 1.57 << "Total gas (mol)"
        << "Volume (L)";
    QTest::newRow("ideal gas law, after Calculate")
        << "pick Temperature; track tbVolume + 2; press btCalc" << 4 << 10.0 << 10.0 << 80.0
        << "Volume (L)" << "Pressure (kPa)";
}

void DiagramWindowTest::curveThroughTheSeries() {
    QFETCH(QString, steps);
    QFETCH(int, law);
    QFETCH(double, axisMin);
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
    QCOMPARE(diagram().AxisX()->min(), axisMin);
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

void DiagramWindowTest::formsThroughTheSeries_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("form");      // the index in the form choice
    QTest::addColumn<int>("formula");   // DiagramForm, for the formula below
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("xMin");   // where the solid line starts: the sliders' end
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QString>("xTitle");
    QTest::addColumn<bool>("absoluteZero");
    QTest::newRow("Boyle as P against 1/V")
        << "click rbBoyle; track tbVolume +" << 1 << int(DiagramForm::PressureInverseVolume)
        << 0.0 << 1.0 / 80.0 << 1.0 / 10.0 << "1/Volume (1/L)" << false;
    QTest::newRow("Amontons in K")
        << "click rbAmontons; track tbTemperature + 3" << 0 << int(DiagramForm::PressureKelvin)
        << 0.0 << -197 + 273.15 << 338 + 273.15 << "Temperature (K)" << true;
    QTest::newRow("Amontons in °C")
        << "click rbAmontons; track tbTemperature + 3" << 1 << int(DiagramForm::PressureCelsius)
        << -273.15 << -197.0 << 338.0 << QString::fromUtf8("Temperature (°" "C)") << true;
    QTest::newRow("Charles in °C")
        << "click rbCharles; track tbTemperature - 2" << 1 << int(DiagramForm::VolumeCelsius)
        << -273.15 << -150.0 << 702.0 << QString::fromUtf8("Temperature (°" "C)") << true;
    QTest::newRow("ideal gas law as P·V against n·T")
        << "pick Temperature; track tbVolume + 2; press btCalc" << 1
        << int(DiagramForm::ProductAgainstAmountTemperature) << 0.0 << 0.45 * (-197 + 273.15)
        << 3.57 * (702 + 273.15) << QString::fromUtf8("Total gas × temperature (mol·K)")
        << false;
}

// The straight-line forms through the chart's own series: each point of the solid line and
// of its dashed extension on the law's formula, the extension from the axis's start.
void DiagramWindowTest::formsThroughTheSeries() {
    QFETCH(QString, steps);
    QFETCH(int, form);
    QFETCH(int, formula);
    QFETCH(double, axisMin);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(QString, xTitle);
    QFETCH(bool, absoluteZero);
    openDiagram();
    act(steps);
    QComboBox* choice = diagram().FormChoice();
    QVERIFY(choice->count() > form);
    choice->setCurrentIndex(form);
    emit choice->activated(form);
    const GasState s = f->gases().State();
    const auto expected = [&s, formula](double x) {
        switch (DiagramForm(formula)) {
        case DiagramForm::PressureInverseVolume:
            return x == 0.0 ? 0.0 : ((s.Quantity * R) * s.Temperature) / (1.0 / x);
        case DiagramForm::PressureKelvin: return ((s.Quantity * R) * x) / s.Volume;
        case DiagramForm::PressureCelsius: return ((s.Quantity * R) * (x + 273.15)) / s.Volume;
        case DiagramForm::VolumeCelsius: return ((s.Quantity * R) * (x + 273.15)) / s.Pressure;
        default: return x * R;
        }
    };
    const QList<QPointF> curve = diagram().Curve()->points();
    QCOMPARE(curve.size(), kCurveSteps + 1);
    QCOMPARE(curve.front().x(), xMin);
    QCOMPARE(curve.back().x(), xMax);
    const QList<QPointF> extension = diagram().Extension()->points();
    QCOMPARE(extension.size(), 2);
    for (const QList<QPointF>* line : {&curve, &extension}) {
        for (const QPointF& p : *line) {
            QVERIFY2(qAbs(p.y() - expected(p.x())) <= 1e-12 * qMax(1.0, qAbs(p.y())),
                     qPrintable(QStringLiteral("at %1: %2").arg(p.x()).arg(p.y())));
        }
    }
    // The dashed part runs exactly from the axis's start, 0 K or the origin, to the sliders'.
    QCOMPARE(extension.front().x(), axisMin);
    QCOMPARE(extension.front().y(), 0.0);
    QCOMPARE(extension.back().x(), xMin);
    QCOMPARE(diagram().Extension()->pen().style(), Qt::DashLine);
    QCOMPARE(diagram().AxisX()->min(), axisMin);
    QCOMPARE(diagram().AxisY()->min(), 0.0);
    QCOMPARE(diagram().AxisX()->titleText(), xTitle);
    QCOMPARE(diagram().Canvas()->MarkText(),
             absoluteZero ? QStringLiteral("absolute zero") : QString());
    // The present point where the chart places the state in this form.
    const PresentPoint& present = diagram().Canvas()->Present();
    const QPointF place = diagram().Chart()->mapToPosition(
        QPointF(present.Value().X, present.Value().Y), diagram().Curve());
    QVERIFY((present.Position() - place).manhattanLength() < 0.01);
    // The choice is kept for the law through a change of law.
    const QString law = steps.section(';', 0, 0).trimmed();
    if (law.startsWith(QStringLiteral("click"))) {
        act(law == "click rbBoyle" ? "click rbCharles" : "click rbBoyle");
        act(law);
        QCOMPARE(choice->currentIndex(), form);
    }
}

// Rows recorded along Charles's law in °C: the fitted line drawn through them to the axis's
// start and its meaning in the legend, with the pupil's own absolute zero.
void DiagramWindowTest::fitDrawnAndStated() {
    openDiagram();
    act("click rbCharles");
    diagram().FormChoice()->setCurrentIndex(1);
    emit diagram().FormChoice()->activated(1);
    TfGases& g = f->gases();
    TfMeasurements& m = f->measurements();
    for (int celsius : {-100, 0, 150, 300, 500}) {
        f->dispatch([&g, &m, celsius] {
            g.tbTemperature.SetPosition(celsius);
            m.btRecordClick();
        });
    }
    const QList<QPointF> fit = diagram().FitLine(kPresentGroup)->points();
    QCOMPARE(fit.size(), 2);
    QCOMPARE(fit.front().x(), -273.15);
    // The line meets zero within a few hundredths of a litre at absolute zero.
    QVERIFY2(qAbs(fit.front().y()) < 0.05, qPrintable(QString::number(fit.front().y())));
    const auto& lines = diagram().Canvas()->Legend().Lines();
    QCOMPARE(lines.size(), std::size_t(1));
    QVERIFY(lines[0].fitted);
    QVERIFY2(lines[0].text.startsWith(QString::fromUtf8("V/T = 0.08")) &&
                 lines[0].text.endsWith(QString::fromUtf8(" at −" "273 °" "C")),
             qPrintable(lines[0].text));
    // Another pressure: the rows lie on another line, muted, and the present curve has none.
    act("click rbBoyle; track tbPressure + 2; click rbCharles");
    QCOMPARE(diagram().FitLine(kPresentGroup)->count(), 0);
    QCOMPARE(diagram().FitLine(1)->count(), 2);
    QVERIFY(diagram().Canvas()->Legend().Lines()[0].text.startsWith(QStringLiteral("At ")));
}

// The picture for a worksheet: its size, a few pixels, the SVG's text, the clipboard.
void DiagramWindowTest::pictures() {
    openDiagram();
    act("click rbBoyle");
    DiagramWindowView& view = diagram();
    const QImage own = view.Picture();
    QCOMPARE(own.size(), view.Canvas()->size());
    view.PictureWidth()->setValue(1600);
    const QImage wide = view.Picture();
    QCOMPARE(wide.width(), 1600);
    QCOMPARE(wide.height(), qRound(1600.0 * view.Canvas()->height() / view.Canvas()->width()));
    // White ground in the corner; the present point's ring in its colour, scaled.
    QCOMPARE(wide.pixelColor(2, 2), QColor(Qt::white));
    const qreal scale = 1600.0 / view.Canvas()->width();
    const PresentPoint& present = view.Canvas()->Present();
    const QPointF ring = (present.Position() + QPointF(present.MarkerSize() * 0.38, 0)) * scale;
    QCOMPARE(wide.pixelColor(ring.toPoint()), PresentPoint::WithinColour());
    // The curve passes through the chart's place of its middle point.
    const QPointF middle = view.Curve()->points()[kCurveSteps / 2];
    const QPointF onCurve = view.Chart()->mapToPosition(middle, view.Curve()) * scale;
    const QColor curve = wide.pixelColor(onCurve.toPoint());
    QVERIFY2(curve != QColor(Qt::white), qPrintable(curve.name()));

    QTemporaryDir dir;
    const QString svgPath = dir.filePath(QStringLiteral("diagram.svg"));
    QCOMPARE(view.SavePicture(svgPath), QString());
    QFile svg(svgPath);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters) texts << xml.text().toString().trimmed();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(texts.contains(QStringLiteral("Volume (L)")));
    QVERIFY(texts.contains(QStringLiteral("Pressure (kPa)")));

    const QString pngPath = dir.filePath(QStringLiteral("diagram.png"));
    QCOMPARE(view.SavePicture(pngPath), QString());
    QCOMPARE(QImage(pngPath).size(), wide.size());
    QVERIFY(!view.SavePicture(dir.filePath(QStringLiteral("no folder/diagram.png"))).isEmpty());

    QApplication::clipboard()->clear();
    view.PictureWidth()->setValue(0);
    view.findChild<QPushButton*>(QStringLiteral("btCopyPicture"))->click();
    QCOMPARE(QApplication::clipboard()->image().size(), view.Canvas()->size());
}

// After a resize the diagram draws what a window built at that size draws, pixel for pixel,
// also where the present point passed: a part of the chart drawn anew is drawn only there,
// never over the rest of the picture again.
void DiagramWindowTest::resizeDrawsAsAFreshWindow() {
    openDiagram();
    act("click rbBoyle");
    const QSize size(720, 540);
    diagram().resize(size);
    QTRY_COMPARE(diagram().Canvas()->Chart().size(), QSizeF(diagram().Canvas()->size()));
    QTest::qWait(20);
    // The present point runs along the curve and back, repainting the squares it passes.
    act("track tbVolume + 4; track tbVolume - 4");
    QTest::qWait(20);
    const QImage resized = diagram().Canvas()->grab().toImage();

    DiagramWindowView fresh(f->diagram(), f->gases(), f->measurements(), *f->view);
    fresh.resize(size);
    fresh.Sync();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QTRY_COMPARE(fresh.Canvas()->Chart().size(), QSizeF(diagram().Canvas()->size()));
    QTest::qWait(20);
    const QImage built = fresh.Canvas()->grab().toImage();
    QCOMPARE(built.size(), resized.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < built.height(); ++y) {
        for (int x = 0; x < built.width(); ++x) {
            if (built.pixel(x, y) != resized.pixel(x, y)) {
                if (differing++ == 0) first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                            .arg(differing).arg(first.x()).arg(first.y())));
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
    f->dispatch([this] { f->measurements().btRecordClick(); });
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
    const auto& rows = f->measurements().Table.Rows();
    QCOMPARE(rows.size(), std::size_t(3));
    const auto at = [&rows](std::size_t i, double (*x)(const ReadoutValues&),
                            double (*y)(const ReadoutValues&)) {
        return PlotPoint{x(rows[i].Values), y(rows[i].Values)};
    };
    const auto volume = [](const ReadoutValues& v) { return v.Volume; };
    const auto pressure = [](const ReadoutValues& v) { return v.Pressure; };
    const auto kelvin = [](const ReadoutValues& v) { return v.Temperature; };

    const RecordedPoints* recorded = &diagram().Canvas()->Recorded();
    const auto places = [recorded] {
        std::vector<PlotPoint> out;
        for (const RecordedMark& m : recorded->Points()) out.push_back(m.At);
        return out;
    };
    QCOMPARE(places(), (std::vector<PlotPoint>{at(2, kelvin, volume)}));
    act("click rbBoyle");
    QCOMPARE(places(), (std::vector<PlotPoint>{at(0, volume, pressure), at(1, volume, pressure)}));
    // Placed where the chart places its own series' points.
    for (const PlotPoint& p : places()) {
        const QPointF chart = diagram().Chart()->mapToPosition(QPointF(p.X, p.Y), diagram().Curve());
        QVERIFY((recorded->Position(p) - chart).manhattanLength() < 0.01);
    }
    // The point is painted: the marker's colour shows where the row lies, the present
    // state having moved away from it. Charles's law changed the temperature, so the rows
    // lie on another isotherm than the present one, in the first muted colour.
    QCOMPARE(recorded->Points()[1].Group, 1);
    act("track tbVolume - 2");
    // The canvas shows the chart at its own origin.
    const QPoint pixel = recorded->Position(recorded->Points()[1].At).toPoint();
    const QImage picture = diagram().Canvas()->grab().toImage();
    const QColor shown = picture.pixelColor(pixel * picture.devicePixelRatio());
    const QColor muted = RecordedPoints::GroupFill(1);
    QVERIFY2(qAbs(shown.red() - muted.red()) < 8 && qAbs(shown.green() - muted.green()) < 8 &&
                 qAbs(shown.blue() - muted.blue()) < 8,
             qPrintable(shown.name()));

    recordHere();
    QCOMPARE(recorded->Points().size(), std::size_t(3));
    f->dispatch([this] { f->measurements().Table.Remove({0, 2}); });
    QCOMPARE(rows.size(), std::size_t(2));  // the second Boyle row and the last one
    QCOMPARE(places(), (std::vector<PlotPoint>{at(0, volume, pressure), at(1, volume, pressure)}));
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
    QVERIFY(!f->diagram().Visible);
    QVERIFY(diagram().isHidden());
    QVERIFY(!f->app.Terminated());
    // View › Diagram shows it again, and its key does so from the measurements window.
    f->mainWindow()->findChild<QAction*>("mViewMeasurements")->trigger();
    QWidget* table = f->view->ViewOf<MeasurementsWindowView>().Table();
    QVERIFY(QTest::qWaitForWindowActive(table->window()));
    QTest::keyClick(table, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(f->diagram().Visible);
    QVERIFY(QTest::qWaitForWindowExposed(&diagram()));
    // Escape closes it, and Ctrl+D from the diagram in front closes it too.
    QApplication::setActiveWindow(&diagram());
    QVERIFY(QTest::qWaitForWindowActive(&diagram()));
    QTest::keyClick(&diagram(), Qt::Key_Escape);
    QVERIFY(!f->diagram().Visible);
    f->mainWindow()->findChild<QAction*>("mViewDiagram")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&diagram()));
    QTest::keyClick(&diagram(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!f->diagram().Visible);
}

QTEST_MAIN(DiagramWindowTest)
// The focused diagram is framed along its edge, in pixels everyone sees; without the focus the
// edge is the chart's again, and the picture copied never shows the frame.
void DiagramWindowTest::focusIsFramed() {
    openDiagram();
    DiagramCanvas* canvas = diagram().Canvas();
    const auto edge = [canvas] {
        const QImage shown = canvas->grab().toImage();
        const QPoint middle(shown.width() / 2, shown.height() / 2);
        return std::vector<QColor>{shown.pixelColor(0, middle.y()), shown.pixelColor(1, 1),
                                   shown.pixelColor(middle.x(), shown.height() - 2),
                                   shown.pixelColor(shown.width() - 1, middle.y())};
    };
    QApplication::setActiveWindow(&diagram());
    QVERIFY(QTest::qWaitForWindowActive(&diagram()));
    canvas->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(canvas->hasFocus());
    for (const QColor& c : edge()) QCOMPARE(c, canvas->FocusColour());
    QVERIFY(diagram().Picture().pixelColor(1, 1) != canvas->FocusColour());
    diagram().FormChoice()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!canvas->hasFocus());
    for (const QColor& c : edge()) QVERIFY(c != canvas->FocusColour());
}

// Screen readers hear the choice of form by its caption, the form chosen as its value and as
// its text, which they read when its items tell no selection.
void DiagramWindowTest::formChoiceKeepsItsName() {
    openDiagram();
    QComboBox* choice = diagram().FormChoice();
    QVERIFY(choice->count() > 1);
    choice->setCurrentIndex(1);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(choice);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Form:"));
    QCOMPARE(iface->text(QAccessible::Value), choice->itemText(1));
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), choice->itemText(1));
}

#include "diagram_window_test.moc"
