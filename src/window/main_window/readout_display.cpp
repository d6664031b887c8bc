// The read-outs' texts from the rounded state; under the ideal gas law the read-outs of the
// property to be calculated keep their value while the pupil sets the other three: they are
// marked as awaiting Calculate meanwhile, since P·V = n·R·T no longer holds on screen, and
// stay marked through a change of law until a slider works the state out anew.
#include "readout_display.h"

#include <array>

#include "gases.h"
#include "law_table.h"
#include "quantities.h"
#include "readouts.h"

namespace kinetra {

namespace {

// Why a marked read-out awaits, under each law in the order of LawModes: under the combined
// law Calculate brings it up to date, under the others the next slider move does.
constexpr std::array<const char*, 5> kAwaitingHints{
    KT_TEXT("Kinetra", "Not yet worked out for Boyle\u2019s law: move a slider"),
    KT_TEXT("Kinetra", "Not yet worked out for Amontons\u2019s law: move a slider"),
    KT_TEXT("Kinetra", "Not yet worked out for Charles\u2019s law: move a slider"),
    KT_TEXT("Kinetra", "Not yet worked out for Avogadro\u2019s law: move a slider"),
    KT_TEXT("Kinetra", "Out of date: press Calculate"),
};

// Runs after handler once handler has returned.
template <class After>
void Then(Handler& handler, After after) {
    handler = [inner = handler, after] {
        inner();
        after();
    };
}

}  // namespace

void ReadoutDisplay::DisplayValues(double volume, double pressure, double temperature,
                                   double quantity, double quantity1, double quantity2) {
    // Everything is computed before the first edit is written, so an error leaves the
    // read-outs as they were.
    const ReadoutValues values =
        ComputeReadouts(volume, pressure, temperature, quantity, quantity1, quantity2);
    TfGases& f = f_;
    const ReadoutTexts t = FormatReadouts(values, f.DecimalSeparator);
    f.ShownReadouts = values;
    for (const ShownQuantity& q : Quantities) (f.*q.edit).Text = t.*q.text;
}

void ReadoutDisplay::WatchCalculation() {
    TfGases& f = f_;
    // Slider handlers run nested when Calculate, File › Reset or a law change places a slider;
    // those handlers' own marks are then cleared or put back at their end. Under another law
    // a slider handler works the state out anew by that law, so nothing awaits any more.
    for (TrackBar* tb : {&f.tbVolume, &f.tbPressure, &f.tbTemperature, &f.tbGas1, &f.tbGas2}) {
        Then(tb->OnChange, [this] {
            if (f_.rbIdeal.Checked()) {
                MarkAwaitingCalculation(true);
            } else {
                MarkAwaitingCalculation(false);
                ++workedOutAnew_;
            }
        });
    }
    // A new pick leaves the gas as it was: what awaited a calculation still does. Under
    // another law the pick changes nothing, the marks included.
    f.cbResult.OnChange = [this, inner = f.cbResult.OnChange] {
        if (!f_.rbIdeal.Checked()) return inner();
        const bool awaiting = AwaitingCalculation();
        inner();
        MarkAwaitingCalculation(awaiting);
    };
    Then(f.btCalc.OnClick, [this] { MarkAwaitingCalculation(false); });
    Then(f.mFileReset.OnClick, [this] { MarkAwaitingCalculation(false); });
    // A change of law leaves the values as they were: what awaited Calculate still does
    // (which is how a temperature is held for Boyle's law), unless a slider handler under the
    // new law worked the state out anew on the way.
    for (RadioButton* rb : f.Laws.Buttons()) {
        rb->OnChange = [this, inner = rb->OnChange] {
            std::array<bool, kReadoutCount> marks{};
            ForEachReadOut([&marks](std::size_t i, Edit& e) { marks[i] = e.Stale; });
            const unsigned anew = workedOutAnew_;
            inner();
            UpdateAwaitingHints();
            if (workedOutAnew_ != anew) return;
            ForEachReadOut([&marks](std::size_t i, Edit& e) { e.Stale = marks[i]; });
        };
    }
}

template <class Visit>
void ReadoutDisplay::ForEachReadOut(Visit visit) {
    for (std::size_t i = 0; i < kReadoutCount; ++i) visit(i, f_.*Quantities[i].edit);
}

void ReadoutDisplay::UpdateAwaitingHints() {
    const LawMode* law = CheckedLaw(f_);
    const char* hint = kAwaitingHints[law ? std::size_t(law - LawModes.data()) : 4];
    ForEachReadOut([hint](std::size_t, Edit& e) { e.AwaitingHint = hint; });
}

void ReadoutDisplay::MarkAwaitingCalculation(bool awaiting) {
    TfGases& f = f_;
    // cbResult's items are the properties in their order (ResultNames).
    const int chosen = f.rbIdeal.Checked() ? f.cbResult.ItemIndex() : -1;
    for (const ShownQuantity& q : Quantities) {
        (f.*q.edit).Stale = awaiting && static_cast<int>(q.property) == chosen;
    }
}

const Edit* ReadoutDisplay::FirstAwaitingReadOut() const {
    const TfGases& f = f_;
    // Only the read-outs of one property await at a time, so the first is the property's
    // first in the table.
    for (const ShownQuantity& q : Quantities) {
        if ((f.*q.edit).Stale) return &(f.*q.edit);
    }
    return nullptr;
}

}  // namespace kinetra
