// The diagram window: the chosen law drawn at the present state, with the recorded points.
#pragma once

#include "diagram_form.h"
#include "form.h"
#include "view_menu_entry.h"

namespace kinetra {

// What it shows is worked out from the main window when it is shown (law_diagram.h); the
// window itself holds only the form chosen for each law.
class TfDiagram : public Form {
public:
    // Created after the main window, whose View menu shows it.
    explicit TfDiagram(Application& app);

    ViewMenuEntry mViewDiagram;

    // The user picks the form, by its index in FormsOf(law), for the law's diagram.
    void ChooseForm(Law law, std::size_t index) { Forms.Choose(law, index); }

    DiagramForms Forms;  // kept for the run
};

}  // namespace kinetra
