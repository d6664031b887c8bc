// The speed chart's window: its frame and its entry in the main window's View menu.
#pragma once

#include "control.h"
#include "form.h"
#include "text_mark.h"

namespace kinetra {

// What it shows comes from the moving molecules, which are the main window's view's; the
// window itself holds nothing else.
class TfSpeeds : public Form {
public:
    // Puts its entry at the end of the main window's View menu.
    explicit TfSpeeds(Application& app);
    ~TfSpeeds() override;

    MenuItem mViewMoleculeSpeeds{"mViewMoleculeSpeeds", KT_TEXT("Kinetra", "Molecule Speeds")};
};

}  // namespace kinetra
