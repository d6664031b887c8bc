// Record's command on the main window, and the rows' texts in the language shown.
#include "measurements_start.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <cstdint>

#include "bindings.h"
#include "dispatcher.h"
#include "gases.h"
#include "law_table.h"
#include "laws.h"
#include "measurements.h"
#include "menu_keys.h"
#include "record_note.h"
#include "translation.h"

namespace kinetra {

namespace {

// Puts action first in menu, a separator after it, with an access key that its new siblings
// leave free.
void PutFirst(QMenu& menu, QAction& action) {
    AccessKeys keys;
    const QList<QAction*> items = menu.actions();
    for (QAction* item : items) keys.Mark(item->text());
    action.setText(keys.MarkFree(action.text()));
    QAction* before = items.value(0);
    menu.insertAction(before, &action);
    menu.insertSeparator(before);
}

}  // namespace

QAction* AddRecordKey(TfMeasurements& form, QWidget& mainWindow, const TfGases& gases,
                      Dispatcher& dispatcher) {
    auto* record = new QAction(QCoreApplication::translate(kTextContext, kRecordText), &mainWindow);
    record->setObjectName(QStringLiteral("acRecord"));
    record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    record->setShortcutContext(Qt::ApplicationShortcut);
    mainWindow.addAction(record);
    RecordNote* note = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(&mainWindow)) {
        if (QMenu* file = main->menuBar()->findChild<QMenu*>(ToQString(gases.mFile.Name))) {
            PutFirst(*file, *record);
        }
        // Below the read-outs' last row, gas 2's amount and partial pressure, in the client
        // area that holds them (and scrolls them where the window is smaller than it).
        QWidget* first = main->findChild<QWidget*>(ToQString(gases.Label14.Name));
        if (first && first->parentWidget()) {
            note = new RecordNote(first->parentWidget(), first,
                                  main->findChild<QWidget*>(ToQString(gases.Label16.Name)));
        }
    }
    QObject::connect(record, &QAction::triggered, &mainWindow, [&form, &dispatcher, note] {
        // A refused or failed Record leaves the last row as it was, and no note.
        const std::vector<Measurement>& rows = form.Table.Rows();
        const std::uint64_t before = rows.empty() ? 0 : rows.back().Serial;
        if (!dispatcher.Dispatch([&form] { form.btRecordClick(); })) return;
        if (note && !rows.empty() && rows.back().Serial != before) {
            note->ShowRecorded(rows.back().Number);
        }
    });
    return record;
}

RecordTexts ShownTexts(const TfGases& gases) {
    RecordTexts texts = EnglishTexts();
    for (std::string* t : AllTexts(texts)) *t = Translated(*t).toStdString();
    for (int law = 0; law < kLawCount; ++law) {
        const RadioButton& button = gases.*ModeOf(Law(law)).button;
        texts.LawNames[std::size_t(law)] = Translated(button.Caption).trimmed().toStdString();
    }
    return texts;
}

}  // namespace kinetra
