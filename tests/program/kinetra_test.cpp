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
};

void KinetraTest::endsAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // the start of standard output
    QTest::addColumn<QString>("err");  // all of standard error

    const QString noDesktop = QString::fromUtf8(kinetra::kNoDesktopMessage) + '\n';
    // A program that opened its window would not end: each row ends by itself or fails.
    const QProcessEnvironment offscreen = With("QT_QPA_PLATFORM", "offscreen");

    QTest::newRow("--help, without a desktop")
        << QStringList{"--help"} << Bare() << 0 << "Usage: kinetra [options]\n" << "";
    QTest::newRow("--version, without a desktop")
        << QStringList{"--version"} << Bare() << 0 << "kinetra 1.0\nQt 6." << "";
    QTest::newRow("an unknown option, where a window could open")
        << QStringList{"--frobnicate"} << offscreen << 2 << ""
        << "kinetra: Unknown option 'frobnicate'.\nTry 'kinetra --help' for the options.\n";
    QTest::newRow("a zoom out of range, where a window could open")
        << QStringList{"--zoom", "20"} << offscreen << 2 << ""
        << "kinetra: The zoom must be a whole percent from 50 to 300, as in --zoom 150; '20' is "
           "not.\nTry 'kinetra --help' for the options.\n";
    QTest::newRow("no desktop") << QStringList{} << Bare() << 1 << "" << noDesktop;
    QTest::newRow("a display that nobody serves")
        << QStringList{} << With("DISPLAY", ":9731") << 1 << "" << noDesktop;
    QTest::newRow("a platform plugin that is not installed")
        << QStringList{"-platform", "nowhere"} << Bare() << 1 << "" << noDesktop;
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
    QCOMPARE(stdErr, err);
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

QTEST_GUILESS_MAIN(KinetraTest)
#include "kinetra_test.moc"
