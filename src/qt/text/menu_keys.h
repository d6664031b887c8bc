// Access keys and shortcut keys for the menu bar, so that every command is reachable from the
// keyboard.
#pragma once

#include <QKeySequence>
#include <QString>

#include <string>

namespace kinetra {

// The letters already taken as access keys among the items of one menu (or of the bar).
class AccessKeys {
public:
    // The caption with an access key marked ('&' before it): the caption's own mark when it
    // has one, otherwise its first letter or digit not yet taken among its siblings; the
    // caption unchanged when every such character is taken. The key is then taken.
    QString Mark(const QString& caption);
    // As Mark, but a caption whose own mark is taken already gets a free key instead: for an
    // item added to a menu whose keys were given out before.
    QString MarkFree(const QString& caption);

private:
    QString taken_;  // lower-case letters and digits
};

// The key of a menu item's portable shortcut text ("Ctrl+Q", "F1"); empty for none.
QKeySequence ShortcutKey(const std::string& text);

}  // namespace kinetra
