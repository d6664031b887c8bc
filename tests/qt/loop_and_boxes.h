// Running the program's event loop under a watchdog, and answering its modal message boxes.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "app_view.h"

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

// Answers the next modal message box with the given button, after letting check look at it.
inline void AnswerNextBox(QMessageBox::StandardButton answer,
                          const std::function<void(QMessageBox*)>& check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer, check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        check(box);
        box->button(answer)->click();
    });
    poll->start(10);
}
