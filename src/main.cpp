// The program: its command line, the toolkit, both windows and the event loop.
#include <QApplication>

#include <memory>

#include "app_view.h"
#include "command_line.h"
#include "error_box.h"
#include "main_window.h"
#include "program.h"
#include "toolkit_start.h"
#include "translation.h"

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
    std::unique_ptr<kinetra::Program> program;
    const kinetra::Guarded started = kinetra::RunGuarded(nullptr, [&] {
        kinetra::PrepareToolkit();
        // A style named on the command line takes the place of the pinned one.
        if (!commandLine.style.isEmpty()) kinetra::UseStyle(commandLine.style);
        if (commandLine.styleSheet) qApp->setStyleSheet(*commandLine.styleSheet);
        // Every start fits the screen anew, unless a size was asked for.
        program = std::make_unique<kinetra::Program>(
            kinetra::StartOptions::AtZoom(commandLine.zoomPercent));
    });
    // Before the loop runs there is nothing to return to: the box, then the end.
    if (started != kinetra::Guarded::Done) return 1;
    kinetra::RunGuarded(&program->View().MainWindow(), [&program] { program->Run(); });
    return 0;
}
