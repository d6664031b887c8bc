// Starting Qt: a plain word and exit code 1, instead of Qt's abort, when no window can open.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace kinetra {

// What a user without a graphical desktop reads on standard error, one line.
inline constexpr char kNoDesktopMessage[] =
    "Kinetra needs a graphical desktop and could not open one; for a run without a display, "
    "start it with -platform offscreen.";

// The running Qt application, with the arguments that Qt goes on reading while it runs.
class Toolkit {
public:
    // Creates the application from the program's name and Qt's options. When Qt can open no
    // platform (no display, a dead one, a missing plugin) it would abort the process after
    // its own messages; here the process ends with one line and exit code 1: the platform
    // plugin asked for and the installed ones when it is not installed, else kNoDesktopMessage.
    // Qt's messages of a start that succeeds are passed on once the application exists.
    explicit Toolkit(const QStringList& arguments);
    ~Toolkit();

private:
    std::vector<QByteArray> arguments_;
    std::vector<char*> argv_;  // into arguments_, ended by a null pointer as a C argv is
    int argc_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace kinetra
