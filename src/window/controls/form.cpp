// Windows and the application: closing the main window ends the run, others only hide.
#include "form.h"

#include <utility>

namespace kinetra {

// Ends the windows' lives, newest first, and decides what closing one does. Close asks the
// window's own query first, and for the main window then the other windows. Terminate merely sets
// a flag, so the windows exist until the Application is destroyed.
Application::~Application() {
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) delete *it;
}

Form::Form(Application& app, std::string name, std::string caption, int left, int top,
           int clientWidth, int clientHeight)
    : Name(std::move(name)), Caption(std::move(caption)), Left(left), Top(top),
      ClientWidth(clientWidth), ClientHeight(clientHeight), app_(app) {}

void Form::ForEachGraphic(const std::function<void(const Control&)>& paint) const {
    for (const Control* c : controls_) {
        if (c->Kind() == ControlKind::Shape || c->Kind() == ControlKind::Image) paint(*c);
    }
}

void Form::Show() {
    Visible = true;
    // Counts even when the window is already visible, so that a repeated Show can be noticed.
    ++ShowCount;
}

bool Application::MayEnd() const {
    for (Form* form : owned_) {
        if (form != mainForm_ && !form->MayEnd()) return false;
    }
    return true;
}

void Form::Close() {
    // A window without a query counts as agreeing.
    if (OnCloseQuery && !OnCloseQuery()) return;
    if (app_.MainForm() == this) {
        if (!app_.MayEnd()) return;
        app_.Terminate();
    } else {
        Visible = false;
    }
}

}  // namespace kinetra
