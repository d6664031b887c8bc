// The help window: a fixed, read-only help text and a Close button.
#pragma once

#include "form.h"
#include "text_mark.h"

namespace kinetra {

class TfHelp : public Form {
public:
    explicit TfHelp(Application& app);
    ~TfHelp() override;

    Memo memoHelp{"memoHelp", 14, 10, 1014, 510};
    Button btClose{"btClose", 934, 544, 94, 31, KT_TEXT("Kinetra", "Close")};

    void btCloseClick();  // hides the window; it is kept for the next showing
    // Shows the window, in front and active, at its list of keys.
    void ShowKeys();

    // Counts ShowKeys calls, so that the view turns to the keys at each one; which page the
    // reader turns to in between is the view's, as the text's scroll position is.
    unsigned KeysAsked = 0;
};

// The one help window, set by Application::CreateForm.
extern TfHelp* fHelp;

}  // namespace kinetra
