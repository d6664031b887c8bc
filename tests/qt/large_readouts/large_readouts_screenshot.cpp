// Saves a picture of the whole screen with the main window and the large read-outs beside it,
// as a classroom projector shows them (not a test; run under Xvfb with a screen of the
// projector's size). "--language CODE" first shows the windows in that language; "--marks"
// after it leaves a value out of range and one awaiting Calculate.
#include <cstdio>
#include <cstring>

#include "large_readouts.h"
#include "large_readouts_window.h"
#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    bool marks = false;
    if (argc - first > 1 && std::strcmp(argv[first], "--marks") == 0) {
        marks = true;
        ++first;
    }
    if (argc - first != 1) {
        std::fprintf(stderr, "usage: %s [--language CODE] [--marks] <screen.png>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[first]);
    ScreenshotProgram program(argv, language);
    AppView& view = program.view();
    TfGases& g = *fGases;
    view.Dispatch([&g] { g.Show(); });
    TfLargeReadouts& form = view.FormOf<TfLargeReadouts>();
    view.Dispatch([&g, &form, marks] {
        g.rbBoyle.SetChecked(true);
        g.tbVolume.SetPosition(300);
        if (marks) {
            // The volume at 0.28 atm and 700 °C lies beyond its slider; then a move of the
            // pressure leaves the volume awaiting the next Calculate.
            g.rbIdeal.SetChecked(true);
            g.cbResult.UserPick(0);
            g.tbPressure.SetPosition(28);
            g.tbTemperature.SetPosition(700);
            g.btCalc.Click();
            g.tbPressure.SetPosition(40);
        }
        form.mViewLargeReadouts.Click();
    });
    // The room beside the main window, or below it where that leaves more, as a teacher
    // would place it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect main = view.MainWindow().frameGeometry();
    QWidget& large = view.ViewOf<LargeReadoutsView>();
    const QRect beside(main.right() + 12, screen.top() + 40, screen.right() - main.right() - 24,
                       screen.height() - 80);
    const QRect below(screen.left() + 12, main.bottom() + 12, screen.width() - 24,
                      screen.bottom() - main.bottom() - 24);
    large.setGeometry(beside.width() * beside.height() >= below.width() * below.height() ? beside
                                                                                         : below);
    program.after(1000, [&] {
        program.saved = SaveScreen(path);
        program.exit();
    });
    return program.run(QStringLiteral("the picture could not be saved"));
}
