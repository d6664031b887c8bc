// A pupil's page step on a slider, from the mouse click to the finished repaint of the main
// window, and repaints of the window with many circles and with none, each beside its floor.
#include <QtTest>

#include <optional>

#include "view_fixture.h"

using namespace kinetra;

namespace {

// Ten mol in all, at 50 L: a box of 1000 circles, far beyond what the gas sliders reach.
constexpr GasState kThousandCircles{50.0, 454.17822, 273.15, 5.0, 5.0, 10.0};
// A trace of gas 1 too small for one circle: the box shows the overflow picture.
constexpr GasState kNoGas{50.0, 101.325, 273.15, 0.004, 0.0, 0.004};

int CirclesShown(const TfGases& g) {
    int shown = 0;
    for (const auto* list : {&g.Molecules1(), &g.Molecules2()})
        for (const auto& circle : *list) shown += circle->Visible;
    return shown;
}

}  // namespace

class ViewBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void cleanup() { p_.reset(); }

    void sliderStep_data() { lawRows(); }
    void sliderStep();
    void unchangedRepaint_data() { lawRows(); }
    void unchangedRepaint();
    void repaint_data();
    void repaint();

private:
    void lawRows();
    // The program after start-up with the gas given, redrawn through tbVolume under the
    // ideal gas law, and then the law chosen.
    void start(const GasState& gas, const char* law);
    // Clicks the track beside the handle, then repaints the window at once.
    void step(QSlider* slider, bool up);

    std::optional<RunningProgram> p_;
};

void ViewBench::lawRows() {
    QTest::addColumn<QString>("law");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("thousand");
    const char* rows[][2] = {{"rbBoyle", "tbVolume"},     {"rbAmontons", "tbTemperature"},
                             {"rbCharles", "tbTemperature"}, {"rbAvogadro", "tbVolume"},
                             {"rbIdeal", "tbPressure"}};
    for (bool thousand : {false, true}) {
        for (const auto& row : rows) {
            QTest::addRow("%s %s, %d circles", row[0], row[1], thousand ? 1000 : 100)
                << row[0] << row[1] << thousand;
        }
    }
}

void ViewBench::start(const GasState& gas, const char* law) {
    p_.emplace();
    QVERIFY(p_->exposed());
    TfGases& g = p_->gases();
    // A gas beyond the gas sliders finds them at their ends, so that no slider chain of
    // Avogadro's law pulls the amounts back into their range.
    if (gas.Quantity1 > 2.0) {
        p_->dispatch([&g] {
            g.tbGas1.SetPosition(g.tbGas1.Max());
            g.tbGas2.SetPosition(g.tbGas2.Max());
        });
    }
    g.SetState(gas);
    const int position = static_cast<int>(gas.Volume * 10);
    p_->dispatch([&g, position] { g.tbVolume.SetPosition(position); });
    for (RadioButton* rb : g.Laws.Buttons()) {
        if (rb->Name == law) p_->dispatch([rb] { rb->SetChecked(true); });
    }
    // Under the ideal gas law the sliders wait for a pick: "Volume", so tbPressure is free.
    if (g.rbIdeal.Checked()) p_->dispatch([&g] { g.cbResult.UserPick(0); });
}

void ViewBench::step(QSlider* slider, bool up) {
    QTest::mouseClick(slider, Qt::LeftButton, {}, BesideHandle(*slider, up));
    p_->window().repaint();
}

void ViewBench::sliderStep() {
    QFETCH(QString, law);
    QFETCH(QString, slider);
    QFETCH(bool, thousand);
    start(thousand ? kThousandCircles : GasState{22.4, 101.325, 273.15, 0.9, 0.1, 1.0},
          law.toLatin1().constData());
    const int circles = CirclesShown(p_->gases());
    QCOMPARE(circles, thousand ? 1000 : 100);
    auto* w = p_->widget<QSlider>(slider.toStdString());
    QVERIFY(w && w->isEnabled());

    // The first steps fill the toolkit's caches; the measured ones find them warm.
    const int before = w->value();
    step(w, false);
    QVERIFY2(w->value() != before, "the click missed the track");
    step(w, true);
    // One iteration is a page step down and one back up, so half of it is one step.
    QBENCHMARK {
        step(w, false);
        step(w, true);
    }
    qInfo("circles before the steps: %d, after: %d", circles, CirclesShown(p_->gases()));
}

void ViewBench::unchangedRepaint() {
    QFETCH(QString, law);
    QFETCH(bool, thousand);
    start(thousand ? kThousandCircles : GasState{22.4, 101.325, 273.15, 0.9, 0.1, 1.0},
          law.toLatin1().constData());
    QCOMPARE(CirclesShown(p_->gases()), thousand ? 1000 : 100);
    p_->window().repaint();
    QBENCHMARK { p_->window().repaint(); }
}

void ViewBench::repaint_data() {
    QTest::addColumn<bool>("thousand");
    QTest::newRow("1000 circles") << true;
    QTest::newRow("no circles") << false;
}

void ViewBench::repaint() {
    QFETCH(bool, thousand);
    start(thousand ? kThousandCircles : kNoGas, "rbIdeal");
    QCOMPARE(CirclesShown(p_->gases()), thousand ? 1000 : 0);
    QCOMPARE(p_->gases().imVOverflow.Visible, !thousand);
    p_->window().repaint();
    QBENCHMARK { p_->window().repaint(); }
}

int main(int argc, char** argv) {
    QApplication toolkit(argc, argv);
    QuietOffscreenWarnings();
    ViewBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "view_bench.moc"
