// Putting the speed chart window together: its view from the library, the molecules from the
// main window's view, which tells it when they start or stop moving.
#include "speeds_menu_window.h"

#include <QPointer>

#include "diagram_library.h"
#include "main_window.h"
#include "molecule_animation.h"

namespace kinetra {

std::unique_ptr<View> SpeedsMenuWindow::BuildView(const WindowContext& context) {
    MoleculeAnimation& animation = dynamic_cast<MainWindowView&>(context.mainWindow).Animation();
    std::unique_ptr<View> view =
        NewSpeedChartView(TheForm(), context.gases, animation.Motion(),
                          [&animation] { return animation.Moving(); }, context.dispatcher);
    // Motion turned on or off is no action of the logic: the chart hears of it here. The
    // window may go before the main window's view.
    QPointer<QWidget> window = view->Window();
    View* chart = view.get();
    animation.SetChanged([window, chart] {
        if (window) chart->Sync();
    });
    return view;
}

}  // namespace kinetra
