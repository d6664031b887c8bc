// The words for an action refused because a computed value lay beyond its slider.
#include "clamp_note.h"

#include <cmath>

#include "constants.h"
#include "number_text.h"

namespace kinetra {

namespace {

// The amounts that the two gas sliders hold together, in mol: 0.45 + 0 and 2 + 1.57.
constexpr double kLeastTotal = 0.45;
constexpr double kMostTotal = 3.57;

// Rounds to the given decimals as the read-outs do (halves to even, as the rounding mode
// does), and writes the number. A value too large to scale is written as it is: a note must
// never fail.
std::string Shown(double x, int decimals, std::string_view separator) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    if (std::isfinite(scaled) && std::fabs(scaled) < 9.0e15) x = std::nearbyint(scaled) / scale;
    if (!std::isfinite(x)) return "?";
    return FloatToText(x + 0.0, separator);  // + 0.0 writes -0 as 0
}

// The read-outs' way to atm and °C: from the kPa and kelvin values rounded to 3 decimals.
std::string Atmospheres(double kPa, std::string_view separator) {
    const double shown = std::nearbyint(kPa * 1000.0) / 1000.0;
    return Shown(std::isfinite(shown) ? shown / KilopascalsPerAtmosphere
                                      : kPa / KilopascalsPerAtmosphere,
                 2, separator);
}
std::string Celsius(double kelvin, std::string_view separator) {
    const double shown = std::nearbyint(kelvin * 1000.0) / 1000.0;
    return Shown((std::isfinite(shown) ? shown : kelvin) - ZeroCelsius, 2, separator);
}

// The property that the pupil's slider set, as the second line names it.
const char* Unchanged(Property p) {
    switch (p) {
    case Property::Volume: return KT_TEXT("Kinetra", "The volume was not changed.");
    case Property::Pressure: return KT_TEXT("Kinetra", "The pressure was not changed.");
    case Property::Temperature: return KT_TEXT("Kinetra", "The temperature was not changed.");
    case Property::Quantity: break;
    }
    return KT_TEXT("Kinetra", "The amount of gas was not changed.");
}

}  // namespace

std::string ClampNote(const SliderClamp& c, std::string_view sep) {
    const GasState& s = c.state;
    const std::string volume = Shown(s.Volume, 1, sep);
    const std::string atm = Atmospheres(s.Pressure, sep);
    const std::string celsius = Celsius(s.Temperature, sep);
    const std::string total = Shown(s.Quantity, 2, sep);
    const std::size_t beyond = c.above ? 0 : 1;
    std::string line;
    switch (c.property) {
    case Property::Volume:
        line = FillText(ClampNoteTexts[beyond],
                        {atm, celsius, total, Shown(c.wanted, 1, sep), Shown(c.end, 1, sep)});
        break;
    case Property::Pressure:
        line = FillText(ClampNoteTexts[2 + beyond], {volume, celsius, total,
                                                     Atmospheres(c.wanted, sep),
                                                     Atmospheres(c.end, sep)});
        break;
    case Property::Temperature:
        line = FillText(ClampNoteTexts[4 + beyond],
                        {volume, atm, total, Celsius(c.wanted, sep), Celsius(c.end, sep)});
        break;
    case Property::Quantity:
        // The total is named when the two sliders together cannot hold it; otherwise only
        // the one gas's share lay beyond its slider.
        if (c.above ? s.Quantity > kMostTotal : s.Quantity < kLeastTotal) {
            line = FillText(ClampNoteTexts[6 + beyond],
                            {volume, atm, celsius, total,
                             Shown(c.above ? kMostTotal : kLeastTotal, 2, sep)});
        } else {
            line = FillText(ClampNoteTexts[8 + beyond],
                            {volume, atm, celsius, c.gas == 1 ? "1" : "2",
                             Shown(c.wanted, 2, sep), Shown(c.end, 2, sep)});
        }
        break;
    }
    return line + "\n" +
           (c.moved ? Unchanged(*c.moved) : KT_TEXT("Kinetra", "Everything stays as it was."));
}

}  // namespace kinetra
