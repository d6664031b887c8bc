// The one function through which the program makes the speed chart's view, shared by the
// diagram library that defines it and the program that looks it up when it loads the library.
#pragma once

#include <functional>

namespace kinetra {

class Dispatcher;
class MoleculeMotion;
class TfGases;
class TfSpeeds;
class View;

// The name under which the library exports the function, and its type.
constexpr const char* kSpeedChartEntry = "kinetra_new_speed_chart_view";
using SpeedChartEntry = View* (*)(TfSpeeds& form, const TfGases& gases,
                                  const MoleculeMotion& motion, std::function<bool()> moving,
                                  Dispatcher& dispatcher);

}  // namespace kinetra

// Builds the speed chart window's view, hidden; the caller owns it.
extern "C" kinetra::View* kinetra_new_speed_chart_view(kinetra::TfSpeeds& form,
                                                       const kinetra::TfGases& gases,
                                                       const kinetra::MoleculeMotion& motion,
                                                       std::function<bool()> moving,
                                                       kinetra::Dispatcher& dispatcher);
