// Starting Qt with its messages held back, so that a start without a desktop ends in one line.
#include "toolkit_start.h"

#include <QRegularExpression>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kinetra {

namespace {

// One message that Qt logged while the application was being built.
struct HeldMessage {
    QtMsgType type;
    QByteArray category, file, function;
    int line;
    QString text;
};

// Qt's message handler is a plain function, so what it holds lives here, and only while
// StartToolkit builds the application.
std::mutex heldMutex;  // Qt may log from its platform's own threads while it starts
std::vector<HeldMessage> held;

// The platform plugins that the user asked for with -platform or QT_QPA_PLATFORM, by name
// alone ("nosuch" of "nosuch:option=1"); empty when Qt picks its own.
QStringList askedPlatforms;

QStringList AskedPlatforms(const QStringList& arguments) {
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    // The command line's choice wins over the environment's, as in Qt.
    const qsizetype at = arguments.lastIndexOf(QStringLiteral("-platform"));
    if (at > 0 && at + 1 < arguments.size()) asked = arguments[at + 1];
    QStringList names;
    for (const QString& choice : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        names << choice.section(QLatin1Char(':'), 0, 0).trimmed();
    }
    names.removeAll(QString());
    return names;
}

// The message of a start that no platform took: when none of the plugins asked for is
// installed, that and the installed ones, which Qt lists at the end of its fatal message;
// otherwise, a plugin was there but found no desktop.
QString FailedStartMessage(const QString& qtMessage) {
    static const QRegularExpression listed(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
    const QRegularExpressionMatch match = listed.match(qtMessage);
    const QStringList available =
        match.hasMatch() ? match.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts)
                         : QStringList();
    bool anyInstalled = askedPlatforms.isEmpty();
    for (const QString& name : askedPlatforms) {
        anyInstalled = anyInstalled || available.contains(name, Qt::CaseInsensitive);
    }
    if (anyInstalled) return QString::fromUtf8(kNoDesktopMessage);
    return QStringLiteral("Kinetra cannot open its windows: Qt's platform plugin \"%1\" was not "
                          "found. The available platform plugins are: %2.")
        .arg(askedPlatforms.join(QStringLiteral("\", \"")),
             available.isEmpty() ? QStringLiteral("none") : available.join(QStringLiteral(", ")));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message of a start is Qt giving up on every platform; Qt would abort
        // and dump core once this returns. The process ends here instead, without running
        // destructors of a half-built application.
        std::fputs(FailedStartMessage(text).toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldMutex);
    held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                    QByteArray(context.function), context.line, text});
}

}  // namespace

Toolkit::Toolkit(const QStringList& arguments) {
    for (const QString& argument : arguments) arguments_.push_back(argument.toLocal8Bit());
    for (QByteArray& argument : arguments_) argv_.push_back(argument.data());
    argc_ = static_cast<int>(argv_.size());
    argv_.push_back(nullptr);

    askedPlatforms = AskedPlatforms(arguments);
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
    qInstallMessageHandler(previous);

    std::vector<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        previous(m.type, context, m.text);
    }
}

Toolkit::~Toolkit() = default;

}  // namespace kinetra
