// Saving through QSaveFile, and the save dialog without stored settings.
#include "file_saving.h"

#include <QFileDialog>
#include <QSaveFile>
#include <QCoreApplication>
#include <QSettings>

#include "translation.h"

namespace kinetra {

QString SaveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void KeepNoToolkitSettings() {
#ifndef Q_OS_WIN
    // Under a device file no folder can be made, so a settings file is never created; the
    // user's own settings of other Qt programs stay as they are. (On Windows these settings
    // live in the registry, which a path does not redirect.)
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    }
#endif
}

QString AskCsvFileName(QWidget* parent, const QString& suggested) {
    KeepNoToolkitSettings();
    QFileDialog dialog(parent, QCoreApplication::translate("Kinetra", "Save as CSV"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("Kinetra", "CSV files (*.csv)"),
                           QCoreApplication::translate("Kinetra", "All files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace kinetra
