// Record's command on the main window, and the rows' texts in the language shown.
#include "measurements_start.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

#include "dispatcher.h"
#include "gases.h"
#include "law_table.h"
#include "laws.h"
#include "measurements.h"
#include "translation.h"

namespace kinetra {

QAction* AddRecordKey(TfMeasurements& form, QWidget& mainWindow, Dispatcher& dispatcher) {
    auto* record = new QAction(QCoreApplication::translate(kTextContext, kRecordText), &mainWindow);
    record->setObjectName(QStringLiteral("acRecord"));
    record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    record->setShortcutContext(Qt::ApplicationShortcut);
    mainWindow.addAction(record);
    QObject::connect(record, &QAction::triggered, &mainWindow,
                     [&form, &dispatcher] { dispatcher.Dispatch([&form] { form.btRecordClick(); }); });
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
