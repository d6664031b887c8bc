// A fresh program for each test: the program's own start, its windows' views built.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app_view.h"
#include "diagram.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "measurements.h"
#include "program.h"

// The main window's ten read-outs: volume, pressure in kPa and atm, temperature in K and °C,
// the total gas, each gas's amount, and each gas's partial pressure.
inline constexpr const char* kReadOuts[] = {
    "edVolume", "edPressure", "edPressureATM", "edTemperature", "edTemperatureC",
    "edGas",    "edGas1",     "edGas2",        "edPressure1",   "edPressure2"};

struct ViewFixture {
    // Tests place the windows themselves: at actual size where the layout puts them, unless a
    // test asks for the start's own fit to the screen.
    explicit ViewFixture(const kinetra::StartOptions& start = kinetra::StartOptions::AsLaidOut())
        : program(start), app(program.App()), view(&program.View()) {}

    kinetra::TfGases& gases() const { return *kinetra::fGases; }
    kinetra::TfHelp& help() const { return *kinetra::fHelp; }
    kinetra::TfDiagram& diagram() const { return view->FormOf<kinetra::TfDiagram>(); }
    kinetra::TfMeasurements& measurements() const {
        return view->FormOf<kinetra::TfMeasurements>();
    }
    QWidget* mainWindow() const { return &view->MainWindow(); }

    // The widget of a main window control, by its layout name.
    template <class W = QWidget>
    W* widget(const char* name) const {
        return mainWindow()->findChild<W*>(QString::fromLatin1(name));
    }

    // The read-outs' texts as shown, in the order of kReadOuts.
    QStringList readOutTexts() const {
        QStringList texts;
        for (const char* name : kReadOuts) texts << widget<QLineEdit>(name)->text();
        return texts;
    }

    // Shows the main window as the event loop's start does, and waits until it is on screen.
    bool showMain() const {
        view->Dispatch([] { kinetra::fGases->Show(); });
        return QTest::qWaitForWindowExposed(mainWindow());
    }

    // Runs the logic's action through the dispatch point, as a user action would.
    void dispatch(const std::function<void()>& action) const { view->Dispatch(action); }

    kinetra::Program program;
    kinetra::Application& app;
    kinetra::AppView* const view;
};
