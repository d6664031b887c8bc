// The large read-outs' window as the program puts it together: its view, built at its first
// showing, reading the main window.
#pragma once

#include "large_readouts.h"
#include "view_menu_window.h"

namespace kinetra {

class LargeReadoutsMenuWindow final : public ViewMenuWindowOf<TfLargeReadouts> {
public:
    std::unique_ptr<View> BuildView(const WindowContext& context) override;
};

}  // namespace kinetra
