// A window that the main window's View menu opens, as the program puts it together: its form
// with its entry in that menu, and its view, built when the window is first shown.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "form.h"
#include "view.h"

class QWidget;

namespace kinetra {

class Dispatcher;
class TfGases;
class ViewMenuWindow;

// What a window's view is built with: the main window, the dispatch point, and the other
// windows, whose forms it may read.
struct WindowContext {
    TfGases& gases;
    QWidget& mainWindow;
    Dispatcher& dispatcher;
    const std::vector<std::unique_ptr<ViewMenuWindow>>& windows;

    // The form of class F among the windows; throws std::logic_error when none is of that class.
    template <class F>
    F& FormOf() const;
};

class ViewMenuWindow {
public:
    virtual ~ViewMenuWindow() = default;

    // Creates the window's form in app, after the main window: the form puts its entry at
    // the end of the main window's View menu.
    virtual Form& CreateForm(Application& app) = 0;
    // The form, once created; null before.
    virtual Form* CreatedForm() const = 0;
    // Sets up what the window needs from the start, while its view is not yet built (a key
    // that works in every window, texts in the language shown); by default nothing.
    virtual void Start(const WindowContext& context) { (void)context; }
    // Builds the window's view, hidden; it is registered with the dispatch point, follows the
    // zoom and takes the main window's menu keys.
    virtual std::unique_ptr<View> BuildView(const WindowContext& context) = 0;
    // Whether the view is to be built while the window is hidden, because the logic relies on
    // it (the questions it asks); by default it waits for the window's first showing.
    virtual bool NeededHidden() const { return false; }
};

// A window of the View menu whose form is of class F, made by Application::CreateForm.
template <class F>
class ViewMenuWindowOf : public ViewMenuWindow {
public:
    Form& CreateForm(Application& app) override {
        app.CreateForm(form_);
        return *form_;
    }
    Form* CreatedForm() const override { return form_; }
    F& TheForm() const { return *form_; }

private:
    F* form_ = nullptr;
};

// The form of class F among windows; throws std::logic_error when none is of that class.
template <class F>
F& FormOf(const std::vector<std::unique_ptr<ViewMenuWindow>>& windows) {
    for (const auto& w : windows) {
        if (auto* form = dynamic_cast<F*>(w->CreatedForm())) return *form;
    }
    throw std::logic_error("no window of the asked form is registered");
}

template <class F>
F& WindowContext::FormOf() const {
    return kinetra::FormOf<F>(windows);
}

}  // namespace kinetra
