// The recorded rows grouped by their held values and the line fitted to each group: slope,
// intercept and the words, against values worked out by hand (python3, least squares).
#include <QTest>

#include <cmath>

#include "recorded_series.h"

using namespace kinetra;

namespace {

// Kelvin and Celsius stand side by side and nothing here derives one from the other, so a row
// plotted against either scale must give that value correctly itself.
struct Row {
    double volume, pressure, kelvin, celsius, amount;
};

// The braces fill ReadoutValues by position, so the order here must follow its members. The amount
// goes in twice, as the total and as the first gas's share, and the values that these cases leave
// out are 0.
ReadoutValues Values(const Row& r) {
    return {r.volume, r.pressure, 0.0, r.kelvin, r.celsius, r.amount, r.amount, 0.0, 0.0, 0.0};
}

// The English texts, with the laws named.
RecordTexts Texts() {
    // Starts from the program's own English texts, so that the expected strings below are held
    // against the real wording. LawNames is replaced as a whole, in the order Boyle, Amontons,
    // Charles, Avogadro, Ideal.
    RecordTexts t = EnglishTexts();
    t.LawNames = {"Boyle", "Amontons", "Charles", "Avogadro", "Ideal"};
    return t;
}

// The tolerance is relative above 1 and absolute below it. A slope of 2271.2 may be off by about
// 2.3e-6, while an intercept of -7.1e-15, which is mere rounding, still matches anything within
// 1e-9 of it.
bool Near(double actual, double expected) {
    return std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected));
}

// Rows at 1 mol and 273.15 K on Boyle's isotherm, and at 373.15 K on another.
const std::vector<Row> kBoyle{{10.0, 227.097, 273.15, 0.0, 1.0},
                              {22.4, 101.325, 273.15, 0.0, 1.0},
                              {40.0, 56.774, 273.15, 0.0, 1.0}};
// Both products P·V are 3102.36 exactly, so this set's fit has a slope clearly apart from the
// 2271.2 of the colder one.
const std::vector<Row> kBoyleHot{{20.0, 155.118, 373.15, 100.0, 1.0},
                                 {40.0, 77.559, 373.15, 100.0, 1.0}};
// Amontons's law at 22.4 L and 1 mol.
const std::vector<Row> kAmontons{{22.4, 64.266, 173.15, -100.0, 1.0},
                                 {22.4, 101.383, 273.15, 0.0, 1.0},
                                 {22.4, 138.499, 373.15, 100.0, 1.0},
                                 {22.4, 212.731, 573.15, 300.0, 1.0}};
// Charles's law at 101.325 kPa and 1 mol.
const std::vector<Row> kCharles{{14.2, 101.325, 173.15, -100.0, 1.0},
                                {22.4, 101.325, 273.15, 0.0, 1.0},
                                {30.6, 101.325, 373.15, 100.0, 1.0},
                                {38.8, 101.325, 473.15, 200.0, 1.0},
                                {47.0, 101.325, 573.15, 300.0, 1.0}};

}  // namespace

// Lets addColumn and QFETCH carry a vector of rows. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace and after Row is defined.
Q_DECLARE_METATYPE(std::vector<Row>)

class RecordedSeriesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: fit() runs once for each row that fit_data() adds, with a
    // fresh table and series each time.
    void fit_data();
    void fit();
    void otherHeldValues();
    void followsTheTable();
    void significantDigits_data();
    void significantDigits();
};

// Law and form travel as int and are cast back in fit(), which spares the enums a metatype
// declaration. Where fitted is false, the slope, intercept and text are placeholders that fit()
// doesn't read.
void RecordedSeriesTest::fit_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("form");
    QTest::addColumn<std::vector<Row>>("rows");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<double>("slope");  // in FitForm's coordinates
    QTest::addColumn<double>("intercept");
    QTest::addColumn<QString>("text");
    const QString boyle = QString::fromUtf8("P\u00b7V = 2271 kPa\u00b7L");
    QTest::newRow("Boyle against V: the hyperbola fitted as P against 1/V")
        << int(Law::Boyle) << int(DiagramForm::PressureVolume) << kBoyle << true
        << 2271.1992410400558 << -0.032242796907894444 << boyle;
    // The same numbers as against V, since both forms share one fit. What differs is the drawn
    // line, straight here and a hyperbola above, which fit() checks at its right end.
    QTest::newRow("Boyle against 1/V")
        << int(Law::Boyle) << int(DiagramForm::PressureInverseVolume) << kBoyle << true
        << 2271.1992410400558 << -0.032242796907894444 << boyle;
    QTest::newRow("ideal gas law against V: as Boyle's")
        << int(Law::Ideal) << int(DiagramForm::PressureVolume) << kBoyle << true
        << 2271.1992410400558 << -0.032242796907894444 << boyle;
    // The line meets P = 0 at -101.3826 / 0.371162 = -273.149 °C, shown with three significant
    // digits as 273 after a true minus sign.
    QTest::newRow("Amontons in \u00b0C: the pupil's own absolute zero")
        << int(Law::Amontons) << int(DiagramForm::PressureCelsius) << kAmontons << true
        << 0.37116199999999994 << 101.38260000000001
        << QString::fromUtf8("P/T = 0.371 kPa/K; P = 0 at \u2212" "273 \u00b0" "C");
    // The same points moved by 273.15 meet P = 0 at 0.0003003 / 0.371162 = 0.000809 K. Three
    // significant digits would need six decimals; the text stops at three and shows 0.001.
    QTest::newRow("Amontons in K: zero near 0 K")
        << int(Law::Amontons) << int(DiagramForm::PressureKelvin) << kAmontons << true
        << 0.371162 << -0.0003002999999921485
        << QStringLiteral("P/T = 0.371 kPa/K; P = 0 at 0.001 K");
    // The slope 0.082 is written as 0.0820 to keep three digits. The zero lies at -0.0017 / 0.082
    // = -0.0207 K, which three decimals round to -0.021.
    QTest::newRow("Charles in K: a trailing zero kept")
        << int(Law::Charles) << int(DiagramForm::VolumeKelvin) << kCharles << true
        << 0.08200000000000002 << 0.001699999999996038
        << QString::fromUtf8("V/T = 0.0820 L/K; V = 0 at \u2212" "0.021 K");
    QTest::newRow("Avogadro")
        << int(Law::Avogadro) << int(DiagramForm::VolumeAmount)
        << std::vector<Row>{{11.2, 101.325, 273.15, 0.0, 0.5},
                            {22.4, 101.325, 273.15, 0.0, 1.0},
                            {44.8, 101.325, 273.15, 0.0, 2.0}}
        << true << 22.400000000000002 << -7.105427357601002e-15
        << QStringLiteral("V/n = 22.4 L/mol");
    // These rows differ in volume, pressure, temperature and amount, yet fit() expects them all in
    // the present group, because this form puts both n and T on the axis. The points are P·V =
    // 2269.68, 4988.41 and 1662.79 at n·T = 273.15, 600 and 200.
    QTest::newRow("ideal gas law against n\u00b7T: the gas constant, whatever was held")
        << int(Law::Ideal) << int(DiagramForm::ProductAgainstAmountTemperature)
        << std::vector<Row>{{22.4, 101.325, 273.15, 0.0, 1.0},
                            {33.3, 149.802, 300.0, 26.85, 2.0},
                            {20.8, 79.942, 400.0, 126.85, 0.5}}
        << true << 8.315230317327003 << -0.8697383464918857
        << QString::fromUtf8("R = 8.32 kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9");
    QTest::newRow("one row fixes no line")
        << int(Law::Charles) << int(DiagramForm::VolumeKelvin)
        << std::vector<Row>{kCharles.front()} << false << 0.0 << 0.0 << QString();
    // With no horizontal spread the least-squares slope would be 0 / 0. The count of rows alone
    // therefore can't decide whether there is a fit.
    QTest::newRow("two rows at one temperature: a vertical line is no fit")
        << int(Law::Charles) << int(DiagramForm::VolumeKelvin)
        << std::vector<Row>{{22.4, 101.325, 273.15, 0.0, 1.0}, {22.4, 101.325, 273.15, 0.0, 1.0}}
        << false << 0.0 << 0.0 << QString();
}

// Fills a table, updates a new series once, then checks the marks, the fit, its words and the end
// of the drawn line. The checks are ordered so that each size or presence test returns before a
// later line would read an absent element.
void RecordedSeriesTest::fit() {
    QFETCH(int, law);
    QFETCH(int, form);
    QFETCH(std::vector<Row>, rows);
    QFETCH(bool, fitted);
    QFETCH(double, slope);
    QFETCH(double, intercept);
    QFETCH(QString, text);
    MeasurementTable table;
    for (const Row& r : rows) table.Add(Law(law), Values(r));
    // The present state at the first row's held values.
    RecordedSeries series;
    // A series that has taken no rows yet must report All. The 0.0 and 100.0 are the ends of the
    // horizontal axis and come back below as the first and last X of the line.
    QCOMPARE(series.Update(table, Law(law), DiagramForm(form), Values(rows.front()), 0.0, 100.0,
                           Texts(), "."),
             RecordedSeries::Change::All);
    QCOMPARE(series.Marks().size(), rows.size());
    for (const RecordedMark& m : series.Marks()) QCOMPARE(m.Group, kPresentGroup);
    // Without a fit the present group gets no entry at all, though its marks stay. A lone row at
    // other held values does get one, as otherHeldValues() shows.
    if (!fitted) {
        QVERIFY(series.Lines().empty());
        return;
    }
    QCOMPARE(series.Lines().size(), std::size_t(1));
    const GroupLine& line = series.Lines().front();
    QCOMPARE(line.Group, kPresentGroup);
    QVERIFY(line.Fit);
    // On failure the value is printed with 17 significant digits, enough to identify a double
    // exactly and to tell a rounding difference from a wrong fit.
    QVERIFY2(Near(line.Fit->Slope(), slope), qPrintable(QString::number(line.Fit->Slope(), 'g', 17)));
    QVERIFY2(Near(line.Fit->Intercept(), intercept),
             qPrintable(QString::number(line.Fit->Intercept(), 'g', 17)));
    QCOMPARE(QString::fromStdString(line.Text), text);
    // Drawn across the horizontal axis: straight where the form is the fit's, else the
    // hyperbola P = a + b/V.
    QVERIFY(line.Line.size() >= 2);
    // QCOMPARE's tolerance for doubles is relative, so a comparison with 0.0 accepts nothing but
    // zero itself.
    QCOMPARE(line.Line.front().X, 0.0);
    QCOMPARE(line.Line.back().X, 100.0);
    const PlotPoint last = line.Line.back();
    // For Boyle's rows against V the curve ends at -0.0322 + 2271.2 / 100 = 22.68 kPa; against 1/V
    // the same fit gives about 227120. The left end isn't compared, as the hyperbola has no finite
    // value at V = 0.
    const double expected = FitForm(Law(law), DiagramForm(form)) == DiagramForm(form)
                                ? intercept + slope * 100.0
                                : intercept + slope / 100.0;
    QVERIFY(Near(last.Y, expected));
}

// Rows of the law at other held values are grouped apart, each fitted on its own, and never
// in the present curve's fit.
void RecordedSeriesTest::otherHeldValues() {
    MeasurementTable table;
    for (const Row& r : kBoyle) table.Add(Law::Boyle, Values(r));
    for (const Row& r : kBoyleHot) table.Add(Law::Boyle, Values(r));
    table.Add(Law::Boyle, Values({22.4, 111.0, 300.0, 26.85, 1.0}));  // alone at 300 K
    table.Add(Law::Charles, Values(kCharles.front()));                 // another law's row
    RecordedSeries series;
    series.Update(table, Law::Boyle, DiagramForm::PressureVolume, Values(kBoyle.front()), 10.0,
                  80.0, Texts(), ".");
    std::vector<int> groups;
    for (const RecordedMark& m : series.Marks()) groups.push_back(m.Group);
    // Six marks for seven rows: the one recorded under Charles's law is left out. Group 0 holds
    // the present values, and the others are numbered in the order in which their first row was
    // recorded.
    QCOMPARE(groups, (std::vector<int>{0, 0, 0, 1, 1, 2}));
    const auto& lines = series.Lines();
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(lines[0].Text), QString::fromUtf8("P\u00b7V = 2271 kPa\u00b7L"));
    QVERIFY(Near(lines[1].Fit->Slope(), 3102.3599999999997));
    QCOMPARE(QString::fromStdString(lines[1].Text),
             QString::fromUtf8("At 1 mol and 373.15 K: P\u00b7V = 3102 kPa\u00b7L"));
    // One row fixes no line, but its entry still names the held values, so that the mark can be
    // explained.
    QCOMPARE(QString::fromStdString(lines[2].Text), QStringLiteral("At 1 mol and 300 K"));
    QVERIFY(!lines[2].Fit && lines[2].Line.empty());

    // The present state moved to 373.15 K: that set is now the present curve's, the rows at
    // 273.15 K the first other one.
    series.Update(table, Law::Boyle, DiagramForm::PressureVolume, Values(kBoyleHot.front()),
                  10.0, 80.0, Texts(), ",");
    groups.clear();
    for (const RecordedMark& m : series.Marks()) groups.push_back(m.Group);
    // The marks keep the table's order and only their group numbers change. The rows at 300 K stay
    // group 2, because two other sets still come before or at their place: 273.15 K first, then
    // 300 K.
    QCOMPARE(groups, (std::vector<int>{1, 1, 1, 0, 0, 2}));
    QCOMPARE(QString::fromStdString(series.Lines()[0].Text),
             QString::fromUtf8("P\u00b7V = 3102 kPa\u00b7L"));
    QCOMPARE(QString::fromStdString(series.Lines()[1].Text),
             QString::fromUtf8("At 1 mol and 273,15 K: P\u00b7V = 2271 kPa\u00b7L"));

    // Beyond four other sets, the rest share one entry.
    MeasurementTable many;
    // Seven temperatures, 200 to 206 K. The first is the present one, 201 to 204 K take the groups
    // 1 to 4, and 205 and 206 K fall to kOtherGroups, hence the 2 in the shared entry's text.
    for (int t = 0; t < 7; ++t) many.Add(Law::Boyle, Values({22.4, 100.0 + t, 200.0 + t, 0.0, 1.0}));
    series.Update(many, Law::Boyle, DiagramForm::PressureVolume, Values({22.4, 100.0, 200.0, 0.0, 1.0}),
                  10.0, 80.0, Texts(), ".");
    groups.clear();
    for (const RecordedMark& m : series.Marks()) groups.push_back(m.Group);
    QCOMPARE(groups, (std::vector<int>{0, 1, 2, 3, 4, kOtherGroups, kOtherGroups}));
    QCOMPARE(QString::fromStdString(series.Lines().back().Text),
             QStringLiteral("2 more at other held values"));
}

// A row recorded adds its mark alone and updates the fit; a removal or another form takes
// the rows anew; nothing changed is no change.
void RecordedSeriesTest::followsTheTable() {
    MeasurementTable table;
    RecordedSeries series;
    const ReadoutValues present = Values(kCharles.front());
    // Only the form can vary between calls, so whatever change is reported comes from the table or
    // the form and not from the present state, the axis or the texts.
    auto update = [&](DiagramForm form) {
        return series.Update(table, Law::Charles, form, present, 0.0, 975.15, Texts(), ".");
    };
    table.Add(Law::Charles, Values(kCharles[0]));
    QCOMPARE(update(DiagramForm::VolumeKelvin), RecordedSeries::Change::All);
    QVERIFY(series.Lines().empty());
    QCOMPARE(update(DiagramForm::VolumeKelvin), RecordedSeries::Change::None);
    for (std::size_t i = 1; i < kCharles.size(); ++i) table.Add(Law::Charles, Values(kCharles[i]));
    QCOMPARE(update(DiagramForm::VolumeKelvin), RecordedSeries::Change::Added);
    // Four rows came in at once. AddedFrom() is the index of the first new mark, so a caller can
    // draw from there on and leave mark 0 alone.
    QCOMPARE(series.AddedFrom(), std::size_t(1));
    QCOMPARE(series.Marks().size(), kCharles.size());
    // The fit extended row by row must give the slope that fit_data() expects when all five rows
    // are taken together.
    QVERIFY(Near(series.Lines().front().Fit->Slope(), 0.08200000000000002));
    table.Add(Law::Boyle, Values(kBoyle[0]));
    // The table grew, but by a row of another law, which has no mark under Charles's.
    QCOMPARE(update(DiagramForm::VolumeKelvin), RecordedSeries::Change::None);
    QCOMPARE(update(DiagramForm::VolumeCelsius), RecordedSeries::Change::All);
    // The same first row at another place: X is now its Celsius value and Y still its volume.
    QCOMPARE(series.Marks().front().At, (PlotPoint{-100.0, 14.2}));
    table.Remove({0});
    QCOMPARE(update(DiagramForm::VolumeCelsius), RecordedSeries::Change::All);
    QCOMPARE(series.Marks().size(), kCharles.size() - 1);
}

void RecordedSeriesTest::significantDigits_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole units kept beyond three digits") << 2270.97 << 6 << "2271";
    QTest::newRow("three digits") << 22.41 << 6 << "22,4";
    QTest::newRow("a trailing zero") << 0.082 << 6 << "0,0820";
    // Two decimals would suit 9.996 but round it to 10.00, four digits. The number of decimals has
    // to follow from the rounded value.
    QTest::newRow("rounded up to the next power of ten") << 9.996 << 6 << "10,0";
    QTest::newRow("negative") << -273.149 << 2 << QString::fromUtf8("\u2212" "273");
    QTest::newRow("no more decimals than allowed") << 0.000809 << 3 << "0,001";
    // The sign must be settled after rounding, and a zero keeps all the decimals allowed.
    QTest::newRow("rounded to zero, no minus sign") << -0.0001 << 3 << "0,000";
}

void RecordedSeriesTest::significantDigits() {
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(SignificantText(value, ",", maxDecimals)), text);
}

// Makes no application object, as nothing here needs an event loop.
QTEST_APPLESS_MAIN(RecordedSeriesTest)
#include "recorded_series_test.moc"
