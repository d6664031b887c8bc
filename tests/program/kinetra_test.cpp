// The built program started as a user or a script starts it: what it prints, its exit code,
// and that it opens no window where it must not.
#include <QtTest>

#include <QProcess>
#include <QProcessEnvironment>

#include "toolkit_start.h"

namespace {

// No DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM: a console without a desktop.
QProcessEnvironment Bare() { return QProcessEnvironment(); }

QProcessEnvironment With(const QString& name, const QString& value) {
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

}  // namespace

Q_DECLARE_METATYPE(QProcessEnvironment)

class KinetraTest : public QObject {
    Q_OBJECT

private slots:
    void endsAtOnce_data();
    void endsAtOnce();
    void runsOffscreen_data();
    void runsOffscreen();
    void runsOnAnXDisplay();
};

void KinetraTest::endsAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // the start of standard output
    QTest::addColumn<QString>("err");  // a pattern for all of standard error

    const QString noDesktop =
        QRegularExpression::escape(QString::fromUtf8(kinetra::kNoDesktopMessage) + '\n');
    // Qt's plugins as this system has them installed; offscreen is among them wherever the
    // tests run.
    auto notFound = [](const QString& names) {
        return QStringLiteral("Kinetra cannot open its windows: Qt's platform plugin \"%1\" was "
                              "not found\\. The available platform plugins are: [a-z, -]*"
                              "\\boffscreen\\b[a-z, -]*\\.\n")
            .arg(names);
    };
    auto exactly = [](const QString& text) { return QRegularExpression::escape(text); };
    // A program that opened its window would not end: each row ends by itself or fails.
    const QProcessEnvironment offscreen = With("QT_QPA_PLATFORM", "offscreen");

    QTest::newRow("--help, without a desktop")
        << QStringList{"--help"} << Bare() << 0 << "Usage: kinetra [options]\n" << "";
    QTest::newRow("--version, without a desktop")
        << QStringList{"--version"} << Bare() << 0 << "kinetra 1.0\nQt 6." << "";
    QTest::newRow("an unknown option, where a window could open")
        << QStringList{"--frobnicate"} << offscreen << 2 << ""
        << exactly("kinetra: Unknown option 'frobnicate'.\nTry 'kinetra --help' for the "
                   "options.\n");
    QTest::newRow("a zoom out of range, where a window could open")
        << QStringList{"--zoom", "20"} << offscreen << 2 << ""
        << exactly("kinetra: The zoom must be a whole percent from 50 to 300, as in --zoom 150; "
                   "'20' is not.\nTry 'kinetra --help' for the options.\n");
    QTest::newRow("a language Kinetra does not speak, where a window could open")
        << QStringList{"--language", "pt"} << offscreen << 2 << ""
        << "kinetra: Kinetra has no texts in the language 'pt'; it speaks en \\(English\\), "
           "[^\n]*\\.\nTry 'kinetra --help' for the options\\.\n";
    // Qt would read the device until memory ran out, then crash while tearing down.
    QTest::newRow("a style sheet that never ends, where a window could open")
        << QStringList{"-stylesheet", "/dev/zero"} << offscreen << 2 << ""
        << exactly("kinetra: The style sheet '/dev/zero' is not a regular file.\nTry 'kinetra "
                   "--help' for the options.\n");
    QTest::newRow("no desktop") << QStringList{} << Bare() << 1 << "" << noDesktop;
    QTest::newRow("a display that nobody serves")
        << QStringList{} << With("DISPLAY", ":9731") << 1 << "" << noDesktop;
    QTest::newRow("an installed platform plugin that finds no desktop")
        << QStringList{"-platform", "xcb"} << Bare() << 1 << "" << noDesktop;
    QTest::newRow("a platform plugin that is not installed")
        << QStringList{"-platform", "nowhere"} << Bare() << 1 << "" << notFound("nowhere");
    QTest::newRow("a platform plugin with options, from the environment")
        << QStringList{} << With("QT_QPA_PLATFORM", "nosuch:size=3") << 1 << ""
        << notFound("nosuch");
    QTest::newRow("the command line's plugin before the environment's")
        << QStringList{"-platform", "nowhere"} << offscreen << 1 << "" << notFound("nowhere");
}

void KinetraTest::endsAtOnce() {
    QFETCH(QStringList, arguments);
    QFETCH(QProcessEnvironment, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KINETRA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // A crash or an abort is no exit code at all.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (out.isEmpty()) {
        QCOMPARE(stdOut, QString());
    } else {
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    }
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(),
             qPrintable(stdErr));
}

void KinetraTest::runsOffscreen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"};
    QTest::newRow("Qt's options together")
        << QStringList{"--platform=offscreen", "-reverse", "-style", "Fusion", "-qwindowtitle",
                       "Lesson"};
    QTest::newRow("a zoom asked for") << QStringList{"-platform", "offscreen", "--zoom", "150"};
}

// With the platform on the command line and none in the environment, the program starts and
// runs its loop until it is ended from outside.
void KinetraTest::runsOffscreen() {
    QFETCH(QStringList, arguments);
    QProcess program;
    program.setProcessEnvironment(Bare());
    program.start(QStringLiteral(KINETRA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(2000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(!ended, program.readAllStandardError().constData());
}

// On an X display, a virtual one here, the program opens its windows through Qt's xcb plugin
// and runs its loop. Under the sanitizers it runs with the options that the README gives for
// trying the program by hand: the tests' strict_string_checks stops every start on a display
// at a false alarm inside the keyboard library (libxkbcommon-x11).
void KinetraTest::runsOnAnXDisplay() {
#ifndef KINETRA_XVFB
    QSKIP("Xvfb is not installed");
#else
    QProcess server;
    server.start(QStringLiteral(KINETRA_XVFB),
                 {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    QVERIFY(server.waitForStarted());
    QByteArray display;
    while (!display.endsWith('\n') && server.waitForReadyRead(10000)) {
        display += server.readAllStandardOutput();
    }
    QVERIFY2(!display.trimmed().isEmpty(), server.readAllStandardError().constData());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), ':' + QString::fromLatin1(display.trimmed()));
    if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=1:abort_on_error=1"));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KINETRA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(5000);
    if (!ended) {
        program.terminate();
        if (!program.waitForFinished(10000)) program.kill();
        program.waitForFinished();
    }
    server.terminate();
    server.waitForFinished();
    QVERIFY2(!ended, program.readAllStandardError().constData());
#endif
}

QTEST_GUILESS_MAIN(KinetraTest)
#include "kinetra_test.moc"
