// A pick list named by its caption, whatever it shows.
#pragma once

class QComboBox;

namespace kinetra {

// Gives the list an interface of its own in place of Qt's, which on this platform names a
// list by the item it shows and so loses the caption once something is picked: the name is
// the list's accessible name (or its buddy label's text), the picked item its value and its
// text. The items stay its one child, as in Qt's, and pressing it opens or closes them.
void KeepPickListName(QComboBox& list);

}  // namespace kinetra
