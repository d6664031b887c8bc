// The help window's view: the pages of help below one another's tabs, and the Close button.
#pragma once

#include <QWidget>

#include <vector>

#include "bindings.h"
#include "dispatcher.h"
#include "view.h"
#include "zoom.h"

class QMenuBar;
class QTabBar;
class QTextBrowser;

namespace kinetra {

class TfHelp;

// The form's text is the first page; the pages after it stand in the same place, one shown at
// a time, chosen by the tabs below them. Which page is shown and where each is scrolled are
// the reader's, kept from one showing to the next; only Help › Keyboard Shortcuts turns to
// the keys.
class HelpWindowView : public QWidget, public View {
public:
    enum Page { kIntroduction, kGuide, kKeys };

    // menus is the main window's menu bar, whose keys the key list shows; without one the list
    // has only the keys that no menu shows.
    HelpWindowView(TfHelp& form, Dispatcher& dispatcher, const QMenuBar* menus = nullptr);

    // Brings the text and the button up to date, the text's scroll position kept, shows or
    // hides the window as the form says, and turns to the keys when they were asked for.
    void Sync() override;
    // Whether the window is in front, which decides what Help › Help does with it.
    void Observe() override;

    // Maps the pages, the tabs, the button and the window's size through zoom; the window
    // keeps its place.
    void ApplyZoom(const Zoom& zoom) override;

    // The page shown, and the widget of each page.
    Page ShownPage() const;
    QWidget* PageWidget(Page page) const { return pages_.at(std::size_t(page)); }

protected:
    // Lists the keys anew for a menu that gained a command since the last showing.
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* AddTextPage(const char* name, const char* title);
    // The pages in the first page's place, the tabs below it, at zoom.
    void PlacePages(const Zoom& zoom);
    void Turn(int page);
    void ListKeys();

    TfHelp& form_;
    Dispatcher& dispatcher_;
    const QMenuBar* menus_;
    Bindings bindings_;
    WindowPresence presence_;
    QTabBar* tabs_ = nullptr;
    std::vector<QWidget*> pages_;  // in Page's order, the form's memo first
    QTextBrowser* keys_ = nullptr;
    unsigned keysAsked_ = 0;  // the form's KeysAsked last turned to
};

}  // namespace kinetra
