// The five law modes: their texts, sliders, computable properties and temperature ranges,
// and what the table answers about a law.
#include "law_table.h"

#include "gases.h"
#include "text_mark.h"

namespace kinetra {

using P = Property;

// Five rows, one per law, tie a button to its texts, its related pair and its temperature range,
// and the functions below answer from them. Row order is part of the contract: CombinedLaw takes
// index 4, and laws.cpp converts between a Law value and a row's index in both directions, so a
// moved row would give one law another's texts and sliders. The order within a related pair is
// free, since Coupled works from either side. The combined law's empty pair makes ApplyLaw open
// the full choice list, and its range spans the lowest and highest ends found in the other rows.
const std::array<LawMode, 5> LawModes{{
    {&TfGases::rbBoyle,
     KT_TEXT("Kinetra", "Boyle\u2019s law: The volume of a given amount of gas held at constant "
                        "temperature is inversely proportional to the pressure under which it "
                        "is measured."),
     KT_TEXT("Kinetra", "Use \"Volume\" track bar to change gas volume and calculate "
                        "corresponding gas pressure.")
     "\r" KT_TEXT("Kinetra", "Use \"Pressure\" track bar to change gas pressure and "
                             "calculate corresponding gas volume."),
     std::pair{P::Volume, P::Pressure}, std::nullopt},
    {&TfGases::rbAmontons,
     KT_TEXT("Kinetra", "Amontons\u2019s law (Gay-Lussac\u2019s law): The pressure of a given "
                        "amount of gas is directly proportional to its temperature on the "
                        "kelvin scale when the volume is held constant."),
     KT_TEXT("Kinetra", "Use \"Pressure\" track bar to change gas pressure and calculate "
                        "corresponding gas temperature.")
     "\r" KT_TEXT("Kinetra", "Use \"Temperature\" track bar to change gas temperature and "
                             "calculate corresponding gas pressure."),
     std::pair{P::Pressure, P::Temperature}, CelsiusRange{-197, 338}},
    {&TfGases::rbCharles,
     KT_TEXT("Kinetra", "Charles\u2019s law: The volume of a given amount of gas is directly "
                        "proportional to its temperature on the kelvin scale when the pressure "
                        "is held constant."),
     KT_TEXT("Kinetra", "Use \"Volume\" track bar to change gas volume and calculate "
                        "corresponding gas temperature.")
     "\r" KT_TEXT("Kinetra", "Use \"Temperature\" track bar to change gas temperature and "
                             "calculate corresponding gas volume."),
     std::pair{P::Volume, P::Temperature}, CelsiusRange{-150, 702}},
    {&TfGases::rbAvogadro,
     KT_TEXT("Kinetra", "Avogadro\u2019s law: For a confined gas, the volume and number of "
                        "moles are directly proportional if the pressure and temperature both "
                        "remain constant."),
     KT_TEXT("Kinetra", "Use \"Volume\" track bar to change gas volume and calculate "
                        "corresponding gas quantity (number of moles).")
     "\r" KT_TEXT("Kinetra", "Use \"Gas quantity\" track bars to change gas 1 / gas 2 "
                             "quantity (number of moles) and calculate corresponding gas "
                             "volume."),
     std::pair{P::Volume, P::Quantity}, std::nullopt},
    {&TfGases::rbIdeal,
     KT_TEXT("Kinetra", "Ideal gas law: A relation between the pressure, volume, temperature, "
                        "and number of moles of an ideal gas, obtained by combining "
                        "Boyle\u2019s, Amontons\u2019s, Charles\u2019s and Avogadro\u2019s "
                        "laws."),
     KT_TEXT("Kinetra", "In the \"Value to be calculated\" combobox, choose the gas property "
                        "you want to determine. Use the track bars to assign values to the "
                        "other gas properties. When done, push the \"Calculate\" button to "
                        "do the calculation."),
     std::nullopt, CelsiusRange{TemperaturePositions.min, TemperaturePositions.max}},
}};

// The pointer leads into LawModes itself, so it needs no freeing, and SelectedLaw can subtract the
// table's start from it to get the law's index.
const LawMode* CheckedLaw(const TfGases& form) {
    // Bound by reference on purpose: a copy would leave the returned address dangling and outside
    // the table.
    for (const LawMode& law : LawModes) {
        if ((form.*law.button).Checked()) return &law;
    }
    // SelectedLaw turns this null into Law::Ideal, so other callers have to test for it
    // themselves.
    return nullptr;
}

// Under the combined law this is false for each property, which is how ApplyLaw comes to disable
// all the sliders until a result is picked.
bool IsFree(const LawMode& law, Property p) {
    // The test of related has to stay first, because reading through an empty optional is
    // undefined.
    return law.related && (law.related->first == p || law.related->second == p);
}

// Works in both directions: under Boyle's row, Volume gives Pressure and Pressure gives Volume,
// while Temperature, which that law holds, gives nothing.
std::optional<Property> Coupled(const LawMode& law, Property moved) {
    // This also covers the combined law, so related is known to be set when the next line reads
    // it.
    if (!IsFree(law, moved)) return std::nullopt;
    return law.related->first == moved ? law.related->second : law.related->first;
}

}  // namespace kinetra
