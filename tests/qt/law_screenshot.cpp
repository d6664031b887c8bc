// Saves a picture of the main window in one law mode after one slider step, to look at the
// layout and texts of each mode under a real display (not a test; run under Xvfb by hand).
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "app_view.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"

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

    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    PrepareToolkit();
    Application app;
    CreateWindows(app);
    AppView view(app, *fGases, *fHelp);

    bool known = true, saved = false;
    view.Dispatch([&] { known = ChooseLawAndStep(law); });
    // The window manager and the first paints get a moment before the picture is taken.
    QTimer::singleShot(1000, &view.MainWindow(), [&] {
        saved = known && view.MainWindow().grab().save(path, "PNG");
        view.Dispatch([] { fGases->mFileExit.Click(); });
    });
    view.Run();
    if (!saved) std::fprintf(stderr, "%s: no picture for %s\n", argv[0], law);
    return saved ? 0 : 1;
}
