// Saves a picture of the main window after a refused change, with the note beside the
// slider; of the read-outs after a Calculate that widens two of them, or holding their
// longest texts; or of the error box after a failed change (not a test; run under Xvfb by
// hand).
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>

#include <cstdio>
#include <cstring>
#include <string>

#include "longest_readouts.h"
#include "screenshot_program.h"

using namespace kinetra;

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "refused") && std::strcmp(argv[1], "calculated") &&
                      std::strcmp(argv[1], "readouts") && std::strcmp(argv[1], "error"))) {
        std::fprintf(stderr, "usage: %s refused|calculated|readouts|error <out.png>\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);

    ScreenshotProgram program(argv);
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
            if (what != "error") program.saved = SaveWidget(window, path);
            program.exit();
        });
    });
    return program.run(QStringLiteral("no picture"));
}
