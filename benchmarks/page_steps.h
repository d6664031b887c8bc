// What the page-step benchmarks start from: the crowded box, and the slider stepped in each
// law mode.
#pragma once

#include "constants.h"
#include "gas_state.h"

// Ten mol in all, at 50 L: a box of 1000 circles, far beyond what the gas sliders reach.
inline constexpr kinetra::GasState kThousandCircles{
    50.0, 454.17822, kinetra::ZeroCelsius, 5.0, 5.0, 10.0};

// Each law mode's radio button and the slider a pupil moves in it.
inline constexpr const char* kLawSliders[][2] = {{"rbBoyle", "tbVolume"},
                                                 {"rbAmontons", "tbTemperature"},
                                                 {"rbCharles", "tbTemperature"},
                                                 {"rbAvogadro", "tbVolume"},
                                                 {"rbIdeal", "tbPressure"}};
