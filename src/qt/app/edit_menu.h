// The main window's Edit menu: Undo and Redo, the view's own commands over the undo history.
#pragma once

#include <QtGlobal>

class QAction;
class QMainWindow;

namespace kinetra {

// Undo's and Redo's captions, and what the announcement says before what they changed.
inline constexpr const char* kEditText = QT_TRANSLATE_NOOP("Kinetra", "&Edit");
inline constexpr const char* kUndoText = QT_TRANSLATE_NOOP("Kinetra", "&Undo");
inline constexpr const char* kRedoText = QT_TRANSLATE_NOOP("Kinetra", "&Redo");
inline constexpr const char* kUndoneText = QT_TRANSLATE_NOOP("Kinetra", "Undone");
inline constexpr const char* kRedoneText = QT_TRANSLATE_NOOP("Kinetra", "Redone");

struct EditCommands {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
};

// Puts the Edit menu into window's menu bar before the menu named before (at the end when
// there is none), with Undo on Ctrl+Z and Redo on Ctrl+Shift+Z and Ctrl+Y, both disabled.
// Their keys work in the main window only: another window may undo its own changes.
EditCommands AddEditMenu(QMainWindow& window, const char* before);

}  // namespace kinetra
