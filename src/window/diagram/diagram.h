// The diagram window: the chosen law drawn at the present state, with the recorded points.
#pragma once

#include "diagram_form.h"
#include "form.h"

namespace kinetra {

// What it shows is worked out from the main window when it is shown (law_diagram.h); the
// window itself holds only the form chosen for each law.
class TfDiagram : public Form {
public:
    explicit TfDiagram(Application& app);
    ~TfDiagram() override;

    // The user picks the form, by its index in FormsOf(law), for the law's diagram.
    void ChooseForm(Law law, std::size_t index) { Forms.Choose(law, index); }

    DiagramForms Forms;  // kept for the run
};

// The one diagram window, set by Application::CreateForm.
extern TfDiagram* fDiagram;

}  // namespace kinetra
