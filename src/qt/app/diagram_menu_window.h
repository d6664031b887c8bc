// The diagram window as the program puts it together: its view, with the chart, from the
// diagram library, loaded at the window's first showing.
#pragma once

#include "diagram.h"
#include "view_menu_window.h"

namespace kinetra {

class DiagramMenuWindow final : public ViewMenuWindowOf<TfDiagram> {
public:
    // The diagram shows the measurements window's recorded rows.
    std::unique_ptr<View> BuildView(const WindowContext& context) override;
};

}  // namespace kinetra
