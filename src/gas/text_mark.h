// The mark of a user-visible text in the layers without Qt, and texts filled with values.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// A marked text stays the English text here; the Qt view translates it where it shows it.
// lupdate reads KT_TEXT as QT_TRANSLATE_NOOP, so its first argument is the translation
// context, and it is always "Kinetra": the view looks every text of these layers up there.
// Mark each line of a text on its own (the view translates line by line), and no text that
// is the same in every language (units, digits). lupdate reads a \u escape on for as long
// as hex digits follow, so a literal ends after one that a digit or A-F would follow:
// "(\u00b0" "C)".
#define KT_TEXT(context, text) text

namespace kinetra {

// The second line of the error box after an undone action, filled with the error's message.
inline constexpr const char* TechnicalReason = KT_TEXT("Kinetra", "Technical reason: %1");

// Every marked text that these layers fill with values through FillText. The view knows a
// shown line made from one of them by its fixed words: it translates the text and puts the
// values back in, each translated as a text of its own. A new text with values goes here.
inline constexpr std::array<const char*, 1> FilledTexts{TechnicalReason};

// The text with %1 … %9 replaced by the values in their order; a % not followed by the
// number of a value stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace kinetra
