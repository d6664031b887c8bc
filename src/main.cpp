// The program: the toolkit, both windows, the event loop; the exit code is always 0.
#include <QApplication>
#include <QMessageBox>

#include <exception>

#include "app_view.h"
#include "form.h"
#include "gases.h"
#include "help.h"

int main(int argc, char* argv[]) {
    // Qt is given the program's name only (the error box's title), none of its arguments.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication toolkit(toolkitArgc, argv);
    kinetra::PrepareToolkit();
    kinetra::Application app;
    try {
        kinetra::CreateWindows(app);
    } catch (const std::exception& e) {
        // Before the windows exist there is no loop to return to: the box, then the end.
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                              QString::fromUtf8(e.what()));
        return 0;
    }
    kinetra::AppView view(app, *kinetra::fGases, *kinetra::fHelp);
    view.Run();
    return 0;
}
