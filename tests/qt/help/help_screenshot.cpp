// Saves a picture of each page of the help window, as Help › Help and Help › Keyboard
// Shortcuts open it: <prefix>-1.png for the first page, and so on.
// "--language CODE" first shows the windows in that language instead of English.
#include <QTabBar>

#include "help_window.h"
#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    if (argc - first != 1) {
        std::fprintf(stderr, "usage: %s [--language CODE] <prefix>\n", argv[0]);
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[first]);
    ScreenshotProgram program(argv, language);
    AppView& view = program.view();
    program.after(500, [&] {
        view.Dispatch([] { fGases->mHelpKeys.Click(); });
        HelpWindowView& help = view.HelpWindow();
        auto* tabs = help.findChild<QTabBar*>(QStringLiteral("tbHelpPages"));
        program.saved = true;
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            program.saved = program.saved &&
                            SaveWidget(help, QStringLiteral("%1-%2.png").arg(prefix).arg(page + 1));
        }
        program.exit();
    });
    return program.run(QStringLiteral("the help window's pictures could not be saved"));
}
