// The five laws as values, for what is recorded and drawn under each of them.
#pragma once

#include <string>

namespace kinetra {

struct LawMode;
class TfGases;

// In the order of the law buttons and of their modes in LawModes (law_table.h).
enum class Law { Boyle, Amontons, Charles, Avogadro, Ideal };
inline constexpr int kLawCount = 5;

// The law's entry in LawModes: its button, texts, sliders and temperature range.
const LawMode& ModeOf(Law law);

// The law whose button is checked; the ideal gas law when none is, as before start-up ends.
Law SelectedLaw(const TfGases& gases);

// The law's name as its button shows it, without the caption's surrounding blanks.
std::string LawName(const TfGases& gases, Law law);

}  // namespace kinetra
