// Putting the diagram window together: its view from the library that is loaded for it.
#include "diagram_menu_window.h"

#include "diagram_library.h"
#include "measurements.h"

namespace kinetra {

std::unique_ptr<View> DiagramMenuWindow::BuildView(const WindowContext& context) {
    return NewDiagramWindowView(TheForm(), context.gases, context.FormOf<TfMeasurements>(),
                                context.dispatcher);
}

}  // namespace kinetra
