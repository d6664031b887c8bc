// The large read-outs' window and the values it reads from the main window.
#include "large_readouts.h"

#include "gases.h"
#include "text_mark.h"

namespace kinetra {

namespace {

// What an awaiting read-out says when the main window has given it no reason of its own.
constexpr const char* kOutOfDate = KT_TEXT("Kinetra", "Out of date: press Calculate");

// Whether any slider of the property stands short of its value, which the main window shows by
// the slider's label in red.
bool SliderShort(const TfGases& g, Property property) {
    for (const ShownQuantity& q : Quantities) {
        if (q.property == property && q.slider && (g.*q.slider->caption).FontColor == clRed) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::array<LargeReadout, kLargeReadouts.size()> LargeReadoutsOf(const TfGases& g) {
    std::array<LargeReadout, kLargeReadouts.size()> shown;
    for (std::size_t i = 0; i < kLargeReadouts.size(); ++i) {
        const ShownQuantity& q = QuantityOf(kLargeReadouts[i]);
        const Edit& readOut = g.*q.edit;
        LargeReadout& r = shown[i];
        r.quantity = &q;
        r.text = readOut.Text;
        r.awaiting = readOut.Stale;
        if (r.awaiting) r.awaitingHint = readOut.AwaitingHint ? readOut.AwaitingHint : kOutOfDate;
        r.outOfRange = SliderShort(g, q.property);
    }
    return shown;
}

TfLargeReadouts::TfLargeReadouts(Application& app)
    : Form(app, "fLargeReadouts", KT_TEXT("Kinetra", "Large Read-outs"), 240, 90, 640, 440),
      // Its own access key: R is free in the View menu, where the first letter would take the
      // L that Full Screen has.
      mViewLargeReadouts(*fGases, *this, "mViewLargeReadouts",
                         KT_TEXT("Kinetra", "Large &Read-outs"), "Ctrl+L") {}

}  // namespace kinetra
