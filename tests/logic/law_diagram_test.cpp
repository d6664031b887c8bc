// The diagram's content without drawing: the axes and curve of each law, the present point
// and its place at the edge when a value lies outside the sliders.
#include <QTest>

#include "gas/exact_double.h"
#include "gases_fixture.h"
#include "law_diagram.h"

using namespace kinetra;
using namespace kinetra::testing;

namespace {

// Collects the tick texts in axis order, so that a whole axis can be compared with one list.
QStringList Labels(const DiagramAxis& axis) {
    QStringList out;
    for (const AxisTick& t : axis.Ticks) out << QString::fromStdString(t.Label);
    return out;
}

// The English words, with the laws named as the window's law buttons name them.
RecordTexts Texts(const TfGases& g) {
    // The law names are taken from the window under test, so the titles expected below depend on
    // its button captions as well as on the English texts.
    RecordTexts t = EnglishTexts();
    t.LawNames = LawNamesOf(g);
    return t;
}

}  // namespace

// The tests with a window choose a law through its button, in some cases overwrite the state
// directly, and then compare what DiagramOf builds from the window. The recorded points need no
// window, as FormPoint works on plain read-out values.
class LawDiagramTest : public QObject {
    Q_OBJECT

private slots:
    void eachLaw_data();
    void eachLaw();
    void presentPoint_data();
    void presentPoint();
    void ticksTakeTheReadoutsSeparator();
    void noCurveWhereTheFormulaFails();
    void recordedPoints();
};

// Quantities travel as int, which QtTest can store and print without a registered metatype. The
// long decimals are results of double arithmetic and should not be tidied: 273.15 − 197 gives
// 76.14999999999998, not 76.15.
void LawDiagramTest::eachLaw_data() {
    QTest::addColumn<QString>("law");
    QTest::addColumn<int>("x");  // Column
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("xMin");  // where the curve starts, at the slider's end
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("firstY");  // the curve at xMin and at xMax
    QTest::addColumn<double>("lastY");
    QTest::addColumn<double>("yMax");    // the vertical axis starts at 0 in every case here
    QTest::addColumn<QStringList>("xLabels");
    QTest::addColumn<QString>("title");
    const QStringList litres{"10", "20", "30", "40", "50", "60", "70", "80"};
    // At 1 mol and 273.15 K the curve runs from 8.314 × 273.15 / 10 = 227.1 kPa down to 28.4 kPa
    // at 80 L. The vertical axis is rounded up from 227.1 to 250.
    QTest::newRow("Boyle: pressure over the volume slider")
        << "rbBoyle" << int(AxisQuantity::Volume) << int(AxisQuantity::Pressure) << 10.0 << 10.0 << 80.0
        << 227.09690999999998 << 28.387113749999997 << 250.0 << litres
        << "Boyle\u2019s law at 1 mol and 273.15 K";
    // The temperature axes run down to absolute zero.
    QTest::newRow("Amontons: pressure over the law's temperatures")
        << "rbAmontons" << int(AxisQuantity::Kelvin) << int(AxisQuantity::Pressure) << 0.0
        << 76.14999999999998 << 611.15 << 28.263888392857137 << 226.8348705357143 << 250.0
        << QStringList{"0", "100", "200", "300", "400", "500", "600"}
        << "Amontons\u2019s law at 22.4 L and 1 mol";
    // The ends are -150 °C and 702 °C. At 975.15 K the volume is 80.01 L, just over 80, which is
    // enough to push the vertical axis to 100. The horizontal axis stops at the slider's end and
    // not at a tick, so 800 is its last label.
    QTest::newRow("Charles: volume over the law's temperatures")
        << "rbCharles" << int(AxisQuantity::Kelvin) << int(AxisQuantity::Volume) << 0.0
        << 123.14999999999998 << 975.15 << 10.104802368615838 << 80.01378830495929 << 100.0
        << QStringList{"0", "200", "400", "600", "800"} << "Charles\u2019s law at 101.325 kPa and 1 mol";
    // The horizontal axis starts at 0.45 mol, the least the gas sliders hold, so the first tick is
    // 0.5 and not 0. The other end is both sliders' upper ends added, 2 + 1.57 mol.
    QTest::newRow("Avogadro: volume over the gas sliders' totals")
        << "rbAvogadro" << int(AxisQuantity::Amount) << int(AxisQuantity::Volume) << 0.45 << 0.45
        << 3.5700000000000003
        << 10.085725092524056 << 80.01341906735752 << 100.0
        << QStringList{"0.5", "1", "1.5", "2", "2.5", "3", "3.5"}
        << "Avogadro\u2019s law at 101.325 kPa and 273.15 K";
    // The figures equal those of Boyle's law because the window starts at the same 1 mol and
    // 273.15 K; only the title tells the two diagrams apart.
    QTest::newRow("ideal gas law: the isotherm")
        << "rbIdeal" << int(AxisQuantity::Volume) << int(AxisQuantity::Pressure) << 10.0 << 10.0
        << 80.0
        << 227.09690999999998 << 28.387113749999997 << 250.0 << litres
        << "Ideal gas law at 1 mol and 273.15 K";
}

void LawDiagramTest::eachLaw() {
    QFETCH(QString, law);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, axisMin);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, firstY);
    QFETCH(double, lastY);
    QFETCH(double, yMax);
    QFETCH(QStringList, xLabels);
    QFETCH(QString, title);
    Window w;
    QCOMPARE(w.Act(law), QString());
    const LawDiagram d = DiagramOf(*w.f, Texts(*w.f));
    QCOMPARE(int(d.X.Quantity), x);
    QCOMPARE(int(d.Y.Quantity), y);
    COMPARE_EXACT(d.X.Min, axisMin);
    COMPARE_EXACT(d.X.Max, xMax);
    COMPARE_EXACT(d.Y.Min, 0.0);
    COMPARE_EXACT(d.Y.Max, yMax);
    QCOMPARE(Labels(d.X), xLabels);
    // The vertical axis begins and ends on a tick, unlike the horizontal one, which may end
    // between two.
    QCOMPARE(d.Y.Ticks.front().Value, 0.0);
    QCOMPARE(d.Y.Ticks.back().Value, yMax);
    QCOMPARE(QString::fromStdString(d.Title), title);
    // The curve is named by the part of the title before " at ", so "Boyle’s law at 1 mol and
    // 273.15 K" gives "Boyle’s law".
    QCOMPARE(QString::fromStdString(d.CurveName), title.section(QStringLiteral(" at "), 0, 0));

    // kCurveSteps counts the intervals, so there is one point more than that.
    QCOMPARE(d.Curve.size(), std::size_t(kCurveSteps + 1));
    COMPARE_EXACT(d.Curve.front().X, xMin);
    COMPARE_EXACT(d.Curve.back().X, xMax);
    COMPARE_EXACT(d.Curve.front().Y, firstY);
    COMPARE_EXACT(d.Curve.back().Y, lastY);
    // Strictly rising X means that no two neighbouring points coincide and that the curve never
    // turns back.
    for (std::size_t i = 1; i < d.Curve.size(); ++i) QVERIFY(d.Curve[i - 1].X < d.Curve[i].X);

    // The first state lies within every slider, so the point is the state itself.
    QVERIFY(!d.PresentOutside);
    QCOMPARE(QString::fromStdString(d.PresentName), QStringLiteral("Present state"));
}

void LawDiagramTest::presentPoint_data() {
    QTest::addColumn<QString>("law");
    QTest::addColumn<double>("volume");  // L, set after the law is chosen
    QTest::addColumn<double>("pressure");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("x");  // where the point is drawn
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("outside");
    QTest::addColumn<QString>("name");
    QTest::newRow("the state itself") << "rbBoyle" << 30.0 << 80.0 << 1.0 << 30.0 << 80.0 << false
                                      << "Present state";
    // Only the coordinate beyond its end is moved to the edge; the pressure stays as it is. The
    // name then gives the real values as the read-outs would round them, 100.04 L as 100 L.
    QTest::newRow("volume beyond the slider: at the right edge")
        << "rbBoyle" << 100.04 << 101.325 << 1.0 << 80.0 << 101.325 << true
        << "Present state: 100 L, 101.325 kPa";
    // The read-out shows 80 L, the slider's end: the state lies on it, not beyond.
    QTest::newRow("a hair beyond the slider, shown at its end: within")
        << "rbBoyle" << 80.04 << 28.387 << 1.0 << 80.0 << 28.387 << false << "Present state";
    QTest::newRow("volume below the slider: at the left edge")
        << "rbIdeal" << 9.0 << 101.325 << 1.0 << 10.0 << 101.325 << true
        << "Present state: 9 L, 101.325 kPa";
    // The limit here is the axis and not a slider: the curve's 227.1 kPa makes the axis end at
    // 250, and 300 kPa is drawn there.
    QTest::newRow("pressure above the axis: at the top edge")
        << "rbBoyle" << 22.4 << 300.0 << 1.0 << 22.4 << 250.0 << true
        << "Present state: 22.4 L, 300 kPa";
    // Three moles stretch the volume axis to 250 L: the point beyond the slider is on it.
    QTest::newRow("volume beyond its slider, within the axis")
        << "rbCharles" << 100.0 << 101.325 << 3.0 << 273.15 << 100.0 << true
        << "Present state: 273.15 K, 100 L";
}

void LawDiagramTest::presentPoint() {
    QFETCH(QString, law);
    QFETCH(double, volume);
    QFETCH(double, pressure);
    QFETCH(double, quantity);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, outside);
    QFETCH(QString, name);
    Window w;
    QCOMPARE(w.Act(law), QString());
    // Temperature and the amounts of the two gases keep their start values, and nothing
    // recalculates the rest. The state may therefore break the gas law: 1 mol in 30 L would have
    // 75.7 kPa, not the 80 set in the first row, so the point need not lie on the curve.
    GasState s = w.f->State();
    s.Volume = volume;
    s.Pressure = pressure;
    s.Quantity = quantity;
    w.f->SetState(s);
    const LawDiagram d = DiagramOf(*w.f, Texts(*w.f));
    COMPARE_EXACT(d.Present.X, x);
    COMPARE_EXACT(d.Present.Y, y);
    QCOMPARE(d.PresentOutside, outside);
    QCOMPARE(QString::fromStdString(d.PresentName), name);
}

void LawDiagramTest::ticksTakeTheReadoutsSeparator() {
    Window w;
    QCOMPARE(w.Act("rbAvogadro"), QString());
    w.f->DecimalSeparator = ',';
    GasState s = w.f->State();
    // 90 L is beyond the slider's 80, which makes the name list its values too. Both are whole
    // numbers, so the separator shows only in the ticks and the title.
    s.Volume = 90.0;
    w.f->SetState(s);
    const LawDiagram d = DiagramOf(*w.f, Texts(*w.f));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments; the PlotPoint comparisons below need them for the same reason.
    QCOMPARE(Labels(d.X), (QStringList{"0,5", "1", "1,5", "2", "2,5", "3", "3,5"}));
    QCOMPARE(QString::fromStdString(d.Title),
             QString::fromUtf8("Avogadro\u2019s law at 101,325 kPa and 273,15 K"));
    QCOMPARE(QString::fromStdString(d.PresentName), QStringLiteral("Present state: 1 mol, 90 L"));
}

void LawDiagramTest::noCurveWhereTheFormulaFails() {
    Window w;
    QCOMPARE(w.Act("rbCharles"), QString());
    GasState s = w.f->State();
    s.Pressure = 0.0;  // V = n·R·T / P has no value
    w.f->SetState(s);
    const LawDiagram d = DiagramOf(*w.f, Texts(*w.f));
    QVERIFY(d.Curve.empty());
    // The axis is then the volume slider's, rounded out to its steps.
    COMPARE_EXACT(d.Y.Min, 0.0);
    // Without a curve nothing reaches past the slider's 80 L, so the axis ends there instead of at
    // the 100 that Charles's law has at normal pressure.
    COMPARE_EXACT(d.Y.Max, 80.0);
    // The present point does not depend on the curve and still shows the volume of the state.
    COMPARE_EXACT(d.Present.Y, 22.4);
}

void LawDiagramTest::recordedPoints() {
    // The values are chosen so that a mix-up shows: the total of 1.25 mol differs from both
    // partial amounts, and kelvin from Celsius. Designated initialisers must follow the order in
    // which the members are declared.
    const ReadoutValues v{.Volume = 22.4, .Pressure = 101.325, .PressureATM = 1.0,
        .Temperature = 273.15, .TemperatureC = 0.0, .Gas = 1.25, .Gas1 = 0.9, .Gas2 = 0.35,
        .Pressure1 = 91.193, .Pressure2 = 10.132};
    QCOMPARE(FormPoint(DiagramForm::PressureVolume, v), (PlotPoint{22.4, 101.325}));
    QCOMPARE(FormPoint(DiagramForm::PressureKelvin, v), (PlotPoint{273.15, 101.325}));
    QCOMPARE(FormPoint(DiagramForm::PressureCelsius, v), (PlotPoint{0.0, 101.325}));
    // Volume is now the vertical value, so 22.4 moves from the first place to the second.
    QCOMPARE(FormPoint(DiagramForm::VolumeKelvin, v), (PlotPoint{273.15, 22.4}));
    QCOMPARE(FormPoint(DiagramForm::VolumeCelsius, v), (PlotPoint{0.0, 22.4}));
    // The amount is the total Gas, 0.9 + 0.35 = 1.25 mol, and not that of either gas alone.
    QCOMPARE(FormPoint(DiagramForm::VolumeAmount, v), (PlotPoint{1.25, 22.4}));
    // 1/22.4 and the products, each one rounding of the shown values.
    QCOMPARE(FormPoint(DiagramForm::PressureInverseVolume, v),
             (PlotPoint{0.044642857142857144, 101.325}));
    // 1.25 × 273.15 = 341.4375 on the horizontal axis and 101.325 × 22.4 = 2269.68 on the vertical
    // one.
    QCOMPARE(FormPoint(DiagramForm::ProductAgainstAmountTemperature, v),
             (PlotPoint{341.4375, 2269.68}));
}

QTEST_APPLESS_MAIN(LawDiagramTest)
#include "law_diagram_test.moc"
