// Windows, the application that ends when its main window closes, and the popup notifier.
#pragma once

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "color.h"
#include "control.h"

namespace kinetra {

class Form;

// Creates windows and knows the main one; closing that one terminates the event loop.
class Application {
public:
    // Stores the new window in ref before its construction starts, builds it, then runs
    // the creation handler; the first window so created becomes the main window. When the
    // construction throws, ref is left null and nothing is kept.
    template <class T>
    void CreateForm(T*& ref) {
        CreateForm(ref, [](T&) {});
    }
    // The same, with setup run on the built window just before its creation handler: for
    // what the run-time library has in place before any window exists (the decimal separator).
    template <class T, class Setup>
    void CreateForm(T*& ref, Setup&& setup) {
        owned_.reserve(owned_.size() + 1);
        // Code run while the window is being built may already reach it through ref.
        void* memory = ::operator new(sizeof(T));
        ref = static_cast<T*>(memory);
        T* form;
        try {
            form = ::new (memory) T(*this);
        } catch (...) {
            ref = nullptr;
            ::operator delete(memory);
            throw;
        }
        ref = form;  // the same address, now as a pointer to the built object
        owned_.push_back(form);
        if (!mainForm_) mainForm_ = form;
        setup(*form);
        form->DoCreate();
    }

    ~Application();
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Form* MainForm() const { return mainForm_; }
    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }
    // Whether the program may end now: asks every window but the main one, in the order they
    // were created, until one says no (Form::MayEnd).
    bool MayEnd() const;

private:
    std::vector<Form*> owned_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

// A top-level window. Close first asks OnCloseQuery, when there is one, and stays open when
// it answers false; then the main window asks the other windows (Application::MayEnd) and
// terminates the application when they agree, and any other window is hidden and kept.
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
    // Asked before the program ends, of every window but the main one: false keeps the
    // program running, for a window whose user chose to keep what the end would lose. A
    // window with nothing to lose agrees.
    virtual bool MayEnd() { return true; }

    Application& App() const { return app_; }
    // The controls in creation order, which is also their stacking order.
    const std::vector<Control*>& Controls() const { return controls_; }
    // Calls paint for each painted control (shapes and pictures) in stacking order, a later
    // one above an earlier one: by default those of the layout; a window with shapes of its
    // own making adds them.
    virtual void ForEachGraphic(const std::function<void(const Control&)>& paint) const;

    std::string Name;
    std::string Caption;
    int Left, Top, ClientWidth, ClientHeight;
    bool Visible = false;
    unsigned ShowCount = 0;  // counts Show calls, so a view can bring the window forward
    // Whether the shown window is in front, neither minimised nor covered by the active window;
    // the view reports it before each user action, and without a view it is taken to be.
    bool InFront = true;
    std::function<bool()> OnCloseQuery;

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
    // A click anywhere on the shown notice: OnClose runs, then the notice hides.
    void Click() {
        if (!Visible) return;
        if (OnClose) OnClose();
        Hide();
    }

    std::string Name;
    std::string Title;
    std::string Text;
    Color Background = clDefault;
    bool Visible = false;
    unsigned ShowCount = 0;
    Handler OnClose;
};

}  // namespace kinetra
