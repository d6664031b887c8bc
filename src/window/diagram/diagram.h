// The diagram window: the chosen law drawn at the present state, with the recorded points.
#pragma once

#include "form.h"

namespace kinetra {

// What it shows is worked out from the main window when it is shown (law_diagram.h); the
// window itself holds nothing else.
class TfDiagram : public Form {
public:
    explicit TfDiagram(Application& app);
    ~TfDiagram() override;
};

// The one diagram window, set by Application::CreateForm.
extern TfDiagram* fDiagram;

}  // namespace kinetra
