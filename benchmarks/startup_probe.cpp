// The program's own start, ending at the main window's first paint.
#include <QApplication>

#include "app_view.h"
#include "first_paint.h"
#include "main_window.h"
#include "program.h"

int main(int argc, char* argv[]) {
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication toolkit(toolkitArgc, argv);
    kinetra::PrepareToolkit();
    // Fitted to the screen, as every start without a zoom asked for.
    const kinetra::Program program;
    new QuitAtFirstPaint(&program.View().MainWindow());
    program.Run();
    return 0;
}
