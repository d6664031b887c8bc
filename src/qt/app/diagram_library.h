// The diagram window, with Qt Charts, comes from a library of its own that the program loads
// when the diagram is first shown: a start that does not show the diagram loads neither.
#pragma once

#include <functional>
#include <memory>

#include <QString>

namespace kinetra {

class Dispatcher;
class TfDiagram;
class TfGases;
class MoleculeMotion;
class TfMeasurements;
class TfSpeeds;
class View;

// The diagram window's view, hidden, from the diagram library: the one the program was linked
// with, else the one installed beside the program, loaded now. Throws std::runtime_error,
// naming the library and the reason, when it cannot be loaded.
std::unique_ptr<View> NewDiagramWindowView(TfDiagram& form, const TfGases& gases,
                                           const TfMeasurements& measurements,
                                           Dispatcher& dispatcher);

// The speed chart window's view, hidden, from the same library, loaded as the diagram's is;
// motion is the main window's moving molecules and moving says whether they move now. Throws
// std::runtime_error as NewDiagramWindowView does.
std::unique_ptr<View> NewSpeedChartView(TfSpeeds& form, const TfGases& gases,
                                        const MoleculeMotion& motion, std::function<bool()> moving,
                                        Dispatcher& dispatcher);

// Where the program looks for the diagram library when it was not linked with it.
QString DiagramLibraryPath();

}  // namespace kinetra
