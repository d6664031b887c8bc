// The help window's view: the read-only help text and the Close button.
#pragma once

#include <QWidget>

#include "bindings.h"
#include "dispatcher.h"

namespace kinetra {

class TfHelp;

class HelpWindowView : public QWidget {
public:
    HelpWindowView(TfHelp& form, Dispatcher& dispatcher);

    // Brings the text and the button up to date; the text's scroll position is kept.
    void Sync();

protected:
    // Closing only hides the window, through the logic, so it keeps its state.
    void closeEvent(QCloseEvent* event) override;

private:
    TfHelp& form_;
    Dispatcher& dispatcher_;
    Bindings bindings_;
};

}  // namespace kinetra
