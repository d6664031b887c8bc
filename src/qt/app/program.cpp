// The start's order: the logic's windows, the zoom chosen, the views built at it.
#include "program.h"

#include "app_view.h"
#include "gases.h"
#include "help.h"
#include "main_window.h"
#include "view_zoom.h"
#include "window_arranger.h"

namespace kinetra {

// Builds the program in dependency order: fGases and fHelp are dereferenced only after
// CreateWindows, and Run hands control to the view.
Program::Program(const StartOptions& options) {
    CreateWindows(app_);
    const Zoom zoom = options.fitted ? ViewZoom::Starting(options.zoomPercent,
                                                          MainWindowView::DesignedGeometry(*fGases))
                                     : Zoom();
    view_ = std::make_unique<AppView>(app_, *fGases, *fHelp, zoom);
    // Tests for an absent percent, not zero: only a fitted zoom may shrink again once the frame is
    // known.
    if (options.fitted) view_->WindowZoom().Start(!options.zoomPercent);
    view_->Arranger().SetAtFirstShowing(options.arranged);
}

// Defined here because deleting view_ needs AppView complete.
Program::~Program() = default;

TfGases& Program::Gases() const { return *fGases; }

int Program::Run() const { return view_->Run(); }

}  // namespace kinetra
