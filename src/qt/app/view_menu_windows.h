// The windows that the main window's View menu opens: the one list of them.
#pragma once

#include <memory>
#include <vector>

#include "view_menu_window.h"

namespace kinetra {

// The windows in the order of the View menu, which is also the order of their updates.
std::vector<std::unique_ptr<ViewMenuWindow>> ViewMenuWindows();

}  // namespace kinetra
