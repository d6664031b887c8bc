// Standard Qt widgets bound to the window logic's control objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QPalette>
#include <QString>

#include "control.h"
#include "dispatcher.h"
#include "form.h"
#include "zoom.h"

class QWidget;

namespace kinetra {

// One control object and the widget that shows it. The widget belongs to its Qt parent;
// the binding only keeps it in step with the control.
//
// Only what changed reaches the widget: Sync compares each property of the control with what
// the widget shows (or, where reading the widget back is dear, with what it was last given)
// and calls a setter only for a difference, so an unchanged control costs a few comparisons
// and repaints nothing. What the layout fixes for the window's life (place, font, alignment,
// read-only state, scroll bars, slider steps) is given to the widget once, when it is built.
class ControlBinding {
public:
    virtual ~ControlBinding() = default;
    virtual const Control& Model() const = 0;
    virtual QWidget* Widget() const = 0;
    // Pushes what changed in the control into the widget with the widget's signals blocked.
    virtual void Sync() = 0;
    // Maps the control's designed geometry and font height through zoom into the widget; a
    // widget that sizes itself to its content is sized again at the new font.
    virtual void ApplyZoom(const Zoom& zoom) = 0;
};

using Bindings = std::vector<std::unique_ptr<ControlBinding>>;

// Creates the standard widget for a label or windowed control as a child of parent, named
// and placed as the control at zoom and forwarding the user's actions through dispatcher;
// returns nullptr for painted controls (shapes, images), which have no widget of their own.
std::unique_ptr<ControlBinding> BindControl(Control& control, QWidget* parent,
                                            Dispatcher& dispatcher, const Zoom& zoom = Zoom());

// Syncs every binding of a window's widgets.
void SyncBindings(const Bindings& bindings);

// Chains the widgets for the Tab key in their controls' TabOrder; widgets whose control
// takes no focus are left out.
void ApplyTabOrder(const Bindings& bindings);

// The toolkit colour of a logic colour: Default is the palette's defaultRole, FormBackground
// its window colour.
QColor ToQColor(const Color& color, const QPalette& palette, QPalette::ColorRole defaultRole);

// The window logic's UTF-8 text as Qt's.
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace kinetra
