// The error box: the program's one way of telling the user about an error.
#include "error_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <exception>

#include "translation.h"

namespace kinetra {

bool ShowErrorBox(QWidget* parent, const QString& message) noexcept {
    try {
        // The title is the toolkit's default application name; the program adds nothing.
        QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                        QMessageBox::Ok | QMessageBox::Abort, parent);
        box.setObjectName(QStringLiteral("errorBox"));
        // Qt's word for Abort is Cancel in some languages ("Abbrechen"), yet this button ends
        // the program: it says so in the program's own words, and keeps Abort's role.
        box.button(QMessageBox::Abort)
            ->setText(QCoreApplication::translate("Kinetra", "Quit Kinetra"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        return box.exec() == QMessageBox::Abort;
    } catch (...) {
        // Without a box the user cannot choose; carrying on is what the default button does.
        try {
            std::fprintf(stderr, "kinetra: %s\n", message.toLocal8Bit().constData());
        } catch (...) {
            std::fputs("kinetra: an error occurred and could not be shown\n", stderr);
        }
        return false;
    }
}

Guarded RunGuarded(QWidget* parent, const std::function<void()>& work) noexcept {
    // A literal needs no memory, so it is the message when even copying the error's fails.
    QString message = QStringLiteral("An unexpected error occurred.");
    try {
        try {
            work();
            return Guarded::Done;
        } catch (const std::exception& e) {
            message = Translated(e.what());
        } catch (...) {
            message = QCoreApplication::translate("Kinetra", "An unexpected error occurred.");
        }
    } catch (...) {
    }
    return ShowErrorBox(parent, message) ? Guarded::Aborted : Guarded::Failed;
}

}  // namespace kinetra
