// The one function through which the program makes the diagram window's view, shared by the
// diagram library that defines it and the program that looks it up when it loads the library.
#pragma once

namespace kinetra {

class Dispatcher;
class TfDiagram;
class TfGases;
class TfMeasurements;
class View;

// The name under which the library exports the function, and its type.
constexpr const char* kDiagramEntry = "kinetra_new_diagram_window_view";
using DiagramEntry = View* (*)(TfDiagram& form, const TfGases& gases,
                               const TfMeasurements& measurements, Dispatcher& dispatcher);

}  // namespace kinetra

// Builds the diagram window's view, hidden; the caller owns it.
extern "C" kinetra::View* kinetra_new_diagram_window_view(kinetra::TfDiagram& form,
                                                          const kinetra::TfGases& gases,
                                                          const kinetra::TfMeasurements& measurements,
                                                          kinetra::Dispatcher& dispatcher);
