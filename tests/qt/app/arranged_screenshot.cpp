// Saves a picture of the whole screen with the main window, the diagram and the measurements
// window open and arranged by View › Arrange Windows, three rows recorded under Boyle's law;
// with "all" after the path, every window of the View menu. "--language CODE" first takes it
// in that language. Not a test: run under Xvfb by hand, with a window manager or without.
#include <cstdio>
#include <cstring>

#include <QAction>

#include "measurements.h"
#include "screenshot_program.h"
#include "view_zoom.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--language CODE] <screen.png> [all]\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[first]);
    const bool all = argc > first + 1 && !std::strcmp(argv[first + 1], "all");

    ScreenshotProgram program(argv, language);
    AppView& view = program.view();
    QWidget& main = program.mainWindow();
    const auto trigger = [&main](const std::string& name) {
        if (auto* action = main.findChild<QAction*>(QString::fromStdString(name))) action->trigger();
    };

    TfMeasurements& m = view.FormOf<TfMeasurements>();
    program.after(500, [&] {
        view.Dispatch([&m] {
            fGases->rbBoyle.SetChecked(true);
            for (int position : {150, 300, 450, 600}) {
                fGases->tbVolume.SetPosition(position);
                m.btRecordClick();
            }
        });
        for (const MenuItem* item : fGases->mView.Items) {
            if (all || item->Name == "mViewDiagram" || item->Name == "mViewMeasurements") {
                trigger(item->Name);
            }
        }
        program.after(500, [&] {
            trigger("mViewArrangeWindows");
            program.after(1000, [&] {
                program.saved = SaveScreen(path);
                std::printf("zoom %d %%\n", view.WindowZoom().Current().Percent());
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (!w->isVisible() || w->windowType() != Qt::Window) continue;
                    const QRect r = w->frameGeometry();
                    std::printf("%s %dx%d at %d,%d\n", qPrintable(w->objectName()), r.width(),
                                r.height(), r.x(), r.y());
                }
                // The rows were only for the picture: the end asks nothing about them.
                m.OnAskSave = [] { return SaveAnswer::Discard; };
                program.exit();
            });
        });
    });
    return program.run(QStringLiteral("could not save the picture"));
}
