// The diagram library's entry: the diagram window's view, made for the program that loads it.
#include "diagram_entry.h"

#include "diagram_window.h"

extern "C" kinetra::View* kinetra_new_diagram_window_view(kinetra::TfDiagram& form,
                                                          const kinetra::TfGases& gases,
                                                          const kinetra::TfMeasurements& measurements,
                                                          kinetra::Dispatcher& dispatcher) {
    return new kinetra::DiagramWindowView(form, gases, measurements, dispatcher);
}
