// The speed chart window as the program puts it together: its view, with the chart, from the
// diagram library, loaded at the window's first showing, reading the main window's molecules.
#pragma once

#include "speeds.h"
#include "view_menu_window.h"

namespace kinetra {

class SpeedsMenuWindow final : public ViewMenuWindowOf<TfSpeeds> {
public:
    std::unique_ptr<View> BuildView(const WindowContext& context) override;
};

}  // namespace kinetra
