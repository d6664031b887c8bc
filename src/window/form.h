// Windows, the application that ends when its main window closes, and the popup notifier.
#pragma once

#include <string>
#include <vector>

#include "color.h"
#include "control.h"

namespace kinetra {

class Form;

// Creates windows and knows the main one; closing that one terminates the event loop.
class Application {
public:
    // Stores the new window in ref before its creation handler runs, builds it, then runs
    // the creation handler; the first window so created becomes the main window.
    template <class T>
    void CreateForm(T*& ref) {
        ref = nullptr;
        T* form = new T(*this);
        ref = form;
        owned_.push_back(form);
        if (!mainForm_) mainForm_ = form;
        form->DoCreate();
    }

    ~Application();
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Form* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }

private:
    std::vector<Form*> owned_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

// A top-level window. Close asks nothing: the main window terminates the application,
// any other window is hidden and kept.
class Form {
public:
    Form(Application& app, std::string name, std::string caption, int left, int top,
         int clientWidth, int clientHeight);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void DoCreate() {}  // the creation event
    void Show();                // visible, in front and active
    void Close();

    Application& App() const { return app_; }
    // The controls in creation order, which is also their stacking order.
    const std::vector<Control*>& Controls() const { return controls_; }

    std::string Name;
    std::string Caption;
    int Left, Top, ClientWidth, ClientHeight;
    bool Visible = false;
    unsigned ShowCount = 0;  // counts Show calls, so a view can bring the window forward

protected:
    template <class T>
    T& AddControl(T& control) {
        controls_.push_back(&control);
        return control;
    }

private:
    Application& app_;
    std::vector<Control*> controls_;
};

// The About notice's owner: a pop-up window that the notifier shows and hides.
class PopupNotifier {
public:
    explicit PopupNotifier(std::string name) : Name(std::move(name)) {}
    void Show() {
        Visible = true;
        ++ShowCount;
    }
    void Hide() { Visible = false; }

    std::string Name;
    std::string Title;
    std::string Text;
    Color Background = clDefault;
    bool Visible = false;
    unsigned ShowCount = 0;
};

}  // namespace kinetra
