// What the page-step benchmarks start from: the crowded box, the slider stepped in each law
// mode, and the program brought to a gas and a law.
#pragma once

#include <string>
#include <string_view>

#include "constants.h"
#include "gas_state.h"
#include "view_fixture.h"

// Ten mol in all, at 80 L and -100 °C: a box of 1000 circles, far beyond what the gas sliders
// reach. Cold, so that the pressure (179.95 kPa) lies within its slider and a page step on the
// volume or the temperature stays there: the guard refuses a step whose computed value its
// slider cannot show.
inline constexpr kinetra::GasState kThousandCircles{
    80.0, 179.95, kinetra::ZeroCelsius - 100.0, 5.0, 5.0, 10.0};
// Whether a page step in the law mode of that radio button can be taken with 1000 circles:
// Avogadro's law shares a new amount between the gases at each step, and no gas slider reaches
// 5 mol, so the guard refuses every such step.
inline bool StepsWithThousandCircles(std::string_view law) { return law != "rbAvogadro"; }
// Both gas sliders at their ends, 2 and 1.57 mol, at 50 L: 357 circles, the most a pupil can
// put in the box.
inline constexpr kinetra::GasState kSliderEnds{
    50.0, 162.14162, kinetra::ZeroCelsius, 2.0, 1.57, 3.57};

// Each law mode's radio button and the slider a pupil moves in it.
inline constexpr const char* kLawSliders[][2] = {{"rbBoyle", "tbVolume"},
                                                 {"rbAmontons", "tbTemperature"},
                                                 {"rbCharles", "tbTemperature"},
                                                 {"rbAvogadro", "tbVolume"},
                                                 {"rbIdeal", "tbPressure"}};

// Brings the running program to gas, drawn through tbVolume, and then to the law named by its
// radio button. Under the ideal gas law the sliders wait for a pick: "Volume", so tbPressure is
// free.
inline void SetGasAndLaw(RunningProgram& p, const kinetra::GasState& gas, const std::string& law) {
    kinetra::TfGases& g = p.gases();
    // A gas at or beyond the gas sliders' ends finds them at their ends, so that no slider
    // chain of Avogadro's law pulls the amounts back into their range.
    if (gas.Quantity1 >= 2.0) {
        p.dispatch([&g] {
            g.tbGas1.SetPosition(g.tbGas1.Max());
            g.tbGas2.SetPosition(g.tbGas2.Max());
        });
    }
    g.SetState(gas);
    const int position = static_cast<int>(gas.Volume * 10);
    p.dispatch([&g, position] { g.tbVolume.SetPosition(position); });
    for (kinetra::RadioButton* rb : g.Laws.Buttons()) {
        if (rb->Name == law) p.dispatch([rb] { rb->SetChecked(true); });
    }
    if (g.rbIdeal.Checked()) p.dispatch([&g] { g.cbResult.UserPick(0); });
}
