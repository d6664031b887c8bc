// Running the program's event loop under a watchdog, and answering its modal message boxes.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "app_view.h"
#include "float_error.h"
#include "gases.h"

// How a loop run ended.
struct LoopRun {
    int exitCode = -1;
    bool timedOut = false;
};

// Runs the event loop with first posted into it; a watchdog ends a loop that would hang.
inline LoopRun RunLoop(kinetra::AppView& view, const std::function<void()>& first) {
    LoopRun run;
    QTimer::singleShot(0, first);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&run] {
        run.timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(10000);
    run.exitCode = view.Run();
    return run;
}

// Makes Calculate usable and its handler fail after it has written a read-out, as a
// floating-point error would, through the dispatch point; the error box follows a click.
inline void ArmFailingCalculate(kinetra::AppView& view, kinetra::TfGases& g) {
    view.Dispatch([&g] {
        g.btCalc.Enabled = true;
        g.btCalc.OnClick = [&g] {
            g.edVolume.Text = "written before the error";
            throw kinetra::FloatError(kinetra::FloatError::Kind::Overflow);
        };
    });
}

// Answers the next modal message box with the button that answer picks in it, after letting
// check look at the box.
inline void AnswerNextBox(const std::function<QAbstractButton*(QMessageBox*)>& answer,
                          const std::function<void(QMessageBox*)>& check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        check(box);
        answer(box)->click();
    });
    poll->start(10);
}

// Answers the next modal message box with the given standard button.
inline void AnswerNextBox(QMessageBox::StandardButton answer,
                          const std::function<void(QMessageBox*)>& check) {
    AnswerNextBox([answer](QMessageBox* box) { return box->button(answer); }, check);
}

// Answers the next modal message box with its button of that object name.
inline void AnswerNextBox(const char* button, const std::function<void(QMessageBox*)>& check) {
    AnswerNextBox(
        [button](QMessageBox* box) { return box->findChild<QAbstractButton*>(button); }, check);
}
