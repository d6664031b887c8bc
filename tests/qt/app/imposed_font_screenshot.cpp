// Saves pictures of the windows with a font that the desktop imposes, as a platform theme
// does: the application's font set to another face once the toolkit is prepared, before the
// windows are built ("before"), or from the event loop once they are ("after"), or both.
// Opens the help, the About notice, the measurements and the diagram too. Not a test: run
// under Xvfb by hand.
#include <QAction>
#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    if (argc - first < 5) {
        std::fprintf(stderr,
                     "usage: %s [--language CODE] <family> <points> before|after|both "
                     "<main-window.png> <screen.png>\n",
                     argv[0]);
        return 2;
    }
    const QString family = QString::fromLocal8Bit(argv[first]);
    const int points = std::atoi(argv[first + 1]);
    const QString when = QString::fromLocal8Bit(argv[first + 2]);
    const QString windowPath = QString::fromLocal8Bit(argv[first + 3]);
    const QString screenPath = QString::fromLocal8Bit(argv[first + 4]);
    const auto impose = [&] { QApplication::setFont(QFont(family, points)); };

    ScreenshotProgram program(argv, language, StartOptions::AsLaidOut(), [&] {
        if (when != QLatin1String("after")) impose();
    });
    AppView& view = program.view();
    if (when != QLatin1String("before")) program.after(0, impose);

    program.after(1000, [&] {
        program.saved = SaveWidget(view.MainWindow(), windowPath);
        view.Dispatch([] {
            fGases->mHelpHelp.Click();
            fGases->mHelpAbout.Click();
        });
        for (const char* name : {"mViewMeasurements", "mViewDiagram"}) {
            if (auto* a = view.MainWindow().findChild<QAction*>(QString::fromLatin1(name))) {
                a->trigger();
            }
        }
        program.after(1500, [&] {
            program.saved = program.saved && SaveScreen(screenPath);
            program.exit();
        });
    });
    return program.run(QStringLiteral("could not save the pictures"));
}
