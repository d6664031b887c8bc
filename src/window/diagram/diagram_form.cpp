// Each diagram form's axes and where a state or a recorded row lies in it.
#include "diagram_form.h"

#include "constants.h"
#include "gas_state.h"
#include "quantities.h"

namespace kinetra {

namespace {

struct FormAxes {
    AxisQuantity x, y;
};

// Pairs are horizontal first, which FormPoint, XQuantity and TemperatureForm rely on.
// PressureVolume leaves the switch for the last return, so that a value outside the enumerators
// gets axes too.
FormAxes AxesOf(DiagramForm form) {
    switch (form) {
    case DiagramForm::PressureVolume: break;
    case DiagramForm::PressureInverseVolume:
        return {AxisQuantity::InverseVolume, AxisQuantity::Pressure};
    case DiagramForm::PressureKelvin: return {AxisQuantity::Kelvin, AxisQuantity::Pressure};
    case DiagramForm::PressureCelsius: return {AxisQuantity::Celsius, AxisQuantity::Pressure};
    case DiagramForm::VolumeKelvin: return {AxisQuantity::Kelvin, AxisQuantity::Volume};
    case DiagramForm::VolumeCelsius: return {AxisQuantity::Celsius, AxisQuantity::Volume};
    case DiagramForm::VolumeAmount: return {AxisQuantity::Amount, AxisQuantity::Volume};
    case DiagramForm::ProductAgainstAmountTemperature:
        return {AxisQuantity::AmountTemperature, AxisQuantity::PressureVolume};
    }
    return {AxisQuantity::Volume, AxisQuantity::Pressure};
}

// The quantity's value from the four state values, whichever are rounded or not.
double Value(AxisQuantity q, double volume, double pressure, double kelvin, double celsius,
             double amount) {
    // Both FormPoint overloads come through here, so a recorded row and the present state are
    // placed by the same formulas and differ only in the rounding of what they pass in.
    switch (q) {
    case AxisQuantity::Volume: return volume;
    case AxisQuantity::Pressure: return pressure;
    case AxisQuantity::Kelvin: return kelvin;
    case AxisQuantity::Celsius: return celsius;
    case AxisQuantity::Amount: return amount;
    // The volume must not be zero for the point to be finite; there is no check here. A volume of
    // 4 gives 0.25.
    case AxisQuantity::InverseVolume: return 1.0 / volume;
    case AxisQuantity::PressureVolume: return pressure * volume;
    case AxisQuantity::AmountTemperature: return amount * kelvin;
    }
    return 0.0;
}

}  // namespace

// The lists are static, so the references handed out stay valid for the run. Their order matters:
// DiagramForms stores an index into them, and index 0 is the form a law starts with. No list may
// be empty, since Of falls back on the first entry.
const std::vector<DiagramForm>& FormsOf(Law law) {
    static const std::vector<DiagramForm> boyle{DiagramForm::PressureVolume,
                                                DiagramForm::PressureInverseVolume};
    static const std::vector<DiagramForm> amontons{DiagramForm::PressureKelvin,
                                                   DiagramForm::PressureCelsius};
    static const std::vector<DiagramForm> charles{DiagramForm::VolumeKelvin,
                                                  DiagramForm::VolumeCelsius};
    static const std::vector<DiagramForm> avogadro{DiagramForm::VolumeAmount};
    static const std::vector<DiagramForm> ideal{DiagramForm::PressureVolume,
                                                DiagramForm::ProductAgainstAmountTemperature};
    switch (law) {
    case Law::Boyle: break;
    case Law::Amontons: return amontons;
    case Law::Charles: return charles;
    case Law::Avogadro: return avogadro;
    case Law::Ideal: return ideal;
    }
    return boyle;
}

const std::string& FormName(DiagramForm form, const RecordTexts& texts) {
    // The enumerator's value is the index, so FormNames must list its texts in the order of
    // DiagramForm. The assertion in the header compares the count only and does not notice a
    // changed order.
    return texts.FormNames[static_cast<std::size_t>(form)];
}

bool TemperatureForm(DiagramForm form) {
    // Worked out from the axes, so a new form with kelvin or Celsius across counts as a
    // temperature form without a change here.
    const AxisQuantity x = AxesOf(form).x;
    return x == AxisQuantity::Kelvin || x == AxisQuantity::Celsius;
}

bool OriginForm(DiagramForm form) {
    // Unlike TemperatureForm this goes by the form and not by its axes: a new form through the
    // origin has to be added here by hand.
    return form == DiagramForm::PressureInverseVolume ||
           form == DiagramForm::ProductAgainstAmountTemperature;
}

AxisQuantity XQuantity(DiagramForm form) { return AxesOf(form).x; }
AxisQuantity YQuantity(DiagramForm form) { return AxesOf(form).y; }

std::string AxisTitle(AxisQuantity q, const RecordTexts& texts) {
    switch (q) {
    // Quantities that have a read-out take the title of their table column, so diagram and table
    // agree in name and unit. The last three have no column, which is why their units are written
    // out here.
    case AxisQuantity::Volume: return ColumnTitle(Column::Volume, texts);
    case AxisQuantity::Pressure: return ColumnTitle(Column::Pressure, texts);
    case AxisQuantity::Kelvin: return ColumnTitle(Column::Temperature, texts);
    case AxisQuantity::Celsius: return ColumnTitle(Column::TemperatureC, texts);
    case AxisQuantity::Amount: return ColumnTitle(Column::Gas, texts);
    case AxisQuantity::InverseVolume: return texts.InverseVolume + " (1/L)";
    case AxisQuantity::PressureVolume: return texts.PressureVolume + " (kPa\u00b7L)";
    case AxisQuantity::AmountTemperature: return texts.AmountTemperature + " (mol\u00b7K)";
    }
    return {};
}

int AxisDecimals(AxisQuantity q) {
    // A quantity that a read-out shows has its read-out's decimals; the products and the
    // inverse volume have three.
    switch (q) {
    // Taken from the read-out's own entry, so a change of its decimals reaches the diagram without
    // an edit here.
    case AxisQuantity::Volume: return QuantityOf(Readout::Volume).decimals;
    case AxisQuantity::Pressure: return QuantityOf(Readout::Pressure).decimals;
    case AxisQuantity::Kelvin: return QuantityOf(Readout::Temperature).decimals;
    case AxisQuantity::Celsius: return QuantityOf(Readout::TemperatureC).decimals;
    case AxisQuantity::Amount: return QuantityOf(Readout::Gas).decimals;
    default: break;
    }
    return 3;
}

PlotPoint FormPoint(DiagramForm form, const ReadoutValues& v) {
    // The products come from rounded factors: a row showing 101.3 and 2.0 lies at 202.6 for P·V,
    // even if the unrounded state gave a slightly different product.
    const FormAxes a = AxesOf(form);
    return {Value(a.x, v.Volume, v.Pressure, v.Temperature, v.TemperatureC, v.Gas),
            Value(a.y, v.Volume, v.Pressure, v.Temperature, v.TemperatureC, v.Gas)};
}

PlotPoint FormPoint(DiagramForm form, const GasState& s) {
    const FormAxes a = AxesOf(form);
    // The state's temperature is in kelvin, while Value expects the Celsius reading beside it; 300
    // K becomes 26.85. The rounded overload has no need of this, as its values carry both
    // temperatures.
    const double celsius = s.Temperature - ZeroCelsius;
    return {Value(a.x, s.Volume, s.Pressure, s.Temperature, celsius, s.Quantity),
            Value(a.y, s.Volume, s.Pressure, s.Temperature, celsius, s.Quantity)};
}

DiagramForm DiagramForms::Of(Law law) const {
    const auto& forms = FormsOf(law);
    const std::size_t i = Chosen[static_cast<std::size_t>(law)];
    // Chosen is a public array and can be written without Choose, so the index is checked again
    // before use; one beyond the list gives the law's first form.
    return i < forms.size() ? forms[i] : forms.front();
}

void DiagramForms::Choose(Law law, std::size_t index) {
    // The index is unsigned, so one comparison covers the whole check. Avogadro's law has a single
    // form: index 1 is dropped and the earlier choice stays.
    if (index < FormsOf(law).size()) Chosen[static_cast<std::size_t>(law)] = index;
}

}  // namespace kinetra
