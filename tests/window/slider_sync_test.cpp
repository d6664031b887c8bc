// Placing the sliders for computed values: the one-step tolerance, the red label, and the
// order of colour and position as the slider's change handler sees it.
#include <memory>

#include <QtTest>

#include "color_text.h"
#include "gases.h"

using namespace kinetra;

namespace {

// Tests how the form's Sliders calls turn a computed value into a slider position and a label
// colour. Each data row runs against a form freshly made in init. The test sets a start position
// and label colour, wraps the slider's change handler with Watch, then makes one call and compares
// the slider, the label and what the handler recorded. Watch has to come after the setup moves, or
// their handler runs would be counted too. Op selects the slider, its label and the call, so one
// test body serves all four quantities.
enum class Op { Volume, Pressure, Temperature, Gas };

// What the slider's change handler saw each time it ran.
struct Runs {
    // Nested runs count too, since the wrapper adds one before it calls the real handler. The
    // other two fields keep the latest run and mean nothing while this is 0.
    int count = 0;
    int position = 0;
    Color colour;
};

// Wraps the slider's own handler so the test sees each run, then lets the real one run.
void Watch(TrackBar& slider, const Label& label, Runs& runs) {
    // Copied before OnChange is replaced, and captured by value below; a wrapper that looked up
    // slider.OnChange when it ran would call itself without end.
    Handler real = slider.OnChange;
    slider.OnChange = [&slider, &label, &runs, real] {
        ++runs.count;
        // Position and colour are read before the real handler runs, so they show the state the
        // handler was entered with. Runs is held by reference and must outlive further moves of
        // the slider.
        runs.position = slider.Position();
        runs.colour = label.FontColor;
        if (real) real();
    };
}

}  // namespace

// Lets QVariant carry Op through addColumn and QFETCH. The macro specialises a Qt template, so it
// must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Op)

class SliderSyncTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app_;

    static TrackBar& SliderOf(Op op, int gas) {
        TfGases& f = *fGases;
        switch (op) {
            case Op::Volume: return f.tbVolume;
            case Op::Pressure: return f.tbPressure;
            case Op::Temperature: return f.tbTemperature;
            case Op::Gas: break;
        }
        return gas == 1 ? f.tbGas1 : f.tbGas2;
    }
    static Label& LabelOf(Op op, int gas) {
        TfGases& f = *fGases;
        switch (op) {
            case Op::Volume: return f.laVolume;
            case Op::Pressure: return f.laPressure;
            case Op::Temperature: return f.laTemperature;
            case Op::Gas: break;
        }
        return gas == 1 ? f.laGas1 : f.laGas2;
    }

private slots:
    void init() {
        // Qt Test calls init before every data row, so wrapped handlers, changed ranges and
        // colours do not leak from one row to the next.
        app_ = std::make_unique<Application>();
        app_->CreateForm(fGases);
    }
    void cleanup() { app_.reset(); }

    void placesSliderAndColoursLabel_data() {
        QTest::addColumn<Op>("op");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("gas");    // SetGasTrackBar's second argument
        QTest::addColumn<int>("start");  // the slider's position before the call
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("red");
        const auto row = [](const char* name, Op op, double value, int gas, int start,
                            int position, bool red) {
            QTest::newRow(name) << op << value << gas << start << position << red;
        };
        row("9.9 L: 99 is one step below, no red", Op::Volume, 9.9, 0, 500, 100, false);
        row("9.85 L: 98.5 rounds to 98, red", Op::Volume, 9.85, 0, 500, 100, true);
        row("9.95 L: 99.5 rounds to 100", Op::Volume, 9.95, 0, 500, 100, false);
        row("80.14 L: 801 is one step above, no red", Op::Volume, 80.14, 0, 500, 800, false);
        row("80.15 L: 801.5 rounds to 802, red", Op::Volume, 80.15, 0, 500, 800, true);
        // A tie goes to the even number: 224.5 falls to 224 and, in the next row, 223.5 rises to
        // 224. Rounding halves up would give 225 here.
        row("22.45 L: 224.5 rounds to the even 224", Op::Volume, 22.45, 0, 500, 224, false);
        row("22.35 L: 223.5 rounds to the even 224", Op::Volume, 22.35, 0, 500, 224, false);
        row("22.45 L at 224 already: no move", Op::Volume, 22.45, 0, 224, 224, false);
        row("285.76 L, slider at 800 already: red, no move", Op::Volume, 285.76, 0, 800, 800,
            true);
        // The pressure rows all fit kPa / 1.01325, rounded: 227 gives 224.03 and so 224, the upper
        // end, while 227.5 gives 224.52 and so 225, one step past it.
        row("27 kPa: 27 is one step below, no red", Op::Pressure, 27.0, 0, 150, 28, false);
        row("26.5 kPa: 26, red", Op::Pressure, 26.5, 0, 150, 28, true);
        row("227 kPa: 224", Op::Pressure, 227.0, 0, 150, 224, false);
        row("227.5 kPa: 225 is one step above, no red", Op::Pressure, 227.5, 0, 150, 224,
            false);
        row("229 kPa: 226, red", Op::Pressure, 229.0, 0, 150, 224, true);
        // Positions are degrees Celsius: 612.15 - 273.15 = 339.
        row("612.15 K: 339 is one step above 338", Op::Temperature, 612.15, 0, 0, 338, false);
        row("612.65 K: 339.5 rounds to 340, red", Op::Temperature, 612.65, 0, 0, 338, true);
        row("74.65 K: just above -198.5, rounds to -198", Op::Temperature, 74.65, 0, 0, -197,
            false);
        row("74.15 K: -199, red", Op::Temperature, 74.15, 0, 0, -197, true);
        row("gas 1, 0.435 mol: 43.5 rounds to 44, no red", Op::Gas, 0.435, 1, 100, 45, false);
        row("gas 1, 0.43 mol: 43, red", Op::Gas, 0.43, 1, 100, 45, true);
        row("gas 2, 1.585 mol: 158.5 rounds to 158, no red", Op::Gas, 1.585, 2, 50, 157,
            false);
        row("gas 2, 1.595 mol: 159.5 rounds to 160, red", Op::Gas, 1.595, 2, 50, 157, true);
        row("any gas other than 1 is gas 2", Op::Gas, 0.2, 7, 50, 20, false);
    }
    void placesSliderAndColoursLabel() {
        QFETCH(Op, op);
        QFETCH(double, value);
        QFETCH(int, gas);
        QFETCH(int, start);
        QFETCH(int, position);
        QFETCH(bool, red);
        TfGases& f = *fGases;
        TrackBar& slider = SliderOf(op, gas);
        Label& label = LabelOf(op, gas);
        TrackBar& otherGas = gas == 1 ? f.tbGas2 : f.tbGas1;
        // Read before the tested slider first moves, so the last check covers the start move as
        // well as the call.
        const int otherGasAt = otherGas.Position();
        if (op == Op::Temperature) {
            // The same ends are passed to SetTemperatureTrackBar below, so the range stays put
            // here and only position and colour are under test.
            slider.SetMin(-197);
            slider.SetMax(338);
        }
        slider.SetPosition(start);
        // Start from the opposite colour, so that both colour writes show.
        const Color before = red ? clDefault : clRed;
        // Set after the start move, because that move can run the form's own handler.
        label.FontColor = before;
        Runs runs;
        Watch(slider, label, runs);

        switch (op) {
            case Op::Volume: fGases->Sliders.SetVolumeTrackBar(value); break;
            case Op::Pressure: fGases->Sliders.SetPressureTrackBar(value); break;
            case Op::Temperature: fGases->Sliders.SetTemperatureTrackBar(value, -197, 338); break;
            case Op::Gas: fGases->Sliders.SetGasTrackBar(value, gas); break;
        }

        QCOMPARE(slider.Position(), position);
        QCOMPARE(label.FontColor, red ? clRed : clDefault);
        // A slider already at its target runs no handler, even when the label turns red, as with
        // 285.76 L at 800.
        QCOMPARE(runs.count, start == position ? 0 : 1);
        if (runs.count == 1) {
            QCOMPARE(runs.position, position);
            // In range the default colour comes before the position, except for the
            // temperature; the red always comes after it.
            const bool colourFirst = !red && op != Op::Temperature;
            // For 9.9 L the label starts red and the handler already sees the default colour; for
            // 612.15 K it still sees red.
            QCOMPARE(runs.colour, colourFirst ? clDefault : before);
        }
        if (op == Op::Gas) QCOMPARE(otherGas.Position(), otherGasAt);
    }

    // The operation leaves the handler's write in the state; restoring it is the caller's job.
    void pushedToAnEndTheHandlerStoresTheEndValue() {
        TfGases& f = *fGases;
        // The start must differ from 800, or the call would move nothing and the handler would not
        // store 80.0.
        QCOMPARE(f.tbVolume.Position(), 224);
        fGases->Sliders.SetVolumeTrackBar(285.76);
        QCOMPARE(f.tbVolume.Position(), 800);
        QCOMPARE(f.State().Volume, 80.0);
        QCOMPARE(f.laVolume.FontColor, clRed);
    }

    // The range changes before the position is set, silently; only a differing position
    // then runs the handler.
    void temperatureRange_data() {
        QTest::addColumn<int>("startLower");
        QTest::addColumn<int>("startUpper");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("red");
        QTest::addColumn<int>("runs");
        // Narrowing pulls 600 down to 338, and 611.15 K is also 338, so setting the position
        // changes nothing.
        QTest::newRow("narrowed onto the value: clamped silently, no run")
            << -150 << 702 << 600 << -197 << 338 << 611.15 << 338 << false << 0;
        QTest::newRow("narrowed, then moved to the value")
            << -150 << 702 << 600 << -197 << 338 << 573.15 << 300 << false << 1;
        QTest::newRow("narrowed below a value beyond it: red, no run")
            << -150 << 702 << 600 << -197 << 338 << 973.15 << 338 << true << 0;
        // 74.15 K is -199, far below the new lower end of -150, to which the range change has
        // already pulled the slider.
        QTest::newRow("lower end raised above a value beyond it: red, no run")
            << -197 << 702 << -197 << -150 << 702 << 74.15 << -150 << true << 0;
        QTest::newRow("widened so the slider reaches the value")
            << -197 << 338 << 338 << -150 << 702 << 973.15 << 700 << false << 1;
    }
    void temperatureRange() {
        QFETCH(int, startLower);
        QFETCH(int, startUpper);
        QFETCH(int, start);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(double, kelvin);
        QFETCH(int, position);
        QFETCH(bool, red);
        QFETCH(int, runs);
        TfGases& f = *fGases;
        // The ends come before the start position, which would otherwise be limited to the form's
        // initial range.
        f.tbTemperature.SetMin(startLower);
        f.tbTemperature.SetMax(startUpper);
        f.tbTemperature.SetPosition(start);
        Runs seen;
        Watch(f.tbTemperature, f.laTemperature, seen);

        fGases->Sliders.SetTemperatureTrackBar(kelvin, lower, upper);

        QCOMPARE(f.tbTemperature.Min(), lower);
        QCOMPARE(f.tbTemperature.Max(), upper);
        QCOMPARE(f.tbTemperature.Position(), position);
        QCOMPARE(f.laTemperature.FontColor, red ? clRed : clDefault);
        QCOMPARE(seen.count, runs);
    }
};

// No QApplication is created; the Application each test needs is made in init.
QTEST_APPLESS_MAIN(SliderSyncTest)
#include "slider_sync_test.moc"
