// The arrow keys in a group of radio buttons, as in every desktop's standard group.
#pragma once

#include <vector>

class QRadioButton;

namespace kinetra {

// Makes the arrow keys choose among buttons, in their order: Up and Left the one before, Down
// and Right the one after, the last followed by the first, disabled and hidden ones skipped.
// The chosen button is clicked, as the pupil's click would, and takes the focus. Qt moves
// only by the buttons' places, so that in a row Up and Down did nothing, and nothing wrapped.
void ArrowsChooseAmong(const std::vector<QRadioButton*>& buttons);

}  // namespace kinetra
