// The dispatch point: errors caught and reported, then every view synced with the logic.
#include "app_view.h"

#include <stdexcept>
#include <string>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>

#include "about_notice.h"
#include "accessible_controls.h"
#include "announcer.h"
#include "artwork.h"
#include "decimal_separator.h"
#include "designed_face.h"
#include "error_box.h"
#include "gases.h"
#include "help.h"
#include "help_window.h"
#include "main_window.h"
#include "measurements.h"
#include "readable_colours.h"
#include "refusal_balloon.h"
#include "slider_track_style.h"
#include "tick_band_style.h"
#include "translation.h"
#include "view_menu_windows.h"
#include "view_zoom.h"
#include "window_arranger.h"
#include "zoom_style.h"

namespace kinetra {

bool UseStyle(const QString& name) {
    QStyle* style = QStyleFactory::create(name);
    if (!style) return false;
    // The style's own sizes follow the zoom, its sliders' ticks are drawn once and it takes a
    // track click across the slider's height.
    QApplication::setStyle(new SliderTrackStyle(new TickBandStyle(new ZoomStyle(style))));
    return true;
}

void PrepareToolkit() {
    UseStyle(QStringLiteral("Fusion"));
    KeepSelectionReadable();
    // Where the compact face of the layouts is installed it keeps the captions close to their
    // designed widths.
    QApplication::setFont(InDesignedFace(QApplication::font()));
    // The help window and the notice are windows too; only the logic ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ties the running windows to the desktop entry, for the dock's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kinetra.Kinetra"));
    InitArtwork();
    QApplication::setWindowIcon(ApplicationIcon());
    InstallAccessibleControls();
}

void CreateWindows(Application& app) {
    const std::string separator = SystemDecimalSeparator();
    app.CreateForm(fGases, [&separator](TfGases& form) { form.DecimalSeparator = separator; });
    app.CreateForm(fHelp);
}

AppView::AppView(Application& app, TfGases& gases, TfHelp& help, const Zoom& zoom)
    : app_(app), gases_(gases), guard_(gases), windows_(ViewMenuWindows()),
      zoom_(std::make_unique<ViewZoom>(*this, zoom)) {
    // The View menu's windows come first, each putting its entry in the main window's menu.
    for (const auto& window : windows_) window->CreateForm(app);
    // One line per window; the order is the order of their updates after each action. All
    // windows follow one zoom; the main window and the notice are built at it.
    auto main = std::make_unique<MainWindowView>(gases, *this, zoom);
    zoom_->FollowMain(*main);
    AddView(std::move(main));
    // The help window, with its long text, is built when it is first shown.
    AddWindowView(help, [this, &help] {
        return std::make_unique<HelpWindowView>(help, *this, MainWindow().menuBar());
    });
    auto notice = std::make_unique<AboutNotice>(gases.popAbout, *this, zoom);
    zoom_->Follow(*notice, true);
    AddView(std::move(notice));
    // Then the View menu's, each built when it is first shown, and each given what it needs
    // from the start; the arrangement places those that are open.
    arranger_ = std::make_unique<WindowArranger>(*this, *zoom_, MainWindow());
    for (const auto& w : windows_) {
        ViewMenuWindow& window = *w;
        window.Start(Context());
        const OnDemandView& view = AddWindowView(
            *window.CreatedForm(), [this, &window] { return window.BuildView(Context()); },
            [&window] { return window.NeededHidden(); });
        arranger_->AddWindow(*window.CreatedForm(), view);
    }
    // The arrangement below the windows it places, then the zoom's commands join the
    // logic's View menu.
    const QString view = ToQString(gases.mView.Name);
    if (auto* menu = MainWindow().menuBar()->findChild<QMenu*>(view)) {
        arranger_->AddCommand(*menu);
        zoom_->AddCommands(*menu);
        MainWindow().AddViewItems(*menu);
    }
    // The history starts at the window as the start left it.
    history_.Start(gases);
    edit_ = AddEditMenu(MainWindow(), gases.mView.Name.c_str());
    for (QAction* action : MainWindow().findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty()) menuKeys_.push_back(action);
    }
    QObject::connect(edit_.undo, &QAction::triggered, edit_.undo, [this] { StepHistory(true); });
    QObject::connect(edit_.redo, &QAction::triggered, edit_.redo, [this] { StepHistory(false); });
    balloon_ = new RefusalBalloon(MainWindow().Client());
    announcer_ = new Announcer(MainWindow().Client());
}

OnDemandView& AppView::AddWindowView(const Form& form, OnDemandView::Builder build,
                                     std::function<bool()> needed) {
    return AddView(std::make_unique<OnDemandView>(
        form,
        [this, build = std::move(build)] {
            std::unique_ptr<View> view = build();
            zoom_->Follow(*view);
            if (QWidget* window = view->Window()) ShareMenuKeys(*window);
            return view;
        },
        std::move(needed)));
}

WindowContext AppView::Context() {
    return WindowContext{gases_, MainWindow(), *this, windows_};
}

void AppView::Register(View& view) {
    // A view built at the zoom follows it already.
    zoom_->Follow(view);
    view.Sync();
}

View* AppView::BuiltView(View& view) {
    auto* later = dynamic_cast<OnDemandView*>(&view);
    return later ? later->IfBuilt() : &view;
}

void AppView::ShareMenuKeys(QWidget& window) const {
    // The measurements window undoes its own rows with the keys of Edit › Undo and Redo.
    QList<QKeySequence> own;
    for (const QAction* a : window.actions() + window.findChildren<QAction*>()) own += a->shortcuts();
    for (QAction* action : menuKeys_) {
        bool taken = false;
        for (const QKeySequence& key : action->shortcuts()) taken = taken || own.contains(key);
        if (!taken) window.addAction(action);
    }
}

AppView::~AppView() {
    ended_ = true;
    arranger_.reset();
    zoom_.reset();
    while (!views_.empty()) views_.pop_back();
}

MainWindowView& AppView::MainWindow() const { return ViewOf<MainWindowView>(); }
HelpWindowView& AppView::HelpWindow() const { return ViewOf<HelpWindowView>(); }
AboutNotice& AppView::Notice() const { return ViewOf<AboutNotice>(); }

bool AppView::Dispatch(const std::function<void()>& action, QWidget* source) {
    if (ended_) return true;
    ++depth_;
    // One user action is all that one event sets off; a dispatch nested in it (from the loop
    // of an error box) is part of it. A failed action is undone before the box tells of it.
    const bool outermost = depth_ == 1;
    if (outermost) {
        for (const auto& v : views_) v->Observe();
        if (balloon_) balloon_->hide();  // the last refusal is old news
        before_ = Snapshot();
    }
    Guarded outcome = Guard(!outermost ? action : [this, &action] {
        guard_.Begin();
        try {
            action();
        } catch (const std::exception& e) {
            guard_.Undo();
            throw std::runtime_error(UndoneActionText(&e));
        } catch (...) {
            guard_.Undo();
            throw std::runtime_error(UndoneActionText(nullptr));
        }
    });
    // The views follow the outermost action, also after an error that the user answered
    // with OK. depth_ still counts this dispatch, so that an action from the loop of an error
    // box about the sync itself does not start a second sync inside the first.
    if (depth_ == 1 && outcome != Guarded::Aborted && !ended_ && !app_.Terminated()) {
        const Guarded synced = Guard([this, source, &outcome] {
            const Refusal refused = guard_.Finish();
            if (!refused && outcome == Guarded::Done) {
                history_.Kept(gases_);
            } else if (refused && mainStep_) {
                // The guard put the window back as it was before the step; so goes the history.
                stepping_ == kUndoneText ? history_.Redo(gases_) : history_.Undo(gases_);
            }
            SyncEditMenu();
            SyncViews();
            if (refused && balloon_) {
                QWidget* beside = source;
                if (!refused.beside.empty()) {
                    beside = MainWindow().findChild<QWidget*>(ToQString(refused.beside));
                }
                balloon_->ShowAt(beside, Translated(refused.note));
            } else if (outcome == Guarded::Done && announcer_) {
                ActionSnapshot after = Snapshot();
                // Rows an undo brings back were recorded before: no row is new.
                if (stepping_) after.rows = std::min(after.rows, before_.rows);
                const QString change = SpokenChange(before_, after, gases_,
                                                    source ? source->objectName() : QString());
                if (!stepping_) {
                    announcer_->Say(change);
                } else {
                    const QString step = QCoreApplication::translate(kTextContext, stepping_);
                    announcer_->Say(change.isEmpty() ? step : step + QStringLiteral(". ") + change);
                }
            }
        });
        if (outcome == Guarded::Done || synced == Guarded::Aborted) outcome = synced;
    }
    --depth_;
    if (outcome == Guarded::Aborted || (depth_ == 0 && app_.Terminated())) {
        ended_ = true;
        if (running_) QCoreApplication::exit(0);
    }
    return outcome == Guarded::Done;
}

Guarded AppView::Guard(const std::function<void()>& work) {
    const Guarded outcome = RunGuarded(ErrorBoxParent(), work);
    return outcome == Guarded::Aborted && !AbortMayEnd() ? Guarded::Failed : outcome;
}

bool AppView::AbortMayEnd() noexcept {
    try {
        return app_.MayEnd();
    } catch (...) {
        // Without the question the user cannot choose; ending is what they asked for.
        return true;
    }
}

QWidget* AppView::ErrorBoxParent() const noexcept {
    // While the views are being built the main window's may not exist yet.
    for (const auto& v : views_) {
        if (auto* window = dynamic_cast<MainWindowView*>(v.get())) return window;
    }
    return nullptr;
}

ActionSnapshot AppView::Snapshot() const {
    std::size_t rows = 0;
    int lastRow = 0;
    for (const auto& w : windows_) {
        if (auto* measurements = dynamic_cast<const TfMeasurements*>(w->CreatedForm())) {
            rows = measurements->Table.Rows().size();
            if (rows > 0) lastRow = measurements->Table.Rows().back().Number;
        }
    }
    return kinetra::Snapshot(gases_, rows, lastRow);
}

bool AppView::StepHistory(bool back) {
    mainStep_ = true;
    const bool done = DispatchStep(back, [this, back] {
        if (back) {
            history_.Undo(gases_);
        } else {
            history_.Redo(gases_);
        }
    });
    mainStep_ = false;
    return done;
}

bool AppView::DispatchStep(bool back, const std::function<void()>& action) {
    const char* outer = stepping_;
    stepping_ = back ? kUndoneText : kRedoneText;
    const bool done = Dispatch(action);
    stepping_ = outer;
    return done;
}

void AppView::SyncEditMenu() {
    if (edit_.undo) edit_.undo->setEnabled(history_.CanUndo());
    if (edit_.redo) edit_.redo->setEnabled(history_.CanRedo());
}

void AppView::SyncViews() {
    for (const auto& v : views_) v->Sync();
    // A window first shown by this action may have the windows arranged.
    if (arranger_) arranger_->Synced();
}

int AppView::Run() {
    TfGases& gases = gases_;
    Dispatch([&gases] { gases.Show(); });
    if (ended_) return 0;
    running_ = true;
    QApplication::exec();
    running_ = false;
    return 0;
}

}  // namespace kinetra
