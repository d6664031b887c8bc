// The View menu's entries: each shows or closes its window, and keeps its place in the menu
// while it lives.
#include "view_menu_entry.h"

#include <algorithm>
#include <utility>

#include "form.h"
#include "gases.h"

namespace kinetra {

ViewMenuEntry::ViewMenuEntry(TfGases& main, Form& window, std::string name, std::string caption,
                             std::string shortCut)
    : MenuItem(std::move(name), std::move(caption)), main_(main) {
    ShortCut = std::move(shortCut);
    // A window in front goes; one hidden, covered or minimised comes forward, as with help.
    OnClick = [&window] {
        if (window.Visible && window.InFront) {
            window.Close();
        } else {
            window.Show();
        }
    };
    main_.mView.Items.push_back(this);
}

ViewMenuEntry::~ViewMenuEntry() {
    std::vector<MenuItem*>& items = main_.mView.Items;
    items.erase(std::remove(items.begin(), items.end(), this), items.end());
}

}  // namespace kinetra
