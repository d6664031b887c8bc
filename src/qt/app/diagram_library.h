// The diagram window, with Qt Charts, comes from a library of its own that the program loads
// when the diagram is first shown: a start that does not show the diagram loads neither.
#pragma once

#include <memory>

#include <QString>

namespace kinetra {

class Dispatcher;
class TfDiagram;
class TfGases;
class TfMeasurements;
class View;

// The diagram window's view, hidden, from the diagram library: the one the program was linked
// with, else the one installed beside the program, loaded now. Throws std::runtime_error,
// naming the library and the reason, when it cannot be loaded.
std::unique_ptr<View> NewDiagramWindowView(TfDiagram& form, const TfGases& gases,
                                           const TfMeasurements& measurements,
                                           Dispatcher& dispatcher);

// Where the program looks for the diagram library when it was not linked with it.
QString DiagramLibraryPath();

}  // namespace kinetra
