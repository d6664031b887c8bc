// The bindings of the controls that take the user's input: buttons, radio buttons, sliders
// and pick lists.
#pragma once

#include <memory>

#include "bindings.h"
#include "control.h"
#include "dispatcher.h"
#include "picklist.h"
#include "radiobutton.h"
#include "trackbar.h"

class QWidget;

namespace kinetra {

// Each makes its control's standard widget as a child of parent (QPushButton, QRadioButton,
// QSlider, QComboBox) and forwards the user's actions on it through dispatcher.
std::unique_ptr<ControlBinding> BindButton(Button& button, QWidget* parent, Dispatcher& d);
std::unique_ptr<ControlBinding> BindRadio(RadioButton& radio, QWidget* parent, Dispatcher& d);
std::unique_ptr<ControlBinding> BindSlider(TrackBar& bar, QWidget* parent, Dispatcher& d);
std::unique_ptr<ControlBinding> BindPickList(PickList& list, QWidget* parent, Dispatcher& d);

}  // namespace kinetra
