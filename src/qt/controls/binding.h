// What every widget binding shares: the name, focus, font, place and tooltip from its control,
// and the user's actions forwarded through the one way in.
#pragma once

#include <optional>

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QSignalBlocker>
#include <QString>

#include "bindings.h"

namespace kinetra {

// The part of a binding that needs no more of its control than a Control and of its widget no
// more than a QWidget.
class WidgetBinding : public ControlBinding {
public:

    WidgetBinding(const Control& control, QWidget* widget);
    const Control& Model() const override { return control_; }
    QWidget* Widget() const override { return widget_; }
    void Sync() final;
    void ApplyZoom(const Zoom& zoom) final;

protected:
    virtual void SyncOwn() = 0;
    // The control's hint when it shows one.
    virtual QString ToolTip() const;
    // What else of the widget follows the zoom.
    virtual void ZoomOwn() {}
    // Places the widget at its designed rectangle in view pixels; a widget that sizes itself
    // to its content widens that rectangle here.
    virtual void ApplyGeometry();
    // The width at which the content shows whole.
    virtual int ContentWidth() const;
    QRect Designed() const;

    // Places a widget that sizes itself to its caption, as the toolkit's labels do: as wide as
    // its size hint, never narrower than designed, so a wider default face never clips it.
    // A caption takes at most its width at actual size in the layouts' own face, times the
    // zoom, so that the window is the same picture at every zoom and in every face, and
    // nothing grows into its neighbour; a caption that needs more in the font it is shown in
    // (small fonts are relatively wider, and a desktop may impose a wider face) gets a
    // narrower font instead. A list grows to the left into the free space there, keeping its
    // right edge, as far as its items need: the style's fixed room for its arrow does not
    // scale.
    void ApplySizedToHint(bool growsLeft);
    // A caption or the items changed: the font at the zoom again, then the size.
    void Refit();
    // Narrows the widget's font until its content needs no more than room pixels: first its
    // letters, then its size, down to a floor; at the floor the content takes what it needs.
    void FitFont(int room);

    Zoom zoom_;

private:
    // The width at actual size in the layouts' own face, as wide as the content needs there
    // and never narrower than designed, in designed pixels; measured when first needed for
    // the present caption.
    int ActualWidth();

    const Control& control_;
    QWidget* widget_;
    std::optional<int> actualWidth_;  // ActualWidth, once measured
};

// A binding of one kind of control, C, to its standard widget, W.
template <class C, class W>
class Binding : public WidgetBinding {
public:
    Binding(C& control, W* widget) : WidgetBinding(control, widget), c_(control), w_(widget) {}

protected:
    // Gives the widget text when it shows another; true when it did.
    bool ShowText(const QString& text) {
        if (w_->text() == text) return false;
        w_->setText(text);
        return true;
    }

    // Forwards the widget's signal to the logic: act(control, widget) runs through dispatcher,
    // reading the widget as it is then, not the signal's argument. When the action fails,
    // failed(widget) runs after the error was reported.
    template <class Signal, class Act, class Failed = void (*)(W*)>
    void Forward(Dispatcher& dispatcher, Signal signal, Act act, Failed failed = nullptr) {
        C* c = &c_;
        W* w = w_;
        QObject::connect(w_, signal, w_, [c, w, &dispatcher, act, failed] {
            if (!dispatcher.Dispatch([c, w, act] { act(*c, *w); }, w) && failed) failed(w);
        });
    }

    C& c_;
    W* w_;
};

// Gives role of w's palette the colour, keeping the rest of the palette; without a colour, w
// drops a palette of its own and follows the application's again.
void ShowColour(QWidget& w, QPalette::ColorRole role, const std::optional<QColor>& colour);

}  // namespace kinetra
