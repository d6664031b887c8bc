// Every key of the program, as the help window lists it: the menus' keys read from the menus
// themselves, and a written line for each key that no menu shows.
#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <vector>

class QMenuBar;
class QWidget;

namespace kinetra {

// One line of the list: keys that do one thing in one place.
struct KeyRow {
    // The window the keys work in, by its object name ("fMeasurements"); empty for every
    // window of the program, which is where the menus' keys work.
    QString window;
    // Each key in Qt's portable text ("Ctrl+R", "PgUp"), or for what is no key sequence, its
    // English words ("Ctrl+wheel", "Alt+letter"), as the manual page writes them.
    QStringList keys;
    QString shown;  // the keys as the language shown writes them, joined by commas
    QString what;   // what they do, in the language shown
    bool fromMenu = false;  // read from a menu item
};

// The portable text of a key as the rows hold it.
QString PortableKey(const QKeySequence& key);

// A row for each item of the bar's menus that has a key, in the menus' order: its keys and
// its place ("File › Exit"). sharing is another window, which shares the commands whose keys
// work in every window; a command it lacks works only in the bar's window, and its row says
// so. Without one every command counts as working everywhere.
std::vector<KeyRow> MenuKeyRows(const QMenuBar& bar, const QWidget* sharing = nullptr);

// The keys that no menu shows: moving between and within controls, closing windows, zooming
// with the wheel, the keys of the windows' own commands.
std::vector<KeyRow> OtherKeyRows();

// The menus' rows, then the others.
std::vector<KeyRow> AllKeyRows(const QMenuBar& bar, const QWidget* sharing = nullptr);

// The rows as a page of rich text: a short introduction, then one table of the keys in bold
// beside what they do, the menus' rows first, then a heading for each window's own.
QString KeyListHtml(const std::vector<KeyRow>& rows);

}  // namespace kinetra
