// The mark of a user-visible text in the layers without Qt.
#pragma once

// A marked text stays the English text here; the Qt view translates it where it shows it.
// lupdate reads KT_TEXT as QT_TRANSLATE_NOOP, so its first argument is the translation
// context, and it is always "Kinetra": the view looks every text of these layers up there.
// Mark each line of a text on its own (the view translates line by line), and no text that
// is the same in every language (units, digits). lupdate reads a \u escape on for as long
// as hex digits follow, so a literal ends after one that a digit or A-F would follow:
// "(\u00b0" "C)".
#define KT_TEXT(context, text) text
