// Windows whose close button and Cancel key close their form through the dispatch point.
#pragma once

class QWidget;

namespace kinetra {

class Dispatcher;
class Form;

// From now on the window's close button, and when cancelKey also the desktop's Cancel and Close
// keys (Escape, Ctrl+W) pressed anywhere in it, run form.Close() through dispatcher instead of
// closing the window: the logic decides, and the window follows it at the next sync.
void CloseThroughLogic(QWidget& window, Form& form, Dispatcher& dispatcher, bool cancelKey);

}  // namespace kinetra
