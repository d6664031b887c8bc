// Words for screen readers: the controls' accessible names and what the painted area shows.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;

namespace kinetra {

class Label;
class TfGases;

// Gives root and every widget below it the accessible name of the one table, matched by
// objectName; a widget not in the table keeps Qt's own name, the caption of a label or button.
void NameWidgets(QWidget& root);

// Tells screen readers what Qt's own interfaces would get wrong in the main window's client
// area: the five law buttons are one group of radio buttons, among which the arrow keys
// choose, and each slider's value is its position in the units of its read-out ("22.4 L",
// "1 atm", "0 °C", "0.9 mol"); the list is labelled and named by its caption, a read-out's
// text reads whole, and a control's hint shows when the keyboard focuses it.
void ExposeControls(const TfGases& form, QWidget& client);

// The molecule box and the two gauges in words, read from the shapes as they will be painted:
// the circles of each gas, the temperature and the pressure as their read-outs show them, and
// a bar above its scale.
QString CanvasDescription(const TfGases& form);

// Keeps the descriptions that follow the window's state current: the canvas's, and a note on
// each slider whose label is red that the value lies beyond the slider.
class LiveDescriptions {
public:
    // Finds the canvas and the sliders among client's children by their layout names.
    LiveDescriptions(const TfGases& form, QWidget& client);

    // Rewrites a description only where it changed, so screen readers hear only news.
    void Update();

private:
    const TfGases& form_;
    QWidget* canvas_;
    std::vector<std::pair<QWidget*, const Label*>> sliders_;
};

}  // namespace kinetra
