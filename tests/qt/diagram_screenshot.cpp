// Saves pictures of the diagram window for one law with a few recorded measurements, and of
// the measurements window, to look at under a real display (not a test; run under Xvfb).
// "--language CODE" first shows the windows in that language instead of English.
#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "app_view.h"
#include "diagram.h"
#include "diagram_window.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "measurements.h"
#include "measurements_window.h"
#include "translation.h"

using namespace kinetra;

namespace {

// The slider a pupil would move under the law and the positions where they record.
bool RecordSeries(const char* law) {
    TfGases& g = *fGases;
    TfMeasurements& m = *fMeasurements;
    auto series = [&m](TrackBar& bar, std::vector<int> positions) {
        for (int p : positions) {
            bar.SetPosition(p);
            m.btRecordClick();
        }
    };
    if (!std::strcmp(law, "rbBoyle")) {
        g.rbBoyle.SetChecked(true);
        series(g.tbVolume, {150, 600, 450, 300, 224});
    } else if (!std::strcmp(law, "rbAmontons")) {
        g.rbAmontons.SetChecked(true);
        series(g.tbTemperature, {-150, 300, 200, 100, 0});
    } else if (!std::strcmp(law, "rbCharles")) {
        g.rbCharles.SetChecked(true);
        series(g.tbTemperature, {-100, 500, 300, 150, 0});
    } else if (!std::strcmp(law, "rbAvogadro")) {
        g.rbAvogadro.SetChecked(true);
        series(g.tbGas1, {50, 170, 130, 90});
    } else if (!std::strcmp(law, "rbIdeal") || !std::strcmp(law, "outside")) {
        // Calculate the pressure at several volumes: the points lie on the isotherm.
        g.cbResult.UserPick(1);
        for (int v : {150, 300, 450, 600}) {
            g.tbVolume.SetPosition(v);
            g.btCalc.Click();
            m.btRecordClick();
        }
        if (!std::strcmp(law, "outside")) {
            // The volume at 0.28 atm and 700 °C lies far beyond the volume slider.
            g.cbResult.UserPick(0);
            g.tbPressure.SetPosition(28);
            g.tbTemperature.SetPosition(700);
            g.btCalc.Click();
        }
    } else {
        return false;
    }
    fGases->mViewDiagram.Click();
    fGases->mViewMeasurements.Click();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::optional<QString> language = QStringLiteral("en");
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--language") == 0) {
        language = QString::fromLocal8Bit(argv[2]);
        first = 3;
    }
    if (argc - first < 2) {
        std::fprintf(stderr,
                     "usage: %s [--language CODE] rbBoyle|rbAmontons|rbCharles|rbAvogadro|"
                     "rbIdeal|outside <diagram.png> [<measurements.png>]\n",
                     argv[0]);
        return 2;
    }
    const char* law = argv[first];
    const QString diagramPath = QString::fromLocal8Bit(argv[first + 1]);
    const QString tablePath = argc > first + 2 ? QString::fromLocal8Bit(argv[first + 2]) : QString();

    int toolkitArgc = 1;
    QApplication toolkit(toolkitArgc, argv);
    PrepareToolkit();
    const Translations translations(language);
    Application app;
    CreateWindows(app);
    AppView view(app, *fGases, *fHelp);

    bool known = true, saved = false;
    view.Dispatch([&] { known = RecordSeries(law); });
    QTimer::singleShot(1000, &view.MainWindow(), [&] {
        saved = known && view.ViewOf<DiagramWindowView>().grab().save(diagramPath, "PNG");
        if (!tablePath.isEmpty()) {
            saved = saved && view.ViewOf<MeasurementsWindowView>().grab().save(tablePath, "PNG");
        }
        // The pictures are all that is kept: the rows go without a question.
        view.Dispatch([] {
            fMeasurements->btClearClick();
            fGases->mFileExit.Click();
        });
    });
    view.Run();
    if (!saved) std::fprintf(stderr, "%s: no pictures for %s\n", argv[0], law);
    return saved ? 0 : 1;
}
