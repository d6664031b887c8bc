// The diagram and the measurements through the real view: a page step with the diagram open,
// and with 10,000 recorded rows in both windows, beside the same step with the diagram
// closed; and Record itself with those rows, beside an action that changes nothing.
#include <QtTest>

#include <optional>

#include "constants.h"
#include "diagram.h"
#include "diagram_form.h"
#include "law_diagram.h"
#include "measurements.h"
#include "page_steps.h"
#include "view_fixture.h"

using namespace kinetra;

namespace {

constexpr int kRows = 10000;

enum class Windows { DiagramClosed, DiagramOpen, DiagramAndRows };

// Puts value into the read-out field of a plotted column.
void SetColumn(ReadoutValues& r, Column c, double value) {
    switch (c) {
    case Column::Volume: r.Volume = value; break;
    case Column::Pressure: r.Pressure = value; break;
    case Column::Temperature: r.Temperature = value; break;
    default: r.Gas = value; break;
    }
}

// The law of a law button's name.
Law LawOf(const std::string& button) {
    if (button == "rbBoyle") return Law::Boyle;
    if (button == "rbAmontons") return Law::Amontons;
    if (button == "rbCharles") return Law::Charles;
    if (button == "rbAvogadro") return Law::Avogadro;
    return Law::Ideal;
}

// The read-out column of an axis of a law's first form.
Column ColumnOf(AxisQuantity q) {
    switch (q) {
    case AxisQuantity::Volume: return Column::Volume;
    case AxisQuantity::Pressure: return Column::Pressure;
    case AxisQuantity::Kelvin: return Column::Temperature;
    default: break;
    }
    return Column::Gas;
}

}  // namespace

Q_DECLARE_METATYPE(Windows)

class RecordBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void cleanup() { p_.reset(); }

    void pageStep_data();
    void pageStep();
    void record_data();
    void record();

private:
    // The program with 1000 circles under the law, its windows as asked.
    void start(const QString& law, Windows windows);
    // Rows of the present law spread along its curve, all in the diagram, then shown.
    void recordAlongTheCurve(int rows);
    static void settle() { QCoreApplication::processEvents(); }
    // A page step on the slider, with the repaint it asks for; and one down and one up.
    static void step(QSlider* slider, bool up);
    static void stepDownAndUp(QSlider* slider);
    // One action through the dispatch point, and the repaints it asks for when repaint is set.
    void act(const std::function<void()>& action, bool repaint);

    std::optional<RunningProgram> p_;
};

void RecordBench::pageStep_data() {
    QTest::addColumn<QString>("law");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<Windows>("windows");
    QTest::addColumn<int>("form");  // the index of the diagram's form among the law's
    const std::pair<Windows, const char*> cases[] = {
        {Windows::DiagramClosed, "diagram closed"},
        {Windows::DiagramOpen, "diagram open"},
        {Windows::DiagramAndRows, "diagram and table open, 10000 rows"}};
    for (const auto& [windows, name] : cases) {
        for (const auto& row : kLawSliders) {
            if (!StepsWithThousandCircles(row[0])) continue;
            const int forms = windows == Windows::DiagramClosed
                                  ? 1
                                  : int(FormsOf(LawOf(row[0])).size());
            for (int form = 0; form < forms; ++form) {
                if (form == 0) {
                    QTest::addRow("%s %s, %s", row[0], row[1], name)
                        << row[0] << row[1] << windows << form;
                } else {
                    QTest::addRow("%s %s, form %d, %s", row[0], row[1], form + 1, name)
                        << row[0] << row[1] << windows << form;
                }
            }
        }
    }
}

void RecordBench::start(const QString& law, Windows windows) {
    p_.emplace();
    QVERIFY(p_->exposed());
    SetGasAndLaw(*p_, kThousandCircles, law.toStdString());
    TfGases& g = p_->gases();
    if (windows != Windows::DiagramClosed) p_->dispatch([this] { p_->diagram().mViewDiagram.Click(); });
    if (windows == Windows::DiagramAndRows) {
        p_->dispatch([this] { p_->measurements().mViewMeasurements.Click(); });
        recordAlongTheCurve(kRows);
    }
    p_->dispatch([&g] { g.Show(); });
    // The windows' first paints, and whatever the toolkit defers to them, before the steps.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    QTest::qWait(50);
    settle();
}

void RecordBench::recordAlongTheCurve(int rows) {
    const LawDiagram d = DiagramOf(p_->gases(), p_->measurements().Texts);
    ReadoutValues values = p_->gases().ShownReadouts;
    for (int i = 0; i < rows; ++i) {
        const PlotPoint& p = d.Curve[static_cast<std::size_t>(i % (kCurveSteps + 1))];
        // Each row a little off the curve, so that the rows are all different points.
        SetColumn(values, ColumnOf(d.X.Quantity), p.X);
        SetColumn(values, ColumnOf(d.Y.Quantity), p.Y * (1.0 + 1e-4 * (i / (kCurveSteps + 1))));
        p_->measurements().Table.Add(d.Mode, values);
    }
    p_->dispatch([] {});
    settle();
}

void RecordBench::step(QSlider* w, bool up) {
    QTest::mouseClick(w, Qt::LeftButton, {}, BesideHandle(*w, up));
    settle();
}

void RecordBench::stepDownAndUp(QSlider* w) {
    step(w, false);
    step(w, true);
}

void RecordBench::act(const std::function<void()>& action, bool repaint) {
    p_->dispatch(action);
    if (repaint) settle();
}

void RecordBench::pageStep() {
    QFETCH(QString, law);
    QFETCH(QString, slider);
    QFETCH(Windows, windows);
    QFETCH(int, form);
    start(law, windows);
    p_->dispatch([this, &law, form] { p_->diagram().ChooseForm(LawOf(law.toStdString()), std::size_t(form)); });
    settle();
    auto* w = p_->widget<QSlider>(slider.toStdString());
    QVERIFY(w && w->isEnabled());
    QCOMPARE(p_->diagram().Visible, windows != Windows::DiagramClosed);
    // The first steps fill the toolkit's caches; the measured ones find them warm.
    const int before = w->value();
    step(w, false);
    QVERIFY2(w->value() != before, "the click missed the track");
    step(w, true);
    stepDownAndUp(w);
    // One iteration is a page step down and one back up, so half of it is one step.
    QBENCHMARK { stepDownAndUp(w); }
}

void RecordBench::record_data() {
    QTest::addColumn<bool>("record");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("Record, 10000 rows") << true << false;
    QTest::newRow("an action that changes nothing, 10000 rows") << false << false;
    QTest::newRow("Record and the repaints it asks for, 10000 rows") << true << true;
    QTest::newRow("an action that changes nothing and its repaints, 10000 rows") << false << true;
}

void RecordBench::record() {
    QFETCH(bool, record);
    QFETCH(bool, repaint);
    start(QStringLiteral("rbBoyle"), Windows::DiagramAndRows);
    QCOMPARE(p_->measurements().Table.Rows().size(), std::size_t(kRows));
    const std::function<void()> action = record ? std::function<void()>([this] { p_->measurements().btRecordClick(); })
                                                : std::function<void()>([] {});
    act(action, true);
    if (repaint) {
        QBENCHMARK { act(action, true); }
    } else {
        // The logic's work and every view's update, up to the repaints they ask Qt for.
        QBENCHMARK { act(action, false); }
        settle();
    }
    QVERIFY(p_->measurements().Table.Rows().size() > std::size_t(kRows) || !record);
}

int main(int argc, char** argv) {
    QApplication toolkit(argc, argv);
    QuietOffscreenWarnings();
    RecordBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "record_bench.moc"
