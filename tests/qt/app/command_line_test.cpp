// The command line as the parser reads it: runs, help, version and mistakes, and Qt's
// standard options let through for QApplication.
#include <QtTest>

#include "command_line.h"

using Request = kinetra::CommandLine::Request;
Q_DECLARE_METATYPE(Request)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void language_data();
    void language();
    void zoom_data();
    void zoom();
    void helpListsTheOptions();
    void versionNamesBoth();
};

void CommandLineTest::requests_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("qt");  // what QApplication gets after the program's name
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("message");  // a part of the text for a Mistake
    const QStringList none;

    QTest::newRow("no arguments: a plain run") << none << Request::Run << none << "" << "";
    QTest::newRow("Qt's options after a single dash")
        << QStringList{"-platform", "offscreen:configfile=screens.json", "-reverse",
                       "-stylesheet", "big.qss"}
        << Request::Run
        << QStringList{"-platform", "offscreen:configfile=screens.json", "-reverse",
                       "-stylesheet", "big.qss"}
        << "" << "";
    // QApplication reads neither two dashes nor "=" for -platform.
    QTest::newRow("Qt's options after two dashes, values after =")
        << QStringList{"--platform=offscreen", "--reverse", "--style=Windows"} << Request::Run
        << QStringList{"-platform", "offscreen", "-reverse", "-style", "Windows"} << "Windows"
        << "";
    QTest::newRow("Qt's unlisted options keep their values and order")
        << QStringList{"-qwindowgeometry", "400x300+10+10", "-plugin", "a", "-widgetcount",
                       "--plugin=b"}
        << Request::Run
        << QStringList{"-qwindowgeometry", "400x300+10+10", "-plugin", "a", "-widgetcount",
                       "-plugin", "b"}
        << "" << "";

    QTest::newRow("-h") << QStringList{"-h"} << Request::Help << none << "" << "";
    QTest::newRow("--help beside Qt's options")
        << QStringList{"-platform", "offscreen", "--help"} << Request::Help
        << QStringList{"-platform", "offscreen"} << "" << "";
    QTest::newRow("-v") << QStringList{"-v"} << Request::Version << none << "" << "";
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << Request::Help << none << "" << "";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Request::Mistake << none
                                    << "" << "kinetra: Unknown option 'frobnicate'.";
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "-x"} << Request::Mistake << none << "" << "Unknown option 'x'.";
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << Request::Mistake << none << ""
        << "Missing value after '-platform'.";
    QTest::newRow("a file name") << QStringList{"gases.txt"} << Request::Mistake << none << ""
                                 << "Unexpected argument 'gases.txt'.";
    QTest::newRow("an option after --") << QStringList{"--", "-h"} << Request::Mistake << none
                                        << "" << "Unexpected argument '-h'.";
}

void CommandLineTest::requests() {
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(QStringList, qt);
    QFETCH(QString, style);
    QFETCH(QString, message);
    const QString program = QStringLiteral("/usr/bin/kinetra");
    const kinetra::CommandLine c = kinetra::ParseCommandLine(QStringList{program} + arguments);
    QCOMPARE(c.request, request);
    QCOMPARE(c.style, style);
    if (request == Request::Run) QVERIFY(c.text.isEmpty());
    if (request == Request::Mistake) {
        QVERIFY2(c.text.contains(message), qPrintable(c.text));
        // Every mistake ends with the way to the help.
        QVERIFY(c.text.endsWith(QStringLiteral("Try 'kinetra --help' for the options.\n")));
    } else {
        QCOMPARE(c.qtArguments, QStringList{program} + qt);
    }
}

void CommandLineTest::language_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");  // empty: none asked for
    QTest::newRow("none: the system's") << QStringList{} << "";
    QTest::newRow("a code") << QStringList{"--language", "de"} << "de";
    QTest::newRow("a code with its country, after =") << QStringList{"--language=fr_CA"}
                                                       << "fr_CA";
    // The choice falls back to English later; the command line takes any code.
    QTest::newRow("a code Kinetra does not know") << QStringList{"--language", "xx"} << "xx";
}

void CommandLineTest::language() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const kinetra::CommandLine c =
        kinetra::ParseCommandLine(QStringList{QStringLiteral("kinetra")} + arguments);
    QCOMPARE(c.request, Request::Run);
    QCOMPARE(c.language.value_or(QString()), language);
    QCOMPARE(c.language.has_value(), !language.isEmpty());
    // The option is the program's own: Qt is not given it.
    QCOMPARE(c.qtArguments, QStringList{QStringLiteral("kinetra")});
}

void CommandLineTest::zoom_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("percent");  // 0: a mistake
    QTest::newRow("none: fit at start") << QStringList{} << -1;
    QTest::newRow("150") << QStringList{"--zoom", "150"} << 150;
    QTest::newRow("the lowest, after =") << QStringList{"--zoom=50"} << 50;
    QTest::newRow("the highest, after one dash") << QStringList{"-zoom", "300"} << 300;
    QTest::newRow("with a percent sign") << QStringList{"--zoom", "120%"} << 120;
    QTest::newRow("below the lowest") << QStringList{"--zoom", "49"} << 0;
    QTest::newRow("above the highest") << QStringList{"--zoom", "301"} << 0;
    QTest::newRow("a fraction") << QStringList{"--zoom", "1.5"} << 0;
    QTest::newRow("a word") << QStringList{"--zoom", "large"} << 0;
    QTest::newRow("no value") << QStringList{"--zoom"} << 0;
}

void CommandLineTest::zoom() {
    QFETCH(QStringList, arguments);
    QFETCH(int, percent);
    const kinetra::CommandLine c = kinetra::ParseCommandLine(QStringList{"kinetra"} + arguments);
    if (percent == 0) {
        QCOMPARE(c.request, Request::Mistake);
        QVERIFY2(c.text.contains(arguments.size() == 1 ? "Missing value after '--zoom'."
                                                       : "The zoom must be a whole percent from "
                                                         "50 to 300"),
                 qPrintable(c.text));
        return;
    }
    QCOMPARE(c.request, Request::Run);
    QCOMPARE(c.zoomPercent, percent < 0 ? std::nullopt : std::optional<int>(percent));
    // The zoom is the program's own: Qt is not given it.
    QCOMPARE(c.qtArguments, QStringList{"kinetra"});
}

void CommandLineTest::helpListsTheOptions() {
    const QString help = kinetra::ParseCommandLine({QStringLiteral("./kinetra"),
                                                    QStringLiteral("--help")}).text;
    // The usage line names the program, although no application exists while it is read.
    QVERIFY2(help.startsWith(QStringLiteral("Usage: kinetra [options]\n")), qPrintable(help));
    for (const char* option : {"-h, --help", "-v, --version", "--zoom <percent>",
                               "--platform <name>", "--style <style>", "--stylesheet <file>",
                               "--reverse", "--language <code>"}) {
        QVERIFY2(help.contains(QLatin1String(option)), option);
    }
    // Qt's rarer options are accepted but not listed.
    QVERIFY(!help.contains(QStringLiteral("qwindowgeometry")));
    QVERIFY(help.contains(QStringLiteral("teaching program for chemistry lessons")));
}

void CommandLineTest::versionNamesBoth() {
    const QString version = kinetra::ParseCommandLine({QStringLiteral("kinetra"),
                                                       QStringLiteral("--version")}).text;
    QCOMPARE(version, QStringLiteral("kinetra 1.0\nQt %1\n").arg(QLatin1String(qVersion())));
}

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
