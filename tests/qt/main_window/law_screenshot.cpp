// Saves a picture of the main window in one law mode after one slider step, to look at the
// layout and texts of each mode under a real display (not a test; run under Xvfb by hand).
#include <cstdio>
#include <cstring>

#include "screenshot_program.h"

using namespace kinetra;

namespace {

// The law's radio button and the slider step a pupil would try first in that mode.
bool ChooseLawAndStep(const char* law) {
    TfGases& g = *fGases;
    const auto pageUp = [](TrackBar& bar) { bar.SetPosition(bar.Position() + bar.PageSize); };
    if (!std::strcmp(law, "rbBoyle")) {
        g.rbBoyle.SetChecked(true);
        pageUp(g.tbVolume);
    } else if (!std::strcmp(law, "rbAmontons")) {
        g.rbAmontons.SetChecked(true);
        pageUp(g.tbPressure);
    } else if (!std::strcmp(law, "rbCharles")) {
        g.rbCharles.SetChecked(true);
        pageUp(g.tbVolume);
    } else if (!std::strcmp(law, "rbAvogadro")) {
        g.rbAvogadro.SetChecked(true);
        pageUp(g.tbVolume);
    } else if (!std::strcmp(law, "rbIdeal")) {
        g.cbResult.UserPick(0);  // "Volume"
        pageUp(g.tbTemperature);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: %s rbBoyle|rbAmontons|rbCharles|rbAvogadro|rbIdeal <out.png>\n",
                     argv[0]);
        return 2;
    }
    const char* law = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);

    ScreenshotProgram program(argv);
    bool known = true;
    program.view().Dispatch([&] { known = ChooseLawAndStep(law); });
    program.after(1000, [&] {
        program.saved = known && SaveWidget(program.mainWindow(), path);
        program.exit();
    });
    return program.run(QStringLiteral("no picture for %1").arg(QString::fromLocal8Bit(law)));
}
