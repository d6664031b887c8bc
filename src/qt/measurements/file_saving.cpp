// Saving through QSaveFile, and the save dialog without stored settings.
#include "file_saving.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

#include "translation.h"

namespace kinetra {

QString SaveWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that each write reaches the system at once and its failure is seen here:
    // a buffered small file is only written when commit() flushes it, and a failed flush there
    // still lets commit() put the cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    const auto fail = [&file](const QString& reason) {
        file.cancelWriting();
        return reason;
    };
    // A write that the system cuts short (a full disk, a file-size limit) returns the part
    // written without an error; the next write of the rest then fails with the reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) return fail(file.errorString());
        written += step;
    }
    if (!file.flush()) return fail(file.errorString());
    if (file.size() != bytes.size()) {
        return fail(QCoreApplication::translate("Kinetra", "Only %1 of %2 bytes were written.")
                        .arg(file.size())
                        .arg(bytes.size()));
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString SuggestedFolder(const QString& last) {
    for (const QString& folder : {last, QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QDir(folder).absolutePath();
    }
    return QDir::currentPath();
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

QString AskCsvFileName(QWidget* parent, const QString& suggested, const QStringList& types,
                       int& type) {
    KeepNoToolkitSettings();
    QFileDialog dialog(parent, QCoreApplication::translate("Kinetra", "Save as CSV"));
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const QString& description : types) filters << description + QStringLiteral(" (*.csv)");
    dialog.setNameFilters(filters);
    if (type >= 0 && type < filters.size()) dialog.selectNameFilter(filters[type]);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    type = std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().constFirst();
}

}  // namespace kinetra
