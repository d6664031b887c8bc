// The windows of the View menu, one line each: a new window is its class and one line here.
#include "view_menu_windows.h"

#include "diagram_menu_window.h"
#include "large_readouts_menu_window.h"
#include "measurements_menu_window.h"
#include "speeds_menu_window.h"

namespace kinetra {

std::vector<std::unique_ptr<ViewMenuWindow>> ViewMenuWindows() {
    std::vector<std::unique_ptr<ViewMenuWindow>> windows;
    windows.push_back(std::make_unique<DiagramMenuWindow>());
    windows.push_back(std::make_unique<MeasurementsMenuWindow>());
    windows.push_back(std::make_unique<LargeReadoutsMenuWindow>());
    windows.push_back(std::make_unique<SpeedsMenuWindow>());
    return windows;
}

}  // namespace kinetra
