// The Edit menu's place in the menu bar, its captions and keys.
#include "edit_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "menu_keys.h"
#include "translation.h"

namespace kinetra {

// Adds Edit to a menu bar that may already hold menus: their captions are marked first, so that
// Edit's access key is chosen beside theirs. The bar owns the menu and the menu its actions;
// nothing is connected to them here.
EditCommands AddEditMenu(QMainWindow& window, const char* before) {
    QMenuBar* bar = window.menuBar();
    AccessKeys menus;
    for (const QAction* menu : bar->actions()) menus.Mark(menu->text());
    auto* edit = new QMenu(menus.Mark(QCoreApplication::translate(kTextContext, kEditText)), bar);
    edit->setObjectName(QStringLiteral("mEdit"));
    edit->menuAction()->setObjectName(QStringLiteral("mEdit"));
    // Stays null when no menu has that object name, and insertMenu then appends.
    QAction* next = nullptr;
    if (auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(before))) next = menu->menuAction();
    bar->insertMenu(next, edit);

    // A fresh set, since access keys need to differ only within one menu.
    AccessKeys items;
    EditCommands c;
    c.undo = edit->addAction(items.Mark(QCoreApplication::translate(kTextContext, kUndoText)));
    c.undo->setObjectName(QStringLiteral("mEditUndo"));
    c.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    c.redo = edit->addAction(items.Mark(QCoreApplication::translate(kTextContext, kRedoText)));
    c.redo->setObjectName(QStringLiteral("mEditRedo"));
    c.redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                          QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The caller enables each once there is something to undo or redo.
    c.undo->setEnabled(false);
    c.redo->setEnabled(false);
    return c;
}

}  // namespace kinetra
