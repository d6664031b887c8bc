// Putting the large read-outs' window together.
#include "large_readouts_menu_window.h"

#include "large_readouts_window.h"

namespace kinetra {

std::unique_ptr<View> LargeReadoutsMenuWindow::BuildView(const WindowContext& context) {
    return std::make_unique<LargeReadoutsView>(TheForm(), context.gases, context.dispatcher);
}

}  // namespace kinetra
