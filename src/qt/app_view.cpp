// The dispatch point: errors caught and reported, then every view synced with the logic.
#include "app_view.h"

#include <exception>
#include <string>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "about_notice.h"
#include "artwork.h"
#include "decimal_separator.h"
#include "gases.h"
#include "help.h"
#include "help_window.h"
#include "main_window.h"

namespace kinetra {

void PrepareToolkit() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The layouts were drawn for a compact face; where the condensed sans face is installed
    // it keeps the captions close to their designed widths.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), font.family()});
    QApplication::setFont(font);
    // The help window and the notice are windows too; only the logic ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ties the running windows to the desktop entry, for the dock's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kinetra.Kinetra"));
    InitArtwork();
    QApplication::setWindowIcon(ApplicationIcon());
}

void CreateWindows(Application& app) {
    const std::string separator = SystemDecimalSeparator();
    app.CreateForm(fGases, [&separator](TfGases& form) { form.DecimalSeparator = separator; });
    app.CreateForm(fHelp);
}

AppView::AppView(Application& app, TfGases& gases, TfHelp& help) : app_(app), gases_(gases) {
    // One line per window; the order is the order of their updates after each action.
    AddView(std::make_unique<MainWindowView>(gases, *this));
    AddView(std::make_unique<HelpWindowView>(help, *this));
    AddView(std::make_unique<AboutNotice>(gases.popAbout, *this));
    // The menu's keys work from the help window too, so F1 there toggles it as well.
    for (QAction* action : MainWindow().findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty()) HelpWindow().addAction(action);
    }
}

AppView::~AppView() {
    ended_ = true;
    while (!views_.empty()) views_.pop_back();
}

MainWindowView& AppView::MainWindow() const { return ViewOf<MainWindowView>(); }
HelpWindowView& AppView::HelpWindow() const { return ViewOf<HelpWindowView>(); }
AboutNotice& AppView::Notice() const { return ViewOf<AboutNotice>(); }

bool AppView::Dispatch(const std::function<void()>& action) {
    if (ended_) return true;
    ++depth_;
    bool failed = false, abort = false;
    try {
        action();
    } catch (const std::exception& e) {
        failed = true;
        abort = ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        failed = true;
        abort = ReportError(QStringLiteral("An unexpected error occurred."));
    }
    --depth_;
    if (abort || (depth_ == 0 && app_.Terminated())) {
        ended_ = true;
        if (running_) QCoreApplication::exit(0);
        return !failed;
    }
    if (ended_ || depth_ > 0) return !failed;
    SyncViews();
    return !failed;
}

bool AppView::ReportError(const QString& message) {
    // The title is the toolkit's default application name; the program adds nothing.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), message,
                    QMessageBox::Ok | QMessageBox::Abort, &MainWindow());
    box.setObjectName(QStringLiteral("errorBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Abort;
}

void AppView::SyncViews() {
    for (const auto& v : views_) v->Sync();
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
