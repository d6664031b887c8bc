// Saves a picture of the main window after a refused change, with the note beside the
// slider (an impossible state, or a volume beyond its slider under Boyle's law), or a refused
// Record beside the read-outs awaiting Calculate; of the read-outs after a Calculate that widens two of them, or holding their
// longest texts; or of the error box after a failed change (not a test; run under Xvfb by
// hand).
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "longest_readouts.h"
#include "measurements.h"
#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    const char* kinds[] = {"refused", "beyond", "record", "calculated", "readouts", "error"};
    const bool known = argc == first + 2 && std::any_of(std::begin(kinds), std::end(kinds),
                                                        [&](const char* k) {
                                                            return !std::strcmp(argv[first], k);
                                                        });
    if (!known) {
        std::fprintf(stderr,
                     "usage: %s [--language CODE] refused|beyond|record|calculated|readouts|"
                     "error <out.png>\n",
                     argv[0]);
        return 2;
    }
    const std::string what = argv[first];
    const QString path = QString::fromLocal8Bit(argv[first + 1]);

    ScreenshotProgram program(argv, language);
    AppView& view = program.view();
    TfGases& g = *fGases;
    QWidget& window = view.MainWindow();
    auto* volume = window.findChild<QSlider*>(QStringLiteral("tbVolume"));

    program.after(1000, [&] {
        if (what == "refused") {
            // Avogadro's law at 76 K, the volume pushed to its end: 3.57 mol of 6.8 and 6.
            view.Dispatch([&g] {
                g.cbResult.UserPick(3);
                g.tbTemperature.SetPosition(-197);
                g.rbAvogadro.SetChecked(true);
            });
            view.Dispatch([&g] { g.tbVolume.SetPosition(800); }, volume);
        } else if (what == "beyond") {
            // Boyle's law at 702 °C, the pressure to its lower end: 285.8 L would not fit.
            view.Dispatch([&g] {
                g.cbResult.UserPick(0);
                g.tbTemperature.SetPosition(702);
                g.rbBoyle.SetChecked(true);
            });
            view.Dispatch([&g] { g.tbPressure.SetPosition(28); },
                          window.findChild<QSlider*>(QStringLiteral("tbPressure")));
        } else if (what == "record") {
            // The pressure awaiting Calculate after the volume slider's end, then Record.
            view.Dispatch([&g] {
                g.cbResult.UserPick(1);
                g.tbVolume.SetPosition(800);
            });
            view.Dispatch([&view] { view.FormOf<TfMeasurements>().btRecordClick(); });
        } else if (what == "calculated") {
            // The pressure at 10 L with the other sliders at their ends: 2894.341 kPa.
            view.Dispatch([&g] {
                g.cbResult.UserPick(1);
                g.tbVolume.SetPosition(100);
                g.tbTemperature.SetPosition(702);
                g.tbGas1.SetPosition(200);
                g.tbGas2.SetPosition(157);
                g.btCalc.Click();
            });
        } else if (what == "readouts") {
            view.Dispatch([&g] {
                for (const LongestReadout& r : kLongestReadouts) {
                    for (Control* c : g.Controls()) {
                        if (c->Name == r.edit) static_cast<Edit*>(c)->Text = r.text;
                    }
                }
            });
        } else {
            // A step whose pressure cannot be rounded for the read-outs.
            program.after(500, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box) {
                    program.saved = box->screen()->grabWindow(0).save(path, "PNG");
                    box->button(QMessageBox::Ok)->click();
                }
            });
            view.Dispatch([&g] {
                g.cbResult.UserPick(1);
                GasState s = g.State();
                s.Pressure = 1e300;
                g.SetState(s);
            });
            view.Dispatch([&g] { g.tbVolume.SetPosition(274); }, volume);
        }
        program.after(300, [&] {
            // The notes as they stand on the pupil's screen, the window fitted to it.
            if (what == "beyond" || what == "record") {
                program.saved = SaveScreen(path);
            } else if (what != "error") {
                program.saved = SaveWidget(window, path);
            }
            program.exit();
        });
    });
    return program.run(QStringLiteral("no picture"));
}
