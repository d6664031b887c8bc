// Saves a picture of the whole screen with the main window as the program starts it: fitted
// to the screen, at a zoom in percent, or full screen; with "help" after the mode, the help
// window and the About notice open too. Not a test: run under Xvfb by hand to look at them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "screenshot_program.h"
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

    ScreenshotProgram program(argv, std::nullopt, StartOptions::AtZoom(percent));
    AppView& view = program.view();

    program.after(500, [&] {
        if (full) view.WindowZoom().SetFullScreen(true);
        if (help) {
            view.Dispatch([] { fGases->mHelpHelp.Click(); });
            view.Dispatch([] { fGases->mHelpAbout.Click(); });
        }
        program.after(1000, [&] {
            program.saved = SaveScreen(path);
            std::printf("zoom %d %%, main window %dx%d at %d,%d\n",
                        view.WindowZoom().Current().Percent(), view.MainWindow().width(),
                        view.MainWindow().height(), view.MainWindow().x(), view.MainWindow().y());
            program.exit();
        });
    });
    return program.run(QStringLiteral("could not save the picture"));
}
