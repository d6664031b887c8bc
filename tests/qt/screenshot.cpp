// Saves a picture of the main window as the program opens it (used by scripts/screenshot).
// With a second path it also opens Help › Help and Help › About and saves the whole screen.
// "--language CODE" first shows the windows in that language instead of English.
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
#include "translation.h"
#include "view_zoom.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    std::optional<QString> language = QStringLiteral("en");
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--language") == 0) {
        language = QString::fromLocal8Bit(argv[2]);
        first = 3;
    }
    if (argc - first < 1) {
        std::fprintf(stderr, "usage: %s [--language CODE] <main-window.png> [<screen.png>]\n",
                     argv[0]);
        return 2;
    }
    const QString windowPath = QString::fromLocal8Bit(argv[first]);
    const QString screenPath =
        argc > first + 1 ? QString::fromLocal8Bit(argv[first + 1]) : QString();

    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    PrepareToolkit();
    const Translations translations(language);
    Application app;
    CreateWindows(app);
    AppView view(app, *fGases, *fHelp);
    // The program's own start: fitted to the screen, the help window kept inside it.
    view.WindowZoom().Start(std::nullopt);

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
