// Saves a picture of the main window as the program opens it (used by scripts/screenshot).
// With a second path it also opens Help › Help and Help › About and saves the whole screen.
#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app_view.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <main-window.png> [<screen.png>]\n", argv[0]);
        return 2;
    }
    const QString windowPath = QString::fromLocal8Bit(argv[1]);
    const QString screenPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    PrepareToolkit();
    Application app;
    CreateWindows(app);
    AppView view(app, *fGases, *fHelp);

    bool saved = false;
    // The window manager and the first paints get a moment before the picture is taken.
    QTimer::singleShot(1000, &view.MainWindow(), [&] {
        saved = view.MainWindow().grab().save(windowPath, "PNG");
        if (screenPath.isEmpty()) {
            view.Dispatch([] { fGases->mFileExit.Click(); });
            return;
        }
        view.Dispatch([] { fGases->mHelpHelp.Click(); });
        view.Dispatch([] { fGases->mHelpAbout.Click(); });
        QTimer::singleShot(1000, &view.MainWindow(), [&] {
            saved = saved && QGuiApplication::primaryScreen()->grabWindow(0).save(screenPath, "PNG");
            view.Dispatch([] { fGases->mFileExit.Click(); });
        });
    });
    view.Run();
    if (!saved) std::fprintf(stderr, "%s: could not save the pictures\n", argv[0]);
    return saved ? 0 : 1;
}
