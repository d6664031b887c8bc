// The Qt side of the application: the list of window views and the one dispatch point
// between them and the window logic.
#pragma once

#include <memory>
#include <stdexcept>

#include <QPointer>
#include <vector>

#include "action_guard.h"
#include "edit_menu.h"
#include "dispatcher.h"
#include "error_box.h"
#include "on_demand_view.h"
#include "spoken_change.h"
#include "undo_history.h"
#include "view.h"
#include "view_menu_window.h"
#include "zoom.h"

class QAction;
class QString;
class QWidget;

namespace kinetra {

class AboutNotice;
class Announcer;
class Application;
class HelpWindowView;
class MainWindowView;
class RefusalBalloon;
class TfGases;
class TfHelp;
class ViewZoom;
class WindowArranger;

// Application-wide settings that must precede the first widget: the Fusion style (a click
// on a slider's track is a page step on every desktop), taking that click across the
// slider's whole height and drawing its ticks once, the compiled-in pictures and the
// application icon, and a loop that only the logic ends.
void PrepareToolkit();

// Makes Qt's style of that name the application's, inside the program's own: its sizes follow
// the zoom and its sliders page on a click across the track. False, with the present style
// kept, when Qt has no style of that name.
bool UseStyle(const QString& name);

// Creates the main window into fGases, then the help window into fHelp, as the program
// starts: the read-outs get the system's decimal separator before the first is written.
void CreateWindows(Application& app);

class AppView final : public Dispatcher {
public:
    // Creates the forms of the View menu's windows (ViewMenuWindows), then builds and
    // registers the views of all windows and the About notice, all hidden, with the toolkit
    // at zoom and the main window and the notice built at it; a window that is built at its
    // first showing is registered to be built then.
    AppView(Application& app, TfGases& gases, TfHelp& help, const Zoom& zoom = Zoom());
    ~AppView() override;

    bool Dispatch(const std::function<void()>& action, QWidget* source = nullptr) override;
    bool DispatchStep(bool back, const std::function<void()>& action) override;

    // Shows the main window and runs the event loop until the logic terminates the
    // application or the error box's Abort ends it; the exit code is always 0.
    int Run();

    // Registers a view, brings it up to date at once and returns it; from then on every
    // action syncs it after the views registered before it, and its window follows the zoom.
    // The views are destroyed in the opposite order.
    template <class V>
    V& AddView(std::unique_ptr<V> view) {
        V& added = *view;
        views_.push_back(std::move(view));
        Register(added);
        return added;
    }
    // Registers the view of form's window that build makes at the window's first showing, or
    // while hidden when needed says so (see OnDemandView). Once built it follows the zoom, and
    // the main window's menu keys work from its window too.
    OnDemandView& AddWindowView(const Form& form, OnDemandView::Builder build,
                                std::function<bool()> needed = nullptr);

    // The first registered view of type V; V must have been registered. A window built at
    // its first showing is built now when no view built so far is of type V.
    template <class V>
    V& ViewOf() const {
        for (const auto& v : views_) {
            if (auto* found = dynamic_cast<V*>(BuiltView(*v))) return *found;
        }
        for (const auto& v : views_) {
            auto* later = dynamic_cast<OnDemandView*>(v.get());
            if (!later || later->IfBuilt()) continue;
            if (auto* found = dynamic_cast<V*>(&later->Built())) return *found;
        }
        throw std::logic_error("no view of the asked type is registered");
    }

    // The form of the View menu's window of class F; throws std::logic_error when none is.
    template <class F>
    F& FormOf() const {
        return kinetra::FormOf<F>(windows_);
    }

    MainWindowView& MainWindow() const;
    HelpWindowView& HelpWindow() const;
    AboutNotice& Notice() const;
    // The zoom that all windows follow.
    ViewZoom& WindowZoom() const { return *zoom_; }
    // The main window's undo history, which Edit › Undo and Redo step through.
    const UndoHistory& History() const { return history_; }
    // Edit › Undo (back) or Redo, as one user action through the dispatch point; false when
    // it failed. The announcement says "Undone" or "Redone" and then what changed.
    bool StepHistory(bool back);
    // The arrangement of the main window and the View menu's windows on the screen.
    WindowArranger& Arranger() const { return *arranger_; }

private:
    // The view itself, or the view that an on-demand view has built; null while not built.
    static View* BuiltView(View& view);
    // Has the zoom take in view's window, then syncs view.
    void Register(View& view);
    // What the View menu's windows are built with.
    WindowContext Context();
    // Has the main window's menu keys work from window too, so that F1 there toggles help;
    // a key that window has for a command of its own stays that command.
    void ShareMenuKeys(QWidget& window) const;
    // Runs work, an escaping error shown in the error box. An Abort chosen there ends the
    // program only when AbortMayEnd agrees; otherwise it counts as OK.
    Guarded Guard(const std::function<void()>& work);
    // Asks the windows what File › Exit asks them before the program ends (Application::
    // MayEnd): with recorded rows never saved, Save, Discard or Cancel. False when a window
    // keeps the program running: on Cancel, or when the rows could not be saved.
    bool AbortMayEnd() noexcept;
    // The window that the error box belongs to: the main window once its view exists.
    QWidget* ErrorBoxParent() const noexcept;
    void SyncViews();
    // Enables Undo and Redo as the history allows.
    void SyncEditMenu();
    // The window's state as the announcements compare it.
    ActionSnapshot Snapshot() const;

    Application& app_;
    TfGases& gases_;
    ActionGuard guard_;  // checks each outermost action as a whole
    UndoHistory history_;  // each kept action that changed the main window, to undo
    EditCommands edit_;    // Undo and Redo; the main window owns them
    const char* stepping_ = nullptr;  // while Undo or Redo runs, what its announcement says
    bool mainStep_ = false;           // while the main window's Undo or Redo runs
    QPointer<RefusalBalloon> balloon_;  // tells of a refused action; the main window owns it
    QPointer<Announcer> announcer_;  // tells screen readers what an action changed; likewise
    ActionSnapshot before_;          // the window as the outermost action found it
    std::vector<std::unique_ptr<ViewMenuWindow>> windows_;  // the View menu's, in its order
    std::vector<std::unique_ptr<View>> views_;  // in registration order
    std::unique_ptr<ViewZoom> zoom_;  // goes before the views, the toolkit back at actual size
    std::unique_ptr<WindowArranger> arranger_;  // goes before the zoom and the views it places
    std::vector<QAction*> menuKeys_;  // the main window's actions with keys, as built
    int depth_ = 0;         // nested dispatches, e.g. from the error box's own loop
    bool running_ = false;  // inside Run's event loop
    bool ended_ = false;    // terminated or aborted: nothing more is dispatched
};

}  // namespace kinetra
