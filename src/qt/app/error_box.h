// The error box, and the protection that turns any escaping error into one.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace kinetra {

// Shows the modal error box over parent (none for a box of its own): the error icon, the
// message, OK as the default and Abort. True when the user chose Abort. Never throws: when the
// box itself fails, the message goes to standard error and the answer is OK.
bool ShowErrorBox(QWidget* parent, const QString& message) noexcept;

enum class Guarded { Done, Failed, Aborted };

// Runs work; an error escaping it is shown in the error box over parent, and the user's
// answer tells Failed (OK) from Aborted. Never throws.
Guarded RunGuarded(QWidget* parent, const std::function<void()>& work) noexcept;

}  // namespace kinetra
