// What the measurements need from the start, before their window is ever built: Record with
// its key, which works from every window, and the rows' texts in the language shown.
#pragma once

#include <QtGlobal>

#include "record_texts.h"

class QAction;
class QWidget;

namespace kinetra {

class Dispatcher;
class TfGases;
class TfMeasurements;

// Record's caption, on its command and its button.
inline constexpr const char* kRecordText = QT_TRANSLATE_NOOP("Kinetra", "&Record");

// Adds Record to mainWindow, first in its File menu, with Ctrl+R working from every window of
// the program while the main window is there; it records through the dispatch point, and a
// note below the read-outs tells the new row's number. The action belongs to mainWindow.
QAction* AddRecordKey(TfMeasurements& form, QWidget& mainWindow, const TfGases& gases,
                      Dispatcher& dispatcher);

// The words of the rows and the diagram in the language shown; the laws as the law buttons
// show them.
RecordTexts ShownTexts(const TfGases& gases);

}  // namespace kinetra
