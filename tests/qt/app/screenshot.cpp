// Saves a picture of the main window as the program opens it (used by scripts/screenshot).
// With a second path it also opens Help › Help and Help › About and saves the whole screen;
// with a third and a fourth, the error box and the question before unsaved rows are lost.
// "--language CODE" first shows the windows in that language instead of English.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include "error_box.h"
#include "measurements.h"
#include "screenshot_program.h"

using namespace kinetra;

namespace {

// Saves the next modal message box to path once it shows, then presses its button answer.
void SaveNextBox(const QString& path, QMessageBox::StandardButton answer, bool& saved) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, path, answer, &saved] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        saved = saved && SaveWidget(*box, path);
        box->button(answer)->click();
    });
    poll->start(300);
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    const QString language = TakeLanguage(argc, argv, first);
    if (argc - first < 1) {
        std::fprintf(stderr, "usage: %s [--language CODE] <main-window.png> [<screen.png> "
                             "[<error-box.png> <exit-question.png>]]\n",
                     argv[0]);
        return 2;
    }
    const QString windowPath = QString::fromLocal8Bit(argv[first]);
    const auto path = [&](int i) {
        return argc > first + i ? QString::fromLocal8Bit(argv[first + i]) : QString();
    };
    const QString screenPath = path(1), errorPath = path(2), questionPath = path(3);

    // The program's own start: fitted to the screen, the help window kept inside it.
    ScreenshotProgram program(argv, language);
    AppView& view = program.view();

    program.after(1000, [&] {
        program.saved = SaveWidget(view.MainWindow(), windowPath);
        if (screenPath.isEmpty()) {
            program.exit();
            return;
        }
        view.Dispatch([] { fGases->mHelpHelp.Click(); });
        view.Dispatch([] { fGases->mHelpAbout.Click(); });
        program.after(1000, [&] {
            program.saved = program.saved && SaveScreen(screenPath);
            if (!errorPath.isEmpty()) {
                SaveNextBox(errorPath, QMessageBox::Ok, program.saved);
                ShowErrorBox(&view.MainWindow(), QCoreApplication::translate(
                                                     "Kinetra", "An unexpected error occurred."));
            }
            if (!questionPath.isEmpty()) {
                view.Dispatch([&view] { view.FormOf<TfMeasurements>().btRecordClick(); });
                SaveNextBox(questionPath, QMessageBox::Discard, program.saved);
            }
            program.exit();
        });
    });
    return program.run(QStringLiteral("could not save the pictures"));
}
