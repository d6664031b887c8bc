// The command line as the parser reads it: runs, help, version and mistakes, and Qt's
// standard options let through for QApplication.
#include <QtTest>

#include <sys/stat.h>

#include "command_line.h"
#include "translation.h"

using Request = kinetra::CommandLine::Request;
// addColumn<Request>() and QFETCH handle their values through Qt's meta-type system, so Request
// must be known there. The macro has to stand outside any namespace and before the first use as a
// column type.
Q_DECLARE_METATYPE(Request)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, runs that first, and
    // then calls the test once for each row it added.
    void requests_data();
    void requests();
    void language_data();
    void language();
    void styleSheet_data();
    void styleSheet();
    void zoom_data();
    void zoom();
    void helpListsTheOptions();
    void versionNamesBoth();
};

// The style is compared in every row, the Qt arguments in all but the Mistake rows, and the
// message in the Mistake rows alone. A value put in a column that its row does not check proves
// nothing.
void CommandLineTest::requests_data() {
    QTest::addColumn<QStringList>("arguments");  // after the program's name
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("qt");  // what QApplication gets after the program's name
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("message");  // a part of the text for a Mistake
    // A typed empty list, since the values streamed into a row must match the column types in
    // number and order.
    const QStringList none;

    QTest::newRow("no arguments: a plain run") << none << Request::Run << none << "" << "";
    // The value of -platform holds an "=" of its own, which must come through unsplit.
    QTest::newRow("Qt's options after a single dash")
        << QStringList{"-platform", "offscreen:configfile=screens.json", "-reverse"}
        << Request::Run
        << QStringList{"-platform", "offscreen:configfile=screens.json", "-reverse"} << ""
        << "";
    // QApplication reads neither two dashes nor "=" for -platform.
    QTest::newRow("Qt's options after two dashes, values after =")
        << QStringList{"--platform=offscreen", "--reverse", "--style=Windows"} << Request::Run
        << QStringList{"-platform", "offscreen", "-reverse", "-style", "Windows"} << "Windows"
        << "";
    // A repeated option is kept both times: -plugin a and --plugin=b arrive as two pairs.
    // -widgetcount takes no value, so the argument after it must still be read as an option.
    QTest::newRow("Qt's unlisted options keep their values and order")
        << QStringList{"-qwindowgeometry", "400x300+10+10", "-plugin", "a", "-widgetcount",
                       "--plugin=b"}
        << Request::Run
        << QStringList{"-qwindowgeometry", "400x300+10+10", "-plugin", "a", "-widgetcount",
                       "-plugin", "b"}
        << "" << "";

    QTest::newRow("-h") << QStringList{"-h"} << Request::Help << none << "" << "";
    // A request for help does not drop Qt's options; they are still collected in qtArguments.
    QTest::newRow("--help beside Qt's options")
        << QStringList{"-platform", "offscreen", "--help"} << Request::Help
        << QStringList{"-platform", "offscreen"} << "" << "";
    QTest::newRow("-v") << QStringList{"-v"} << Request::Version << none << "" << "";
    // --version comes first here, so the result cannot depend on which of the two was typed first.
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << Request::Help << none << "" << "";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << Request::Mistake << none
                                    << "" << "kinetra: Unknown option 'frobnicate'.";
    // A mistake outranks the help, even when --help was read before it.
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "-x"} << Request::Mistake << none << "" << "Unknown option 'x'.";
    QTest::newRow("Qt's option without its value")
        << QStringList{"-platform"} << Request::Mistake << none << ""
        << "Missing value after '-platform'.";
    QTest::newRow("a file name") << QStringList{"gases.txt"} << Request::Mistake << none << ""
                                 << "Unexpected argument 'gases.txt'.";
    // After "--" the parser takes -h as a plain argument, so this is a Mistake and not a request
    // for help.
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
    // The program's path goes first, as in argv, and the parser must hand it on unchanged as the
    // first of qtArguments.
    const kinetra::CommandLine c = kinetra::ParseCommandLine(QStringList{program} + arguments);
    QCOMPARE(c.request, request);
    QCOMPARE(c.style, style);
    // Text is for help, version and mistakes; a plain run has nothing to print.
    if (request == Request::Run) QVERIFY(c.text.isEmpty());
    if (request == Request::Mistake) {
        QVERIFY2(c.text.contains(message), qPrintable(c.text));
        // Every mistake ends with the way to the help.
        QVERIFY(c.text.endsWith(QStringLiteral("Try 'kinetra --help' for the options.\n")));
    } else {
        // Holds for Run, Help and Version alike. The list starts with the program, as QApplication
        // expects of its arguments.
        QCOMPARE(c.qtArguments, QStringList{program} + qt);
    }
}

// The rows pin the normal form: language in lower case, country in upper case, an underscore
// between them. So de_de gives de_DE, and de-AT gives de_AT.
void CommandLineTest::language_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");  // as Translations gets it; empty: none asked for
    QTest::addColumn<bool>("mistake");
    QTest::newRow("none: the system's") << QStringList{} << "" << false;
    QTest::newRow("a code") << QStringList{"--language", "de"} << "de" << false;
    QTest::newRow("in capitals") << QStringList{"--language", "DE"} << "de" << false;
    QTest::newRow("in mixed case") << QStringList{"--language", "Fr"} << "fr" << false;
    QTest::newRow("with its country, after =") << QStringList{"--language=fr_CA"} << "fr_CA"
                                               << false;
    QTest::newRow("a locale name in lower case") << QStringList{"--language", "de_de"}
                                                 << "de_DE" << false;
    QTest::newRow("with a hyphen") << QStringList{"--language", "de-AT"} << "de_AT" << false;
    QTest::newRow("with a character set") << QStringList{"--language", "de.UTF-8"} << "de"
                                          << false;
    // Both the character set after the dot and the modifier after the @ are cut, which leaves
    // es_ES.
    QTest::newRow("a system's full locale name") << QStringList{"--language", "es_ES.UTF-8@euro"}
                                                 << "es_ES" << false;
    QTest::newRow("English, the texts' own") << QStringList{"--language", "en_GB"} << "en_GB"
                                             << false;
    QTest::newRow("a language Kinetra does not speak") << QStringList{"--language", "it"} << ""
                                                       << true;
    QTest::newRow("no language at all") << QStringList{"--language", "xx-yy-zz"} << "" << true;
    QTest::newRow("the C locale") << QStringList{"--language", "C"} << "" << true;
    // An option given with nothing after "=" is a mistake and is not treated like a missing
    // option.
    QTest::newRow("empty") << QStringList{"--language="} << "" << true;
}

void CommandLineTest::language() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, mistake);
    const kinetra::CommandLine c =
        kinetra::ParseCommandLine(QStringList{QStringLiteral("kinetra")} + arguments);
    if (mistake) {
        QCOMPARE(c.request, Request::Mistake);
        // The message names the value and every language there is to choose from.
        const QString typed = arguments.size() == 1 ? arguments[0].section('=', 1)
                                                    : arguments.constLast();
        // The message quotes the value as it was typed, not in its normal form: for "xx-yy-zz" it
        // holds 'xx-yy-zz'. A lone argument has its value after "=", otherwise the value is the
        // last argument.
        QVERIFY2(c.text.contains(QStringLiteral("Kinetra has no texts in the language '%1'; it "
                                                "speaks en (English), ")
                                     .arg(typed)),
                 qPrintable(c.text));
        // The space before the code and the bracket after it keep a two-letter code from being
        // found inside some other word of the message.
        for (const QString& code : kinetra::ShippedLanguages()) {
            QVERIFY2(c.text.contains(QStringLiteral(" %1 (").arg(code)), qPrintable(c.text));
        }
        QVERIFY(c.text.contains(QStringLiteral("de (German)")));
        // The checks below are for a run that goes ahead, so a mistake ends here.
        return;
    }
    QCOMPARE(c.request, Request::Run);
    QCOMPARE(c.language.value_or(QString()), language);
    // value_or() above turns a missing language into an empty string, so an option holding an
    // empty string would pass there. This line tells the two apart.
    QCOMPARE(c.language.has_value(), !language.isEmpty());
    // The option is the program's own: Qt is not given it.
    QCOMPARE(c.qtArguments, QStringList{QStringLiteral("kinetra")});
}

void CommandLineTest::styleSheet_data() {
    QTest::addColumn<QString>("file");  // a name in the test's folder, or an absolute path
    QTest::addColumn<QString>("message");  // a part of the mistake's text; empty: it is read
    QTest::newRow("a style sheet") << "small.qss" << "";
    QTest::newRow("exactly the largest") << "largest.qss" << "";
    QTest::newRow("one byte too large") << "large.qss" << "is larger than 1024 KiB.";
    QTest::newRow("missing") << "missing.qss" << "does not exist.";
    QTest::newRow("a folder") << "folder" << "is not a regular file.";
    // Qt would read an endless device until memory ran out, and wait on a FIFO forever.
    QTest::newRow("an endless device") << "/dev/zero" << "is not a regular file.";
    QTest::newRow("a FIFO") << "fifo" << "is not a regular file.";
}

// Every file is made anew for each row in a temporary folder, which is deleted when the function
// returns. The row then picks one path for the parser.
void CommandLineTest::styleSheet() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The two bytes \xc3\xa9 are one character in UTF-8, so the decoded text is one shorter than
    // the bytes. A parser that read the file as Latin-1 would fail both the size check and the
    // comparison of the text.
    const QByteArray small = "QPushButton { color: red; } /* \xc3\xa9 */\n";
    // The lambda returns nothing, because QVERIFY and QCOMPARE leave a function with a plain
    // return.
    auto write = [&folder](const char* name, const QByteArray& bytes) {
        // The file closes when f goes out of scope at the end of the lambda, so all its bytes are
        // written before the parser opens it.
        QFile f(folder.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    };
    write("small.qss", small);
    // Spaces take one byte each in UTF-8, so the number of characters read back equals the number
    // of bytes written. The next file is one byte longer, and the two together pin the limit as
    // inclusive.
    write("largest.qss", QByteArray(kinetra::kMaxStyleSheetBytes, ' '));
    write("large.qss", QByteArray(kinetra::kMaxStyleSheetBytes + 1, ' '));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // mkfifo() is a POSIX call that takes the path in the file system's encoding, hence
    // encodeName(). It returns 0 on success.
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);

    // An absolute path such as /dev/zero is used as it stands; other names are looked up in the
    // temporary folder.
    const QString path = file.startsWith('/') ? file : folder.filePath(file);
    const kinetra::CommandLine c =
        kinetra::ParseCommandLine({QStringLiteral("kinetra"), QStringLiteral("-stylesheet"), path});
    // Qt is never handed the file to read itself.
    if (message.isEmpty()) {
        QCOMPARE(c.request, Request::Run);
        QCOMPARE(c.qtArguments, QStringList{QStringLiteral("kinetra")});
        // Must come before the lines that dereference styleSheet: QVERIFY leaves the test when
        // there is no value.
        QVERIFY(c.styleSheet.has_value());
        // Counts characters, not bytes, so the small sheet is measured after decoding.
        QCOMPARE(c.styleSheet->size(),
                 file == "small.qss" ? QString::fromUtf8(small).size()
                                     : qsizetype(kinetra::kMaxStyleSheetBytes));
        if (file == "small.qss") QCOMPARE(*c.styleSheet, QString::fromUtf8(small));
    } else {
        QCOMPARE(c.request, Request::Mistake);
        // Path and message are filled in by one arg() call, so a percent sign in the path could
        // not be taken for a place marker.
        QVERIFY2(c.text.contains(QStringLiteral("The style sheet '%1' %2").arg(path, message)),
                 qPrintable(c.text));
        QVERIFY(!c.styleSheet);
    }
}

// The expected values -1 (no zoom given) and 0 (a mistake) lie outside the range from 50 to 300,
// so neither can be confused with a real zoom.
void CommandLineTest::zoom_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("percent");  // 0: a mistake
    QTest::newRow("none: fit at start") << QStringList{} << -1;
    QTest::newRow("150") << QStringList{"--zoom", "150"} << 150;
    QTest::newRow("the lowest, after =") << QStringList{"--zoom=50"} << 50;
    QTest::newRow("the highest, after one dash") << QStringList{"-zoom", "300"} << 300;
    QTest::newRow("with a percent sign") << QStringList{"--zoom", "120%"} << 120;
    // 49 and 301 are refused while 50 and 300 are accepted, which pins both ends of the range as
    // inclusive.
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
        // Among the rows that are mistakes, a single argument means --zoom without a value; the
        // others have a value that is out of range or not a whole number.
        QVERIFY2(c.text.contains(arguments.size() == 1 ? "Missing value after '--zoom'."
                                                       : "The zoom must be a whole percent from "
                                                         "50 to 300"),
                 qPrintable(c.text));
        return;
    }
    QCOMPARE(c.request, Request::Run);
    // The row's -1 becomes nullopt, so a run without the option must leave zoomPercent empty and
    // not fill in a default.
    QCOMPARE(c.zoomPercent, percent < 0 ? std::nullopt : std::optional<int>(percent));
    // The zoom is the program's own: Qt is not given it.
    QCOMPARE(c.qtArguments, QStringList{"kinetra"});
}

void CommandLineTest::helpListsTheOptions() {
    // The program is called as ./kinetra here, yet the usage line has to show the name without its
    // folder.
    const QString help = kinetra::ParseCommandLine({QStringLiteral("./kinetra"),
                                                    QStringLiteral("--help")}).text;
    // The usage line names the program, although no application exists while it is read.
    QVERIFY2(help.startsWith(QStringLiteral("Usage: kinetra [options]\n")), qPrintable(help));
    for (const char* option : {"-h, --help", "-v, --version", "--zoom <percent>",
                               "--platform <name>", "--style <style>", "--stylesheet <file>",
                               "--reverse", "--language <code>"}) {
        // The option is also the failure message, so a failing run names the one that the help
        // lacks.
        QVERIFY2(help.contains(QLatin1String(option)), option);
    }
    // The languages are the build's, in its order, with English.
    QVERIFY2(help.simplified().contains(QStringLiteral("(%1; en for English)")
                               .arg(kinetra::ShippedLanguages().join(QStringLiteral(", ")))),
             qPrintable(help));
    // Qt's rarer options are accepted but not listed.
    QVERIFY(!help.contains(QStringLiteral("qwindowgeometry")));
    QVERIFY(help.contains(QStringLiteral("teaching program for chemistry lessons")));
}

void CommandLineTest::versionNamesBoth() {
    const QString version = kinetra::ParseCommandLine({QStringLiteral("kinetra"),
                                                       QStringLiteral("--version")}).text;
    // qVersion() is the version of the Qt library loaded at run time, which may differ from the
    // one the program was built with. The whole text is compared, line ends included.
    QCOMPARE(version, QStringLiteral("kinetra 1.0\nQt %1\n").arg(QLatin1String(qVersion())));
}

// This main function creates no application object, so the tests also prove that parsing works
// without one. It has to, because its result supplies QApplication's arguments.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
