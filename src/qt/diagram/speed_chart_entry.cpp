// The diagram library's second entry: the speed chart window's view, for the program that loads it.
#include "speed_chart_entry.h"

#include <utility>

#include "speed_chart_window.h"

extern "C" kinetra::View* kinetra_new_speed_chart_view(kinetra::TfSpeeds& form,
                                                       const kinetra::TfGases& gases,
                                                       const kinetra::MoleculeMotion& motion,
                                                       std::function<bool()> moving,
                                                       kinetra::Dispatcher& dispatcher) {
    return new kinetra::SpeedChartView(form, gases, motion, std::move(moving), dispatcher);
}
