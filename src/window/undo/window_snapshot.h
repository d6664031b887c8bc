// The main window's changeable state as a value, taken before a user action and put back
// when the action has to be undone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "color.h"
#include "gas_state.h"
#include "random_source.h"
#include "readouts.h"

namespace kinetra {

class TfGases;

class WindowSnapshot {
public:
    // Copies all that the handlers can change: the gas state and the values the read-outs
    // show; every control's place, size, enabled and visible states, colour, text and its
    // awaiting mark, lines, items, selection, check, range and position; the molecule circles
    // with their last indices; the About notice; and the random source. Captions, fonts,
    // hints and the tab order are the layout's and never change. The buffers are reused from
    // one call to the next, so that taking a snapshot in a running lesson allocates nothing.
    void Take(const TfGases& form);

    // Puts all of it back as it was, running no handler. Circles destroyed since are made
    // again under their old serials, so the stacking order is the old one; circles made
    // since are destroyed.
    void Restore(TfGases& form) const;

private:
    // What any control may hold that a handler changes; each kind uses its own part.
    struct Fields {
        // Named as the control names them, so that one copy serves both ways.
        int Left, Top, Width, Height;
        bool Enabled, Visible;
        bool checked;              // radio buttons
        bool stale;                // edits awaiting a calculation
        Color colour;              // a label's font, a shape's fill
        int min, max, position;    // sliders; position is also a pick list's selection
    };
    struct Circle {
        std::uint64_t serial;
        int left, top;
        bool visible;
    };

    GasState gas_{};
    ReadoutValues shown_{};
    std::vector<Fields> controls_;                 // one per control, in creation order
    std::vector<std::string> texts_;               // the edits' texts, in creation order
    std::vector<std::vector<std::string>> lists_;  // the memos' lines and the pick list's items
    std::vector<Circle> circles1_, circles2_;
    std::int32_t last1_ = -1, last2_ = -1;
    std::uint64_t shapesCreated_ = 0;
    bool aboutVisible_ = false;
    unsigned aboutShown_ = 0;
    std::string aboutText_;
    RandomState random_;
};

}  // namespace kinetra
