// The help window's view: the read-only help text and the Close button.
#pragma once

#include <QWidget>

#include "bindings.h"
#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

namespace kinetra {

class TfHelp;

class HelpWindowView : public QWidget, public View {
public:
    HelpWindowView(TfHelp& form, Dispatcher& dispatcher);

    // Brings the text and the button up to date, the text's scroll position kept, and shows
    // or hides the window as the form says.
    void Sync() override;
    // Whether the window is in front, which decides what Help › Help does with it.
    void Observe() override;

    // Maps the text, the button and the window's size through zoom; the window keeps its
    // place.
    void ApplyZoom(const Zoom& zoom) override;

protected:

private:
    TfHelp& form_;
    Dispatcher& dispatcher_;
    Bindings bindings_;
    WindowPresence presence_;
};

}  // namespace kinetra
