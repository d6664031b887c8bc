// The diagram window's frame and its entry in the View menu.
#include "diagram.h"

#include "gases.h"
#include "text_mark.h"

namespace kinetra {

TfDiagram::TfDiagram(Application& app)
    : Form(app, "fDiagram", KT_TEXT("Kinetra", "Diagram"), 120, 90, 640, 480),
      mViewDiagram(*fGases, *this, "mViewDiagram", KT_TEXT("Kinetra", "Diagram"), "Ctrl+D") {}

}  // namespace kinetra
