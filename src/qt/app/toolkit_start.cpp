// Starting Qt with its messages held back, so that a start without a desktop ends in one line.
#include "toolkit_start.h"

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

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The only fatal message of a start is Qt giving up on every platform; Qt would abort
        // and dump core once this returns. The process ends here instead, without running
        // destructors of a half-built application.
        std::fputs(kNoDesktopMessage, stderr);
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
