// An entry of the main window's View menu that opens one of the other windows.
#pragma once

#include <string>

#include "control.h"

namespace kinetra {

class Form;
class TfGases;

// Chosen, it closes its window when that is in front, and otherwise shows it. It joins the end of the main window's View menu as it is made,
// so that the menu lists the windows in the order they were created, and leaves it as it goes.
class ViewMenuEntry : public MenuItem {
public:
    // shortCut is the entry's key, as MenuItem::ShortCut; empty for none.
    ViewMenuEntry(TfGases& main, Form& window, std::string name, std::string caption,
                  std::string shortCut);
    ~ViewMenuEntry();
    ViewMenuEntry(const ViewMenuEntry&) = delete;
    ViewMenuEntry& operator=(const ViewMenuEntry&) = delete;

private:
    TfGases& main_;
};

}  // namespace kinetra
