// The program's command line through QCommandLineParser, read before QApplication exists so
// that --help and --version need no display.
#include "command_line.h"

#include "translation.h"
#include "zoom.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtGlobal>

#include <cstdio>
#include <functional>
#include <vector>

namespace kinetra {

namespace {

// One option of the table: how the parser knows it, and what a run takes from it.
struct OptionRow {
    QCommandLineOption option;
    bool forQt;  // one of Qt's standard options, handed to QApplication in Qt's own form
    // Stores the option's value in the command line and returns an empty string, or returns
    // the message that refuses the value. Empty for an option that only Qt reads.
    std::function<QString(const QString& value, CommandLine& commandLine)> read;
};

// Qt's standard options that it reads but --help does not list: those with a value, then flags.
constexpr const char* kUnlistedQtValueOptions[] = {
    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
    "qmljsdebugger"};
constexpr const char* kUnlistedQtFlags[] = {"widgetcount", "nograb", "dograb", "sync",
                                            "testability"};

// Reads the style sheet of --stylesheet here rather than leaving the file to Qt, which reads
// whatever the path names to its end: a device such as /dev/zero until memory runs out, a
// FIFO until someone writes to it, while no window shows.
QString ReadStyleSheet(const QString& path, CommandLine& c) {
    const QFileInfo info(path);
    if (!info.exists()) return QStringLiteral("The style sheet '%1' does not exist.").arg(path);
    if (!info.isFile()) {
        return QStringLiteral("The style sheet '%1' is not a regular file.").arg(path);
    }
    const QString tooLarge = QStringLiteral("The style sheet '%1' is larger than %2 KiB.")
                                 .arg(path)
                                 .arg(kMaxStyleSheetBytes / 1024);
    if (info.size() > kMaxStyleSheetBytes) return tooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The style sheet '%1' cannot be read: %2.")
            .arg(path, file.errorString());
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(kMaxStyleSheetBytes + 1);
    if (bytes.size() > kMaxStyleSheetBytes) return tooLarge;
    c.styleSheet = QString::fromUtf8(bytes);
    return QString();
}

// Every option after --help and --version, in the order that --help lists them. The program's
// own options come first; a new one is one row here and its field in CommandLine.
std::vector<OptionRow> OptionTable() {
    using O = QCommandLineOption;
    std::vector<OptionRow> table = {
        {O(QStringLiteral("zoom"),
           QStringLiteral("Starts with the windows at <percent> of their size, %1 to %2, "
                          "instead of fitting them to the screen.")
               .arg(Zoom::kMinPercent)
               .arg(Zoom::kMaxPercent),
           QStringLiteral("percent")),
         false,
         [](const QString& value, CommandLine& c) {
             QString digits = value.trimmed();
             if (digits.endsWith(QLatin1Char('%'))) digits.chop(1);
             bool whole = false;
             const int percent = digits.toInt(&whole);
             if (!whole || percent < Zoom::kMinPercent || percent > Zoom::kMaxPercent) {
                 return QStringLiteral("The zoom must be a whole percent from %1 to %2, as in "
                                       "--zoom 150; '%3' is not.")
                     .arg(Zoom::kMinPercent)
                     .arg(Zoom::kMaxPercent)
                     .arg(value);
             }
             c.zoomPercent = percent;
             return QString();
         }},
        {O(QStringLiteral("language"),
           QStringLiteral("Shows the texts in the language <code> (%1; en for English) instead "
                          "of the system's.")
               .arg(ShippedLanguages().join(QStringLiteral(", "))),
           QStringLiteral("code")),
         false,
         [](const QString& value, CommandLine& c) {
             const std::optional<QString> code = ShippedLanguageCode(value);
             if (!code) {
                 return QStringLiteral("Kinetra has no texts in the language '%1'; it speaks "
                                       "%2.")
                     .arg(value, LanguageChoices());
             }
             c.language = *code;
             return QString();
         }},
        {O(QStringLiteral("platform"),
           QStringLiteral("Opens the windows through Qt's platform plugin <name>; "
                          "\"offscreen\" runs without a display."),
           QStringLiteral("name")),
         true, {}},
        {O(QStringLiteral("style"),
           QStringLiteral("Draws the controls in Qt's style <style> instead of Fusion."),
           QStringLiteral("style")),
         true,
         [](const QString& value, CommandLine& c) {
             c.style = value;
             return QString();
         }},
        {O(QStringLiteral("stylesheet"),
           QStringLiteral("Applies the Qt style sheet in <file>, of at most %1 KiB.")
               .arg(kMaxStyleSheetBytes / 1024),
           QStringLiteral("file")),
         false, ReadStyleSheet},
        {O(QStringLiteral("reverse"), QStringLiteral("Lays the windows out from right to left.")),
         true, {}},
    };
    for (const char* name : kUnlistedQtValueOptions) {
        O option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(O::HiddenFromHelp);
        table.push_back({option, true, {}});
    }
    for (const char* name : kUnlistedQtFlags) {
        O option(QString::fromLatin1(name), QString());
        option.setFlags(O::HiddenFromHelp);
        table.push_back({option, true, {}});
    }
    return table;
}

// Qt's options as QApplication reads them: "-name value", one word each, whichever of the
// forms the parser accepted ("--name=value", "-name value" ...), in the order given.
QStringList QtArguments(const QCommandLineParser& parser, const std::vector<OptionRow>& table,
                        const QString& program) {
    QStringList qt{program};
    QHash<QString, int> seen;  // occurrences so far of each option, to pick its value
    for (const QString& name : parser.optionNames()) {
        for (const OptionRow& row : table) {
            if (!row.forQt || !row.option.names().contains(name)) continue;
            qt << QLatin1Char('-') + name;
            if (!row.option.valueName().isEmpty()) qt << parser.values(name).at(seen[name]++);
        }
    }
    return qt;
}

const QString kProgram = QStringLiteral("kinetra");

QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    // Before the application exists Qt cannot name the program in its usage line.
    text.replace(0, text.indexOf(QLatin1Char('\n')),
                 QStringLiteral("Usage: %1 [options]").arg(kProgram));
    return text + QStringLiteral(
                      "\nQt's options also take a single dash, as in -platform offscreen, and "
                      "Qt's other\nstandard options are passed on to it as well.\n\n"
                      "Kinetra is a teaching program for chemistry lessons. How to use it is "
                      "explained\nin its help window: choose Help in the Help menu.\n");
}

QString VersionText() {
    return QStringLiteral("%1 %2\nQt %3\n")
        .arg(kProgram, QStringLiteral(KINETRA_VERSION), QString::fromLatin1(qVersion()));
}

CommandLine Mistake(const QString& message) {
    CommandLine mistake;
    mistake.request = CommandLine::Request::Mistake;
    mistake.text = QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(kProgram, message);
    return mistake;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Explores the ideal gas laws on an enclosed mixture of two gases."));
    // Qt's own options are words after a single dash; ours then accept one dash as well.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the versions of Kinetra and Qt and exits."));
    parser.addOption(help);
    parser.addOption(version);
    const std::vector<OptionRow> table = OptionTable();
    for (const OptionRow& row : table) parser.addOption(row.option);

    if (!parser.parse(arguments)) return Mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return Mistake(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
    }

    CommandLine commandLine;
    commandLine.qtArguments =
        QtArguments(parser, table, arguments.isEmpty() ? kProgram : arguments.constFirst());
    if (parser.isSet(help)) {
        commandLine.request = CommandLine::Request::Help;
        commandLine.text = HelpText(parser);
        return commandLine;
    }
    if (parser.isSet(version)) {
        commandLine.request = CommandLine::Request::Version;
        commandLine.text = VersionText();
        return commandLine;
    }
    for (const OptionRow& row : table) {
        if (!row.read || !parser.isSet(row.option)) continue;
        const QString refusal = row.read(parser.value(row.option), commandLine);
        if (!refusal.isEmpty()) return Mistake(refusal);
    }
    return commandLine;
}

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int FinishRequest(const CommandLine& commandLine) {
    const bool mistake = commandLine.request == CommandLine::Request::Mistake;
    std::fputs(commandLine.text.toLocal8Bit().constData(), mistake ? stderr : stdout);
    std::fflush(mistake ? stderr : stdout);
    return mistake ? 2 : 0;
}

}  // namespace kinetra
