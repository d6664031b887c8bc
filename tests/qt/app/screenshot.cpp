// Saves a picture of the main window as the program opens it (used by scripts/screenshot).
// With a second path it also opens Help › Help and Help › About and saves the whole screen.
// "--language CODE" first shows the windows in that language instead of English.
#include <cstdio>

#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    if (argc - first < 1) {
        std::fprintf(stderr, "usage: %s [--language CODE] <main-window.png> [<screen.png>]\n",
                     argv[0]);
        return 2;
    }
    const QString windowPath = QString::fromLocal8Bit(argv[first]);
    const QString screenPath =
        argc > first + 1 ? QString::fromLocal8Bit(argv[first + 1]) : QString();

    // The program's own start: fitted to the screen, the help window kept inside it.
    ScreenshotProgram program(argv, language);
    AppView& view = program.view();

    program.after(1000, [&] {
        program.saved = SaveWidget(view.MainWindow(), windowPath);
        if (screenPath.isEmpty()) {
            program.exit();
            return;
        }
        view.Dispatch([] { fGases->mHelpHelp.Click(); });
        view.Dispatch([] { fGases->mHelpAbout.Click(); });
        program.after(1000, [&] {
            program.saved = program.saved && SaveScreen(screenPath);
            program.exit();
        });
    });
    return program.run(QStringLiteral("could not save the pictures"));
}
