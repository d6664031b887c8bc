// Accessible interfaces of our own where Qt's would mislead a screen reader: the law buttons
// as one group of radio buttons, and each slider's value in the units of its read-out.
#pragma once

#include <QString>

#include <string>
#include <vector>

class QRadioButton;
class QWidget;
class QSlider;

namespace kinetra {

// Makes the interfaces below the ones that screen readers get; once, before the first query.
void InstallAccessibleControls();

// Presents buttons, which share one parent widget, as radio buttons in one group called name:
// the parent lists the group where the first button stood, the group lists the buttons in
// their order.
void ExposeRadioGroup(const std::vector<QRadioButton*>& buttons, const QString& name);

// Shows a widget's hint below it whenever the widget below root takes the keyboard focus, as
// the pointer resting on it shows it; the hint goes with the focus.
void ShowHintsOnFocus(QWidget& root);

// Gives slider an accessible value in units: position ÷ positionsPerUnit, written with the
// decimal separator that separator holds at the time (it must outlive the slider) and unit.
void ExposeSliderValue(QSlider& slider, double positionsPerUnit, const QString& unit,
                       const std::string& separator);

}  // namespace kinetra
