// The program: its command line, the toolkit, both windows and the event loop.
#include <QApplication>

#include <memory>

#include "app_view.h"
#include "command_line.h"
#include "error_box.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "toolkit_start.h"
#include "translation.h"
#include "view_zoom.h"

// Exit codes: 0 after the loop (or the error box's Abort), after --help and after --version;
// 1 when the program cannot start (no desktop, or an error before the windows exist);
// 2 for a mistake on the command line.
int main(int argc, char* argv[]) {
    const kinetra::CommandLine commandLine =
        kinetra::ParseCommandLine(kinetra::ArgumentList(argc, argv));
    if (commandLine.request != kinetra::CommandLine::Request::Run) {
        return kinetra::FinishRequest(commandLine);
    }

    const kinetra::Toolkit toolkit(commandLine.qtArguments);
    // The language of the texts, for as long as the windows show them.
    const kinetra::Translations translations(commandLine.language);
    kinetra::Application app;
    std::unique_ptr<kinetra::AppView> view;  // declared after app: the views go first
    const kinetra::Guarded started = kinetra::RunGuarded(nullptr, [&] {
        kinetra::PrepareToolkit();
        // A style named on the command line takes the place of the pinned one.
        if (!commandLine.style.isEmpty()) kinetra::UseStyle(commandLine.style);
        if (commandLine.styleSheet) qApp->setStyleSheet(*commandLine.styleSheet);
        kinetra::CreateWindows(app);
        view = std::make_unique<kinetra::AppView>(app, *kinetra::fGases, *kinetra::fHelp);
        // Every start fits the screen anew, unless a size was asked for.
        view->WindowZoom().Start(commandLine.zoomPercent);
    });
    // Before the loop runs there is nothing to return to: the box, then the end.
    if (started != kinetra::Guarded::Done) return 1;
    kinetra::RunGuarded(&view->MainWindow(), [&view] { view->Run(); });
    return 0;
}
