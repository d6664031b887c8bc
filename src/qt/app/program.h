// The program as it starts: the logic's windows, their views and the zoom they are built at.
#pragma once

#include <memory>
#include <optional>

#include "form.h"

namespace kinetra {

class AppView;
class TfGases;

// What a start may ask beyond the program's own defaults.
struct StartOptions {
    // The zoom the windows start at; without one, the fit to the screen.
    std::optional<int> zoomPercent;
    // Whether the start fits the windows to their screen.
    bool fitted = true;
    // Whether a window of the View menu, first shown, has the windows arranged on the screen.
    bool arranged = true;

    // The start of a program that places the windows itself (a test, a benchmark): at actual
    // size where the layout puts them.
    static StartOptions AsLaidOut() {
        StartOptions options;
        options.fitted = false;
        options.arranged = false;
        return options;
    }
    // The start at percent, or fitted to the screen without one.
    static StartOptions AtZoom(std::optional<int> percent) {
        StartOptions options;
        options.zoomPercent = percent;
        return options;
    }
};

// The windows of the window logic created, then their views built and registered, all
// hidden, at the zoom of the start: the fit to the screen is worked out before the first
// widget exists, so that nothing is built at one size and then zoomed to another. The toolkit
// must have been prepared (PrepareToolkit) and, for another language, its texts loaded.
class Program {
public:
    explicit Program(const StartOptions& options = {});
    ~Program();

    Application& App() { return app_; }
    AppView& View() const { return *view_; }
    TfGases& Gases() const;

    // Shows the main window and runs the event loop until the program ends; always 0.
    int Run() const;

private:
    Application app_;  // made before the views, which go first
    std::unique_ptr<AppView> view_;
};

}  // namespace kinetra
