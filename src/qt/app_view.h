// The Qt side of the application: the three views and the one dispatch point between them
// and the window logic.
#pragma once

#include <memory>

#include "dispatcher.h"

class QString;
class QWidget;

namespace kinetra {

class AboutNotice;
class Application;
class HelpWindowView;
class MainWindowView;
class TfGases;
class TfHelp;

// Application-wide settings that must precede the first widget: the Fusion style (a click
// on a slider's track is a page step on every desktop), the compiled-in pictures and the
// application icon, and a loop that only the logic ends.
void PrepareToolkit();

// Creates the main window into fGases, then the help window into fHelp, as the program
// starts: the read-outs get the system's decimal separator before the first is written.
void CreateWindows(Application& app);

class AppView final : public Dispatcher {
public:
    // Builds the views of both windows and the About notice, all hidden.
    AppView(Application& app, TfGases& gases, TfHelp& help);
    ~AppView() override;

    bool Dispatch(const std::function<void()>& action) override;

    // Shows the main window and runs the event loop until the logic terminates the
    // application or the error box's Abort ends it; the exit code is always 0.
    int Run();

    MainWindowView& MainWindow() const { return *main_; }
    HelpWindowView& HelpWindow() const { return *help_; }
    AboutNotice& Notice() const { return *notice_; }

private:
    // Shows the error box; true when the user chose Abort.
    bool ReportError(const QString& message);
    void SyncViews();

    Application& app_;
    TfGases& gases_;
    TfHelp& helpForm_;
    std::unique_ptr<MainWindowView> main_;
    std::unique_ptr<HelpWindowView> help_;
    std::unique_ptr<AboutNotice> notice_;
    unsigned mainShown_ = 0, helpShown_ = 0, noticeShown_ = 0;  // ShowCounts already shown
    int depth_ = 0;         // nested dispatches, e.g. from the error box's own loop
    bool running_ = false;  // inside Run's event loop
    bool ended_ = false;    // terminated or aborted: nothing more is dispatched
};

}  // namespace kinetra
