// The bindings of the controls that show text: labels, read-outs and edits, memos.
#pragma once

#include <memory>

#include "bindings.h"
#include "control.h"

class QWidget;

namespace kinetra {

// Each makes its control's standard widget as a child of parent (QLabel, QLineEdit,
// QPlainTextEdit), with what the layout fixes for the window's life already given to it.
std::unique_ptr<ControlBinding> BindLabel(Label& label, QWidget* parent);
std::unique_ptr<ControlBinding> BindEdit(Edit& edit, QWidget* parent);
std::unique_ptr<ControlBinding> BindMemo(Memo& memo, QWidget* parent);

}  // namespace kinetra
