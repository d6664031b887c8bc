// Saves pictures of the diagram window for one law with a few recorded measurements, and of
// the measurements window, to look at under a real display (not a test; run under Xvfb).
// "--language CODE" first shows the windows in that language instead of English; "--zoom
// PERCENT" after it shows them at that zoom; "--form INDEX" after that draws the diagram in the
// law's form of that index.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "diagram.h"
#include "diagram_window.h"
#include "measurements.h"
#include "measurements_window.h"
#include "screenshot_program.h"
#include "view_zoom.h"

using namespace kinetra;

namespace {

// The slider a pupil would move under the law and the positions where they record.
bool RecordSeries(const char* law, TfDiagram& d, TfMeasurements& m) {
    TfGases& g = *fGases;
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
    d.mViewDiagram.Click();
    m.mViewMeasurements.Click();
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    int percent = 100;
    if (argc - first > 2 && std::strcmp(argv[first], "--zoom") == 0) {
        percent = std::atoi(argv[first + 1]);
        first += 2;
    }
    int form = 0;
    if (argc - first > 2 && std::strcmp(argv[first], "--form") == 0) {
        form = std::atoi(argv[first + 1]);
        first += 2;
    }
    if (argc - first < 2) {
        std::fprintf(stderr,
                     "usage: %s [--language CODE] [--zoom PERCENT] [--form INDEX] rbBoyle|rbAmontons|rbCharles|rbAvogadro|"
                     "rbIdeal|outside <diagram.png> [<measurements.png>]\n",
                     argv[0]);
        return 2;
    }
    const char* law = argv[first];
    const QString diagramPath = QString::fromLocal8Bit(argv[first + 1]);
    const QString tablePath = argc > first + 2 ? QString::fromLocal8Bit(argv[first + 2]) : QString();

    ScreenshotProgram program(argv, language);
    AppView& view = program.view();
    view.WindowZoom().Set(Zoom(percent));
    bool known = true;
    TfMeasurements& measurements = view.FormOf<TfMeasurements>();
    TfDiagram& diagram = view.FormOf<TfDiagram>();
    view.Dispatch([&] {
        known = RecordSeries(law, diagram, measurements);
        diagram.ChooseForm(SelectedLaw(*fGases), std::size_t(form));
    });
    program.after(1000, [&] {
        program.saved = known && SaveWidget(view.ViewOf<DiagramWindowView>(), diagramPath);
        if (!tablePath.isEmpty()) {
            program.saved =
                program.saved && SaveWidget(view.ViewOf<MeasurementsWindowView>(), tablePath);
        }
        // The pictures are all that is kept: the rows go without a question.
        view.Dispatch([&measurements] {
            measurements.Table.Clear();
            fGases->mFileExit.Click();
        });
    });
    return program.run(QStringLiteral("no pictures for %1").arg(QString::fromLocal8Bit(law)));
}
