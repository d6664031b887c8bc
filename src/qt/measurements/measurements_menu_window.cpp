// Putting the measurements window together: Record at the start, the view when it is needed.
#include "measurements_menu_window.h"

#include <QAction>

#include "measurements_start.h"
#include "measurements_window.h"

namespace kinetra {

void MeasurementsMenuWindow::Start(const WindowContext& context) {
    TfMeasurements& form = TheForm();
    form.Texts = ShownTexts(context.gases);
    record_ = AddRecordKey(form, context.mainWindow, context.gases, context.dispatcher);
}

std::unique_ptr<View> MeasurementsMenuWindow::BuildView(const WindowContext& context) {
    return std::make_unique<MeasurementsWindowView>(TheForm(), context.gases,
                                                    context.mainWindow, *record_,
                                                    context.dispatcher);
}

bool MeasurementsMenuWindow::NeededHidden() const { return !TheForm().Table.Rows().empty(); }

}  // namespace kinetra
