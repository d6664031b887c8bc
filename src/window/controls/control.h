// Toolkit-neutral control objects: what a control holds, and the simple controls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "color.h"

namespace kinetra {

using Handler = std::function<void()>;

enum class ControlKind { Label, Edit, Memo, Button, RadioButton, TrackBar, PickList, Shape, Image };

// What a control's handlers may change, as a value: taken before a user action and put back
// when the action is undone. Each kind of control uses its own part. Reused from one saving
// to the next, the strings keep their capacity, so that saving in a running lesson allocates
// nothing.
struct ControlState {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Enabled = true, Visible = true;
    bool flag = false;                   // a radio button's check, an edit's awaiting mark
    Color colour{};                      // a label's font, a shape's fill
    int min = 0, max = 0, position = 0;  // a slider; position is also a pick list's selection
    std::string text;                    // an edit's text
    const char* hint = nullptr;          // an edit's reason for its awaiting mark
    std::vector<std::string> lines;      // a memo's lines, a pick list's items

    // The same texts compare equal wherever they are stored; a hint by its literal.
    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// What every control of a window's layout holds. Geometry is in pixels of the window's
// client area at the design size; FontHeight follows the toolkit's convention (-15 is a
// character height of 15 pixels, 0 the default font).
class Control {
public:
    Control(ControlKind kind, std::string name, int left, int top, int width, int height);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }

    // Copies into state what a handler may change: the place, size, enabled and visible
    // states, and what the kind adds. Captions, fonts, hints and the tab order are the
    // layout's and never change.
    virtual void Save(ControlState& state) const;
    // Puts a saved state back as it was, running no handler.
    virtual void Restore(const ControlState& state);

    std::string Name;
    int Left, Top, Width, Height;
    int FontHeight = 0;
    bool FontBold = false;
    std::string Hint;      // shown when the pointer rests on the control, if ShowHint
    bool ShowHint = false;
    int TabOrder = -1;     // -1: the control takes no keyboard focus
    bool TabStop = false;  // whether the Tab key reaches it
    bool Enabled = true;
    bool Visible = true;

private:
    ControlKind kind_;
};

// A static text that sizes itself to its caption; FontColor is Default or an RGB colour.
class Label : public Control {
public:
    Label(std::string name, int left, int top, int width, int height, std::string caption);
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;
    std::string Caption;
    Color FontColor = clDefault;
};

// A single-line, read-only text box.
class Edit : public Control {
public:
    Edit(std::string name, int left, int top, int width, int height);
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;
    std::string Text;
    bool RightAligned = false;
    bool ReadOnly = false;
    bool Stale = false;  // the text awaits a calculation that will bring it up to date
    // While Stale, why, and what brings it up to date: a marked text; none for the default.
    const char* AwaitingHint = nullptr;
};

// A multi-line text box. Append splits its text into lines at every CR, LF and CR LF.
class Memo : public Control {
public:
    enum class ScrollBars { None, AutoVertical };

    Memo(std::string name, int left, int top, int width, int height);
    void Clear() { Lines.clear(); }
    void Append(std::string_view text);
    std::string Text() const;  // the lines joined by LF
    void Save(ControlState& state) const override;
    void Restore(const ControlState& state) override;

    std::vector<std::string> Lines;
    Color Background = clDefault;
    bool ReadOnly = false;
    bool WordWrap = true;
    ScrollBars Scroll = ScrollBars::None;
};

// A push button; Click runs OnClick only while the button is visible and enabled.
class Button : public Control {
public:
    Button(std::string name, int left, int top, int width, int height, std::string caption);
    void Click();
    std::string Caption;
    Handler OnClick;
};

// A picture; Picture names the artwork that the view paints for it.
class Image : public Control {
public:
    Image(std::string name, int left, int top, int width, int height, std::string picture);
    std::string Picture;
};

// An item of a menu bar: a menu with items, or an item that runs OnClick. ShortCut is the
// key that chooses the item from anywhere in its window, as portable text ("Ctrl+Q", "F1");
// empty for none.
class MenuItem {
public:
    MenuItem(std::string name, std::string caption);
    void Click();
    std::string Name;
    std::string Caption;
    std::string ShortCut;
    Handler OnClick;
    std::vector<MenuItem*> Items;
};

}  // namespace kinetra
