// Saves a picture of the whole screen with the main window as the program starts it: fitted
// to the screen, at a zoom in percent, or full screen; with "help" after the mode, the help
// window and the About notice open too. Not a test: run under Xvfb by hand to look at them.
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

#include "app_view.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "view_zoom.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <screen.png> fit|full|<percent> [help]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const bool full = !std::strcmp(argv[2], "full");
    std::optional<int> percent;
    if (std::strcmp(argv[2], "fit") && !full) percent = std::atoi(argv[2]);
    const bool help = argc > 3 && !std::strcmp(argv[3], "help");

    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    PrepareToolkit();
    Application app;
    CreateWindows(app);
    AppView view(app, *fGases, *fHelp);
    view.WindowZoom().Start(percent);

    bool saved = false;
    QTimer::singleShot(500, &view.MainWindow(), [&] {
        if (full) view.WindowZoom().SetFullScreen(true);
        if (help) {
            view.Dispatch([] { fGases->mHelpHelp.Click(); });
            view.Dispatch([] { fGases->mHelpAbout.Click(); });
        }
        // The window system and the first paints get a moment before the picture is taken.
        QTimer::singleShot(1000, &view.MainWindow(), [&] {
            saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG");
            std::printf("zoom %d %%, main window %dx%d at %d,%d\n",
                        view.WindowZoom().Current().Percent(), view.MainWindow().width(),
                        view.MainWindow().height(), view.MainWindow().x(), view.MainWindow().y());
            view.Dispatch([] { fGases->mFileExit.Click(); });
        });
    });
    view.Run();
    return saved ? 0 : 1;
}
