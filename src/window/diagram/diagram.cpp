// The diagram window's frame.
#include "diagram.h"

#include "text_mark.h"

namespace kinetra {

TfDiagram* fDiagram = nullptr;

TfDiagram::TfDiagram(Application& app) : Form(app, "fDiagram", KT_TEXT("Kinetra", "Diagram"), 120, 90, 640, 480) {}

TfDiagram::~TfDiagram() {
    if (fDiagram == this) fDiagram = nullptr;
}

}  // namespace kinetra
