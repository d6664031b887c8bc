// The program as it runs: its own start, at actual size where the layout puts the windows,
// and the main window on screen, with helpers that act on the widgets the way a pupil's mouse
// does.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

#include "app_view.h"
#include "diagram.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "measurements.h"
#include "program.h"
#include "slider_handle.h"

// The offscreen platform warns at every show that it cannot raise a window or pass size
// hints on; those warnings would bury the figures.
inline void QuietOffscreenWarnings() {
    static const QtMessageHandler next = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        next(type, context, text);
    });
}

struct RunningProgram {
    RunningProgram() : program(kinetra::StartOptions::AsLaidOut()), app(program.App()), view(&program.View()) {
        view->Dispatch([] { kinetra::fGases->Show(); });
    }
    bool exposed() const { return QTest::qWaitForWindowExposed(&view->MainWindow()); }

    kinetra::TfGases& gases() const { return *kinetra::fGases; }
    kinetra::TfDiagram& diagram() const { return view->FormOf<kinetra::TfDiagram>(); }
    kinetra::TfMeasurements& measurements() const {
        return view->FormOf<kinetra::TfMeasurements>();
    }
    QWidget& window() const { return view->MainWindow(); }
    template <class W = QWidget>
    W* widget(const std::string& name) const {
        return window().findChild<W*>(QString::fromStdString(name));
    }
    void dispatch(const std::function<void()>& action) const { view->Dispatch(action); }

    kinetra::Program program;
    kinetra::Application& app;
    kinetra::AppView* const view;
};

// Where a click on the track lands beside the handle: left of it lowers the position by a
// page, right of it raises it.
inline QPoint BesideHandle(const QSlider& slider, bool right) {
    const QRect handle = SliderHandle(slider);
    const int y = handle.center().y();
    return right ? QPoint(handle.right() + 4, y) : QPoint(handle.left() - 4, y);
}
