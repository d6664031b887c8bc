// What the picture-saving programs share: Kinetra's windows made as the program makes them,
// the pictures taken after a moment on the event loop, then File › Exit and the exit code.
// Not part of the tests; these programs are run under Xvfb by hand.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "app_view.h"
#include "form.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "program.h"
#include "translation.h"

// Takes "--language CODE" from the front of the arguments: the code, or English without the
// option. first becomes the index of the first argument after it.
inline QString TakeLanguage(int argc, char* argv[], int& first) {
    first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--language") == 0) {
        first = 3;
        return QString::fromLocal8Bit(argv[2]);
    }
    return QStringLiteral("en");
}

// Saves a picture of the widget as painted now, as PNG; false when it could not be written.
inline bool SaveWidget(QWidget& widget, const QString& path) {
    return widget.grab().save(path, "PNG");
}

// Saves a picture of the whole primary screen, as PNG; false when it could not be written.
inline bool SaveScreen(const QString& path) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(path, "PNG");
}

class ScreenshotProgram {
public:
    // The toolkit prepared as the program prepares it, Kinetra's translation into language
    // when one is given (without one the system's language is left), and the program started
    // as it starts (fitted to the screen unless start says otherwise), no window shown yet.
    // prepared runs after the toolkit's preparation, before any window is built, as a desktop's
    // platform theme may change the application then.
    explicit ScreenshotProgram(char* argv[], const std::optional<QString>& language = std::nullopt,
                               const kinetra::StartOptions& start = {},
                               const std::function<void()>& prepared = {})
        : name_(argv[0]), toolkit_(toolkitArgc_, argv) {
        kinetra::PrepareToolkit();
        if (prepared) prepared();
        if (language) translations_.emplace(language);
        program_.emplace(start);
        view_ = &program_->View();
    }

    kinetra::AppView& view() const { return *view_; }
    QWidget& mainWindow() const { return view_->MainWindow(); }

    // Runs take on the event loop after ms milliseconds: the window system and the first
    // paints get a moment before a picture is taken.
    void after(int ms, const std::function<void()>& take) const {
        QTimer::singleShot(ms, &view_->MainWindow(), take);
    }

    // Ends the event loop as File › Exit does.
    void exit() const { view_->Dispatch([] { kinetra::fGases->mFileExit.Click(); }); }

    // Runs the event loop until exit. The program's exit code: 0 when saved was set, otherwise
    // 1 after telling failure on standard error.
    int run(const QString& failure) const {
        view_->Run();
        if (!saved) std::fprintf(stderr, "%s: %s\n", name_, qPrintable(failure));
        return saved ? 0 : 1;
    }

    bool saved = false;  // set by the program once every picture it takes is written

private:
    const char* name_;     // the program's, for its messages
    int toolkitArgc_ = 1;  // the toolkit sees the program's name alone
    QApplication toolkit_;
    std::optional<kinetra::Translations> translations_;
    std::optional<kinetra::Program> program_;  // goes before the translations
    kinetra::AppView* view_ = nullptr;
};
