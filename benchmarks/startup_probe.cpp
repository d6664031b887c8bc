// The program's own start, step for step, ending at the main window's first paint.
#include <QApplication>

#include <optional>

#include "app_view.h"
#include "first_paint.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "view_zoom.h"

int main(int argc, char* argv[]) {
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication toolkit(toolkitArgc, argv);
    kinetra::PrepareToolkit();
    kinetra::Application app;
    kinetra::CreateWindows(app);
    kinetra::AppView view(app, *kinetra::fGases, *kinetra::fHelp);
    // The fit to the screen, which keeps actual size where the window fits.
    view.WindowZoom().Start(std::nullopt);
    new QuitAtFirstPaint(&view.MainWindow());
    view.Run();
    return 0;
}
