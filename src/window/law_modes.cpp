// The five law modes: their texts, sliders, computable properties and temperature ranges.
#include "gases.h"
#include "gases_ops.h"

namespace kinetra {

namespace {

// Puts the main window into one of five gas laws when a law button changes. Each handler passes
// its button and a constant record to ApplyLaw, which rewrites the texts, sets the temperature
// range, enables sliders and refills the list of computable properties. Since a handler also runs
// for the button that loses its check, the gaining button's handler must run last for its law to
// stay in place. The two shared helpers reach the window through fGases, which must be set by
// then.
struct Flags {
    bool volume, pressure, temperature, gas1, gas2;
};

// Filled by position, so the order of the fields matters. Where setsRange is false the two limits
// are not read, and their zeros mean nothing.
struct LawMode {
    const char* statement;
    const char* description;  // two lines are separated by one carriage return
    Flags sliders;            // which sliders the user may move
    bool setsRange;           // whether the law has a temperature range of its own
    int lowerCelsius, upperCelsius;
};

// Offers every property as a result in the ideal mode, whose own slider flags are all false.
constexpr Flags kAll{true, true, true, true, true};

// Temperature is held here, so the slider keeps whatever range the previous law gave it.
constexpr LawMode kBoyle{
    "Boyle\u2019s law: The volume of a given amount of gas held at constant temperature is "
    "inversely proportional to the pressure under which it is measured.",
    "Use \"Volume\" track bar to change gas volume and calculate corresponding gas pressure.\r"
    "Use \"Pressure\" track bar to change gas pressure and calculate corresponding gas volume.",
    {true, true, false, false, false}, false, 0, 0};

// The range is 76.15 to 611.15 K. From standard conditions that takes the pressure from about 28
// kPa (101.325 × 76.15 / 273.15) to about 227 kPa.
constexpr LawMode kAmontons{
    "Amontons\u2019s law (Gay-Lussac\u2019s law): The pressure of a given amount of gas is "
    "directly proportional to its temperature on the kelvin scale when the volume is held "
    "constant.",
    "Use \"Pressure\" track bar to change gas pressure and calculate corresponding gas "
    "temperature.\r"
    "Use \"Temperature\" track bar to change gas temperature and calculate corresponding gas "
    "pressure.",
    {false, true, true, false, false}, true, -197, 338};

constexpr LawMode kCharles{
    "Charles\u2019s law: The volume of a given amount of gas is directly proportional to its "
    "temperature on the kelvin scale when the pressure is held constant.",
    "Use \"Volume\" track bar to change gas volume and calculate corresponding gas "
    "temperature.\r"
    "Use \"Temperature\" track bar to change gas temperature and calculate corresponding gas "
    "volume.",
    {true, false, true, false, false}, true, -150, 702};

constexpr LawMode kAvogadro{
    "Avogadro\u2019s law: For a confined gas, the volume and number of moles are directly "
    "proportional if the pressure and temperature both remain constant.",
    "Use \"Volume\" track bar to change gas volume and calculate corresponding gas quantity "
    "(number of moles).\r"
    "Use \"Gas quantity\" track bars to change gas 1 / gas 2 quantity (number of moles) and "
    "calculate corresponding gas volume.",
    {true, false, false, true, true}, false, 0, 0};

// The range joins the lower limit of Amontons with the upper one of Charles, so it covers both.
constexpr LawMode kIdeal{
    "Ideal gas law: A relation between the pressure, volume, temperature, and number of moles "
    "of an ideal gas, obtained by combining Boyle\u2019s, Amontons\u2019s, Charles\u2019s and "
    "Avogadro\u2019s laws.",
    "In the \"Value to be calculated\" combobox, choose the gas property you want to "
    "determine. Use the track bars to assign values to the other gas properties. When done, "
    "push the \"Calculate\" button to do the calculation.",
    {false, false, false, false, false}, true, -197, 702};

// The seven steps every law handler runs, whether its button gained or lost the check.
void ApplyLaw(TfGases& f, const RadioButton& own, const LawMode& m, GasState& gas) {
    // Recognised by address, so callers must pass kIdeal itself; a copy would be treated as a
    // basic law.
    const bool ideal = &m == &kIdeal;
    f.memoLaw.Clear();
    f.memoLaw.Append(m.statement);
    f.memoDescription.Clear();
    f.memoDescription.Append(m.description);
    // A button losing its check must not impose its range: going from Amontons to Charles, just
    // Charles sets one.
    if (m.setsRange && own.Checked()) {
        // Placing the slider may run tbTemperatureChange under the new law; the temperature
        // itself leaves the law change as it was.
        const double saved = gas.Temperature;
        SetTemperatureTrackBar(gas.Temperature, m.lowerCelsius, m.upperCelsius);
        // The nested handler may have stored the slider's coarser reading in this same field.
        gas.Temperature = saved;
    }
    const Flags& s = m.sliders;
    EnableTrackBars(s.volume, s.pressure, s.temperature, s.gas1, s.gas2);
    if (ideal) f.cbResult.Enabled = true;
    // In a basic law the properties with a movable slider are also the computable ones.
    const Flags& c = ideal ? kAll : s;
    SetResultChoices(c.volume, c.pressure, c.temperature, c.gas1, c.gas2);
    if (ideal) {
        f.btCalc.Visible = true;
        // The refill above left nothing selected, so there is nothing to calculate yet.
        f.btCalc.Enabled = false;
    } else {
        f.btCalc.Visible = false;
    }
}

}  // namespace

void EnableTrackBars(bool volume, bool pressure, bool temperature, bool gas1, bool gas2) {
    TfGases& f = *fGases;
    f.tbVolume.Enabled = volume;
    f.tbPressure.Enabled = pressure;
    f.tbTemperature.Enabled = temperature;
    f.tbGas1.Enabled = gas1;
    f.tbGas2.Enabled = gas2;
}

// A name's place in the list depends on the flags: with Charles's, temperature comes second
// although it is ResultNames[2]. The two gases share one entry, so Avogadro's flags give two
// entries, not three.
void SetResultChoices(bool volume, bool pressure, bool temperature, bool gas1, bool gas2) {
    PickList& list = fGases->cbResult;
    list.Clear();
    if (volume) list.Append(ResultNames[0]);
    if (pressure) list.Append(ResultNames[1]);
    if (temperature) list.Append(ResultNames[2]);
    if (gas1 || gas2) list.Append(ResultNames[3]);
}

void TfGases::rbBoyleChange() { ApplyLaw(*this, rbBoyle, kBoyle, gas_); }
void TfGases::rbAmontonsChange() { ApplyLaw(*this, rbAmontons, kAmontons, gas_); }
void TfGases::rbCharlesChange() { ApplyLaw(*this, rbCharles, kCharles, gas_); }
void TfGases::rbAvogadroChange() { ApplyLaw(*this, rbAvogadro, kAvogadro, gas_); }
void TfGases::rbIdealChange() { ApplyLaw(*this, rbIdeal, kIdeal, gas_); }

}  // namespace kinetra
