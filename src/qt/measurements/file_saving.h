// Writing a file whole or not at all, and a file dialog that keeps nothing between runs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace kinetra {

// Writes bytes to path through a temporary file that replaces the old one only once it is
// complete. Empty when written; otherwise the reason, in the system's words, with the file
// at path untouched.
QString SaveWhole(const QString& path, const QByteArray& bytes);

// Asks for the name of a CSV file to write, starting from suggested, and its type among types
// (each a description; type is the one selected at first, then the one chosen); empty when
// the user cancels. Qt's dialog would keep its last folder and history in a settings file of
// its own: the program stores nothing between runs, so those settings go nowhere.
QString AskCsvFileName(QWidget* parent, const QString& suggested, const QStringList& types,
                       int& type);

// The folder that the save dialog starts in, as an absolute path that exists: last (where
// the previous file of this run went) while it exists, else the user's home folder, else the
// working folder. A home that does not exist (HOME=/nonexistent) would have the dialog
// offer a path that a save resolves against the working folder.
QString SuggestedFolder(const QString& last);

// Sends every settings file that Qt would write on the program's behalf nowhere; before the
// first file dialog.
void KeepNoToolkitSettings();

}  // namespace kinetra
