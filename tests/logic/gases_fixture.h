// The main window created as the program creates it, driven the way a view drives it.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>

#include "gases.h"
#include "gases_checks.h"
#include "help.h"

namespace kinetra::testing {

// The main window with every handler wrapped, so that a test sees which handlers ran and in
// which order. Nested runs show up in the order they start.
class TracedGases : public TfGases {
public:
    explicit TracedGases(Application& app) : TfGases(app) {
        // FormCreate reaches the window through fGases; a test form must be it from the start.
        fGases = this;
        Wrap(rbBoyle.OnChange, "rbBoyleChange");
        Wrap(rbAmontons.OnChange, "rbAmontonsChange");
        Wrap(rbCharles.OnChange, "rbCharlesChange");
        Wrap(rbAvogadro.OnChange, "rbAvogadroChange");
        Wrap(rbIdeal.OnChange, "rbIdealChange");
        Wrap(tbVolume.OnChange, "tbVolumeChange");
        Wrap(tbPressure.OnChange, "tbPressureChange");
        Wrap(tbTemperature.OnChange, "tbTemperatureChange");
        Wrap(tbGas1.OnChange, "tbGas1Change");
        Wrap(tbGas2.OnChange, "tbGas2Change");
        Wrap(cbResult.OnChange, "cbResultChange");
        Wrap(btCalc.OnClick, "btCalcClick");
        Wrap(mFileReset.OnClick, "mFileResetClick");
    }

    QStringList Trace;  // handler names, one per run

private:
    void Wrap(Handler& handler, const char* name) {
        handler = [this, name, inner = handler] {
            Trace << QString::fromLatin1(name);
            inner();
        };
    }
};

// Creates both windows as the program does: the main window first, then the help window.
struct Window {
    Application app;
    TracedGases* f = nullptr;

    Window() {
        app.CreateForm(f);
        app.CreateForm(fHelp);
    }

    // Runs a comma-separated script of user actions: "rbBoyle" clicks a radio button,
    // "tbVolume=274" moves a slider, "cbResult=Gas quantity" picks an item, "btCalc" and
    // "mFileReset" press the button and choose the menu command. Returns what it could not do.
    QString Act(const QString& script) {
        for (const QString& raw : script.split(',', Qt::SkipEmptyParts)) {
            const QString step = raw.trimmed();
            const QString name = step.section('=', 0, 0);
            const QString arg = step.section('=', 1);
            if (name == "btCalc") {
                f->btCalc.Click();
            } else if (name == "mFileReset") {
                f->mFileReset.Click();
            } else if (name == "cbResult") {
                const auto& items = f->cbResult.Items();
                const auto it = std::find(items.begin(), items.end(), arg.toStdString());
                if (it == items.end()) return "no item " + arg;
                f->cbResult.UserPick(static_cast<int>(it - items.begin()));
            } else if (auto* rb = FindControl<RadioButton>(*f, name)) {
                rb->SetChecked(true);
            } else if (auto* tb = FindControl<TrackBar>(*f, name)) {
                tb->SetPosition(arg.toInt());
            } else {
                return "unknown step " + step;
            }
        }
        return {};
    }
};

}  // namespace kinetra::testing
