// The list of keys: read from the menus as they are built, so that a command added to a menu
// is listed with its key in every language, and written by hand for the keys without one.
#include "key_list.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <iterator>

#include "translation.h"

namespace kinetra {

namespace {

// Keys that no menu shows, a line per place and meaning. The keys are Qt's portable names,
// as the desktop's standard keys are bound on Linux; the window is the one they work in, or
// empty for every window. The manual page lists the same keys.
struct OtherKey {
    const char* window;
    const char* keys;  // separated by ", "
    const char* what;
};
constexpr OtherKey kOtherKeys[] = {
    {"", "Tab, Shift+Tab",
     QT_TRANSLATE_NOOP("Kinetra", "Moves to the next or the previous control, in reading order.")},
    {"", "Alt+letter",
     QT_TRANSLATE_NOOP("Kinetra", "Opens the menu, or presses the button, whose underlined "
                                  "letter it is; in an open menu the letter alone chooses.")},
    {"", "Return, Enter, Space",
     QT_TRANSLATE_NOOP("Kinetra", "Presses the button that has the focus, such as Calculate.")},
    {"", "Esc, Ctrl+W, Ctrl+F4",
     QT_TRANSLATE_NOOP("Kinetra", "Closes the window it is pressed in, except the main window; "
                                  "closes the About notice too.")},
    {"", "Ctrl+wheel",
     QT_TRANSLATE_NOOP("Kinetra", "Zooms all windows in or out, a step for each notch of the "
                                  "mouse wheel.")},
    {"fGases", "Esc", QT_TRANSLATE_NOOP("Kinetra", "Leaves full screen.")},
    {"fGases", "Left, Right, Up, Down",
     QT_TRANSLATE_NOOP("Kinetra", "In the law buttons, chooses the law: Tab reaches the chosen "
                                  "law, the arrow keys choose another.")},
    {"fGases", "Left, Right, Up, Down",
     QT_TRANSLATE_NOOP("Kinetra", "On a slider, moves it by a small step.")},
    {"fGases", "PgUp, PgDown",
     QT_TRANSLATE_NOOP("Kinetra", "On a slider, moves it by a large step, as a click on its "
                                  "track does.")},
    {"fGases", "Home, End",
     QT_TRANSLATE_NOOP("Kinetra", "On a slider, moves it to its lowest or its highest value.")},
    {"fGases", "Up, Down, Alt+Down",
     QT_TRANSLATE_NOOP("Kinetra", "In the list of the value to be calculated, chooses the "
                                  "value; Alt+Down opens the list.")},
    {"fGases", "Ctrl+A, Ctrl+C, Ctrl+Ins",
     QT_TRANSLATE_NOOP("Kinetra", "On a read-out, which Tab reaches as it reaches the "
                                  "controls: Ctrl+A selects its value, Ctrl+C copies it.")},
    {"fMeasurements", "Up, Down, Shift+Up, Shift+Down, Ctrl+A",
     QT_TRANSLATE_NOOP("Kinetra", "In the table, moves from row to row; with Shift, selects "
                                  "the rows on the way; Ctrl+A selects every row.")},
    {"fMeasurements", "Ctrl+C, Ctrl+Ins",
     QT_TRANSLATE_NOOP("Kinetra", "Copies the selected rows, or every row when none is "
                                  "selected, to paste into a spreadsheet.")},
    {"fMeasurements", "Del",
     QT_TRANSLATE_NOOP("Kinetra", "Deletes the selected rows; it asks first when some of them "
                                  "were never saved.")},
    {"fMeasurements", "Ctrl+Z",
     QT_TRANSLATE_NOOP("Kinetra", "Undoes the last Record, Delete or Clear all of the table, "
                                  "here instead of the main window's last change.")},
    {"fMeasurements", "Ctrl+Shift+Z, Ctrl+Y",
     QT_TRANSLATE_NOOP("Kinetra", "Redoes the last Record, Delete or Clear all undone here.")},
    {"fDiagram", "Ctrl+C, Ctrl+Ins",
     QT_TRANSLATE_NOOP("Kinetra", "Copies the diagram as a picture.")},
    {"fHelp", "Up, Down, PgUp, PgDown, Ctrl+Home, Ctrl+End",
     QT_TRANSLATE_NOOP("Kinetra", "Scrolls the text that has the focus.")},
    {"fHelp", "Left, Right",
     QT_TRANSLATE_NOOP("Kinetra", "On the tabs below the text, turns to another page.")},
};

// The "keys" that are no key sequence, and how each language writes them.
struct WordKey {
    const char* portable;
    const char* shown;
};
constexpr WordKey kWordKeys[] = {
    {"Ctrl+wheel", QT_TRANSLATE_NOOP("Kinetra", "Ctrl+mouse wheel")},
    {"Alt+letter", QT_TRANSLATE_NOOP("Kinetra", "Alt+underlined letter")},
};

// The list's headings, in its order: the menus first, then each window's own keys.
struct Heading {
    const char* window;
    const char* text;
};
constexpr const char* kMenusHeading = QT_TRANSLATE_NOOP("Kinetra", "The menus");
constexpr Heading kHeadings[] = {
    {"", QT_TRANSLATE_NOOP("Kinetra", "In every window")},
    {"fGases", QT_TRANSLATE_NOOP("Kinetra", "In the main window")},
    {"fMeasurements", QT_TRANSLATE_NOOP("Kinetra", "In the measurements window")},
    {"fDiagram", QT_TRANSLATE_NOOP("Kinetra", "In the diagram window")},
    {"fHelp", QT_TRANSLATE_NOOP("Kinetra", "In the help window")},
};
constexpr const char* kIntroduction = QT_TRANSLATE_NOOP(
    "Kinetra", "All the keys of Kinetra, window by window. The keys of the menus work in every "
               "window, unless the list says otherwise.");
// A menu command whose keys work only in the main window, which holds the menus.
constexpr const char* kOnlyIn = QT_TRANSLATE_NOOP("Kinetra", "%1 (in the main window)");
// A command's place: its menu, then the command, as the help's texts write it.
constexpr char16_t kMenuPlace[] = u"%1 \u203a %2";

QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

// A caption without its access key's mark ("E&xit" is "Exit", "&&" an ampersand).
QString Plain(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

QString ShownKey(const QString& portable) {
    for (const WordKey& w : kWordKeys) {
        if (portable == QLatin1String(w.portable)) return Text(w.shown);
    }
    return QKeySequence(portable, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}

// Where a menu's commands work when not everywhere: the window whose menu bar holds them.
struct MenuPlace {
    const QWidget* sharing;  // another window, which has the commands that work everywhere
    QString ownWindow;       // the menu bar's window, by its object name
};

void AddMenuRows(const QMenu& menu, const QString& place, const MenuPlace& where,
                 std::vector<KeyRow>& rows) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString here = QString::fromUtf16(kMenuPlace).arg(place, Plain(action->text()));
        if (const QMenu* sub = action->menu()) {
            AddMenuRows(*sub, here, where, rows);
            continue;
        }
        if (action->shortcuts().isEmpty()) continue;
        KeyRow row;
        QStringList shown;
        for (const QKeySequence& key : action->shortcuts()) {
            row.keys << PortableKey(key);
            shown << key.toString(QKeySequence::NativeText);
        }
        row.shown = shown.join(QLatin1String(", "));
        row.what = here;
        row.fromMenu = true;
        if (where.sharing && !where.sharing->actions().contains(action)) {
            row.window = where.ownWindow;
            row.what = Text(kOnlyIn).arg(here);
        }
        rows.push_back(row);
    }
}

// A heading across both columns, then the rows: one table for all, so that the keys of every
// window stand in one column.
void AddRows(QString& html, const QString& heading, const std::vector<const KeyRow*>& rows) {
    if (rows.empty()) return;
    html += QLatin1String("<tr><td colspan=\"2\"><h3>") + heading.toHtmlEscaped() +
            QLatin1String("</h3></td></tr>");
    for (const KeyRow* row : rows) {
        // The keys' column a third of the page, as long as their longest list allows.
        html += QLatin1String("<tr><td width=\"33%\"><b>") + row->shown.toHtmlEscaped() +
                QLatin1String("</b></td><td>") + row->what.toHtmlEscaped() +
                QLatin1String("</td></tr>");
    }
}

}  // namespace

QString PortableKey(const QKeySequence& key) { return key.toString(QKeySequence::PortableText); }

std::vector<KeyRow> MenuKeyRows(const QMenuBar& bar, const QWidget* sharing) {
    std::vector<KeyRow> rows;
    const MenuPlace where{sharing, bar.window()->objectName()};
    for (const QAction* action : bar.actions()) {
        if (const QMenu* menu = action->menu()) {
            AddMenuRows(*menu, Plain(action->text()), where, rows);
        }
    }
    return rows;
}

std::vector<KeyRow> OtherKeyRows() {
    std::vector<KeyRow> rows;
    for (const OtherKey& k : kOtherKeys) {
        KeyRow row;
        row.window = QLatin1String(k.window);
        row.keys = QString::fromLatin1(k.keys).split(QLatin1String(", "));
        QStringList shown;
        for (const QString& key : row.keys) shown << ShownKey(key);
        row.shown = shown.join(QLatin1String(", "));
        row.what = Text(k.what);
        rows.push_back(row);
    }
    return rows;
}

std::vector<KeyRow> AllKeyRows(const QMenuBar& bar, const QWidget* sharing) {
    std::vector<KeyRow> rows = MenuKeyRows(bar, sharing);
    std::vector<KeyRow> others = OtherKeyRows();
    rows.insert(rows.end(), std::make_move_iterator(others.begin()),
                std::make_move_iterator(others.end()));
    return rows;
}

QString KeyListHtml(const std::vector<KeyRow>& rows) {
    QString html = QLatin1String("<p>") + Text(kIntroduction).toHtmlEscaped() +
                   QLatin1String("</p><table cellspacing=\"0\" cellpadding=\"3\">");
    std::vector<const KeyRow*> menus;
    for (const KeyRow& row : rows) {
        if (row.fromMenu) menus.push_back(&row);
    }
    AddRows(html, Text(kMenusHeading), menus);
    for (const Heading& heading : kHeadings) {
        std::vector<const KeyRow*> own;
        for (const KeyRow& row : rows) {
            if (!row.fromMenu && row.window == QLatin1String(heading.window)) own.push_back(&row);
        }
        AddRows(html, Text(heading.text), own);
    }
    return html + QLatin1String("</table>");
}

}  // namespace kinetra
