// The simple controls: a memo's line splitting, and buttons and menu items that run handlers.
#include "control.h"

#include <utility>

namespace kinetra {

// Builds the simple controls, copies their changeable state into a ControlState and back, splits
// and joins a memo's lines, and runs click handlers. Each Save override first lets Control::Save
// copy the common part and then adds its kind's fields, and Restore mirrors it. A field added to
// one of the pair has to be added to the other, or an undo loses it. Restore assigns the fields
// directly, which is why no handler runs.
Control::Control(ControlKind kind, std::string name, int left, int top, int width, int height)
    : Name(std::move(name)), Left(left), Top(top), Width(width), Height(height), kind_(kind) {}

Label::Label(std::string name, int left, int top, int width, int height, std::string caption)
    : Control(ControlKind::Label, std::move(name), left, top, width, height),
      Caption(std::move(caption)) {}

namespace {

// The place, size, enabled and visible states, from a control into its saved state or back:
// the state names them as the control does, so that one copy serves both ways.
template <class From, class To>
void CopyCommon(const From& from, To& to) {
    // Both directions go through this one list: a common field left out here would keep its
    // changed value after an undo.
    to.Left = from.Left;
    to.Top = from.Top;
    to.Width = from.Width;
    to.Height = from.Height;
    to.Enabled = from.Enabled;
    to.Visible = from.Visible;
}

}  // namespace

void Control::Save(ControlState& s) const { CopyCommon(*this, s); }
void Control::Restore(const ControlState& s) { CopyCommon(s, *this); }

void Label::Save(ControlState& s) const { Control::Save(s); s.colour = FontColor; }
void Label::Restore(const ControlState& s) { Control::Restore(s); FontColor = s.colour; }

Edit::Edit(std::string name, int left, int top, int width, int height)
    : Control(ControlKind::Edit, std::move(name), left, top, width, height) {}

void Edit::Save(ControlState& s) const {
    Control::Save(s);
    s.text = Text;
    s.flag = Stale;
    // Copies the pointer, not the characters, so the text must outlive the saved states that hold
    // it, as a string literal does.
    s.hint = AwaitingHint;
}
void Edit::Restore(const ControlState& s) {
    Control::Restore(s);
    Text = s.text;
    Stale = s.flag;
    AwaitingHint = s.hint;
}

Memo::Memo(std::string name, int left, int top, int width, int height)
    : Control(ControlKind::Memo, std::move(name), left, top, width, height) {}

void Memo::Append(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            Lines.push_back(std::move(line));
            // A moved-from string has an unspecified value; clearing it makes sure that the next
            // line starts empty.
            line.clear();
            // Steps over the LF of a CR LF pair, so that "a\r\nb" gives "a" and "b" without an
            // empty line between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // What follows the last break is a line even when empty: "a\n" adds "a" and "", and an empty
    // text adds one empty line.
    Lines.push_back(std::move(line));
}

void Memo::Save(ControlState& s) const { Control::Save(s); s.lines = Lines; }
void Memo::Restore(const ControlState& s) { Control::Restore(s); Lines = s.lines; }

std::string Memo::Text() const {
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        // The separator goes before each line but the first, so the text gets no extra LF at its
        // end.
        if (i > 0) text += '\n';
        text += Lines[i];
    }
    return text;
}

Button::Button(std::string name, int left, int top, int width, int height, std::string caption)
    : Control(ControlKind::Button, std::move(name), left, top, width, height),
      Caption(std::move(caption)) {}

void Button::Click() {
    if (Visible && Enabled && OnClick) OnClick();
}

Image::Image(std::string name, int left, int top, int width, int height, std::string picture)
    : Control(ControlKind::Image, std::move(name), left, top, width, height),
      Picture(std::move(picture)) {}

MenuItem::MenuItem(std::string name, std::string caption)
    : Name(std::move(name)), Caption(std::move(caption)) {}

void MenuItem::Click() {
    // A menu item without a handler does nothing; calling an empty std::function would throw.
    if (OnClick) OnClick();
}

}  // namespace kinetra
