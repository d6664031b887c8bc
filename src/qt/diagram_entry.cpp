// The diagram library's entry: the diagram window's view, made for the program that loads it.
#include "diagram_entry.h"

#include "diagram_window.h"
#include "view_zoom.h"

extern "C" kinetra::View* kinetra_new_diagram_window_view(kinetra::TfDiagram& form,
                                                          const kinetra::TfGases& gases,
                                                          const kinetra::TfMeasurements& measurements,
                                                          kinetra::Dispatcher& dispatcher,
                                                          kinetra::ViewZoom& zoom) {
    auto* view = new kinetra::DiagramWindowView(form, gases, measurements, dispatcher);
    // The user sizes the diagram: it keeps its size in designed pixels through the zooms.
    zoom.FollowResizable(*view, [view](const kinetra::Zoom& z) { view->ApplyZoom(z); });
    return view;
}
