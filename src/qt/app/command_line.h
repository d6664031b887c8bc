// The program's command line: its own options and Qt's standard ones, read before Qt starts.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kinetra {

// The largest style sheet that --stylesheet reads; a real one is a few kilobytes.
inline constexpr qint64 kMaxStyleSheetBytes = 1024 * 1024;

// What the command line asks of one run of the program.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    // The help or the version text for standard output, or the message on a mistake for
    // standard error; empty for Run.
    QString text;
    // What QApplication is given: the program's name, then Qt's standard options in the form
    // that Qt reads ("-platform offscreen"), whichever form the user wrote them in.
    QStringList qtArguments;

    // The settings of a run, each read by its row in the table of options in command_line.cpp.
    // A new option adds its field here and its row there.
    QString style;  // the Qt style asked for with -style, in place of the pinned Fusion
    // The language asked for with --language, in place of the system's: a shipped one or
    // English, as Translations reads it ("de", "fr_CA"); any other is a Mistake.
    std::optional<QString> language;
    // The text of the style sheet named with --stylesheet, read before Qt starts; a file
    // that is missing, not a regular file or larger than kMaxStyleSheetBytes is a Mistake.
    std::optional<QString> styleSheet;
    // The zoom of the windows in percent, from --zoom; none: fit to the screen at start.
    std::optional<int> zoomPercent;
};

// Reads the arguments (the first one names the program). Qt's standard options, such as
// -platform or -reverse, are accepted and gathered for QApplication. An unknown option, a
// missing value or any other argument is a Mistake.
CommandLine ParseCommandLine(const QStringList& arguments);

// The arguments as Qt decodes them.
QStringList ArgumentList(int argc, char* argv[]);

// Writes the text of a Help, Version or Mistake request where it belongs and returns the
// exit code: 0 after the help or the version, 2 after a mistake.
int FinishRequest(const CommandLine& commandLine);

}  // namespace kinetra
