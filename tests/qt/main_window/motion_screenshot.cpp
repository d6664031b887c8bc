// Saves a picture of the main window with the molecules moving, after three seconds of motion
// at a temperature in °C, the pressure calculated by the ideal gas law, and with a second path
// one of the speed chart (not a test; run under Xvfb by hand).
#include <QAction>

#include <cstdio>
#include <cstdlib>

#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <celsius> <out.png> [speeds.png]\n", argv[0]);
        return 2;
    }
    const int celsius = std::atoi(argv[1]);
    const QString path = QString::fromLocal8Bit(argv[2]);

    ScreenshotProgram program(argv);
    program.view().Dispatch([celsius] {
        fGases->cbResult.UserPick(1);  // "Pressure"
        fGases->tbTemperature.SetPosition(celsius);
        fGases->btCalc.Click();
    });
    auto* moving = program.mainWindow().findChild<QAction*>(QStringLiteral("mViewMovingMolecules"));
    program.after(200, [moving] { if (moving) moving->trigger(); });
    auto* speeds = program.mainWindow().findChild<QAction*>(QStringLiteral("mViewMoleculeSpeeds"));
    if (argc == 4 && speeds) program.after(300, [speeds] { speeds->trigger(); });
    program.after(3200, [&] {
        program.saved = moving && SaveWidget(program.mainWindow(), path);
        if (argc == 4) {
            QWidget* chart = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("fSpeeds")) chart = w;
            }
            program.saved = program.saved && chart &&
                            SaveWidget(*chart, QString::fromLocal8Bit(argv[3]));
        }
        program.exit();
    });
    return program.run(QStringLiteral("no picture of the moving molecules"));
}
