// Taking and restoring the main window's changeable state: each control saves its own, and
// the window's own fields, its circles and the random source are copied beside them; and
// the same state part by part in the undo history's byte form.
#include "window_snapshot.h"

#include <cstring>

#include "gases.h"
#include "step_bytes.h"

namespace kinetra {

// A snapshot is filled whole by Take and put back whole by Restore, while the undo history also
// handles it in numbered parts: the gas with its read-outs, the circles, the random source, then
// one part for each control. SamePart finds the changed parts, WritePart encodes them, and
// ReadPart or CopyPart puts them into another snapshot before that one is restored. The About
// notice belongs to no part, so a change to it alone makes no undo step.
void WindowSnapshot::Take(const TfGases& f) {
    gas_ = f.gas_;
    shown_ = f.ShownReadouts;
    const std::vector<Control*>& all = f.Controls();
    controls_.resize(all.size());
    // States are matched to controls by place alone, so Controls() must keep its order between
    // Take and Restore, and between the steps of a history.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->Save(controls_[i]);
    f.Box.Save(box_);
    last1_ = f.lastMolecule1_;
    last2_ = f.lastMolecule2_;
    aboutVisible_ = f.popAbout.Visible;
    aboutShown_ = f.popAbout.ShowCount;
    aboutText_ = f.popAbout.Text;
    SaveRandom(random_);
}

void WindowSnapshot::Restore(TfGases& f, bool notice) const {
    f.gas_ = gas_;
    f.ShownReadouts = shown_;
    const std::vector<Control*>& all = f.Controls();
    // The shorter list sets the end: a control with no saved state is left as it is.
    for (std::size_t i = 0; i < all.size() && i < controls_.size(); ++i) {
        all[i]->Restore(controls_[i]);
    }
    f.Box.Restore(box_);
    f.lastMolecule1_ = last1_;
    f.lastMolecule2_ = last2_;
    // The undo history passes false, so undoing and redoing leave the About notice alone.
    if (notice) {
        f.popAbout.Visible = aboutVisible_;
        f.popAbout.ShowCount = aboutShown_;
        f.popAbout.Text = aboutText_;
    }
    RestoreRandom(random_);
}

namespace {

using Circles = std::vector<MoleculeBox::Saved::Circle>;

bool SameCircles(const Circles& a, const Circles& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].serial != b[i].serial || a[i].left != b[i].left || a[i].top != b[i].top ||
            a[i].visible != b[i].visible) {
            return false;
        }
    }
    return true;
}

// A list's circles were made one after another, so each serial is written as its step from
// the one before, with the visible flag in its lowest bit: most circles take three bytes.
void WriteCircles(const Circles& circles, ByteWriter& out) {
    out.Unsigned(circles.size());
    std::uint64_t serial = 0;
    for (const MoleculeBox::Saved::Circle& c : circles) {
        // The subtraction may wrap, and the cast then gives a negative step. Serial 5 after 7
        // gives -2, folded to 3 and, for a visible circle, written as 7. The extra shift for the
        // flag leaves the step 63 bits, so it must lie from -2^62 to 2^62 - 1.
        const auto step = static_cast<std::int64_t>(c.serial - serial);
        serial = c.serial;
        out.Unsigned((static_cast<std::uint64_t>(step) << 1 ^
                      static_cast<std::uint64_t>(step >> 63)) << 1 | (c.visible ? 1 : 0));
        out.Signed(c.left);
        out.Signed(c.top);
    }
}

void ReadCircles(Circles& circles, ByteReader& in) {
    circles.resize(in.Unsigned());
    std::uint64_t serial = 0;
    for (MoleculeBox::Saved::Circle& c : circles) {
        const std::uint64_t word = in.Unsigned();
        c.visible = word & 1;
        const std::uint64_t zigzag = word >> 1;
        // Undoes the fold: word 7 gives visible and 3, which turns back into -2, and adding that
        // to 7 wraps round to 5.
        serial += static_cast<std::uint64_t>(static_cast<std::int64_t>(zigzag >> 1) ^
                                             -static_cast<std::int64_t>(zigzag & 1));
        c.serial = serial;
        c.left = static_cast<int>(in.Signed());
        c.top = static_cast<int>(in.Signed());
    }
}

void WriteControl(const ControlState& s, ByteWriter& out) {
    for (int v : {s.Left, s.Top, s.Width, s.Height, s.min, s.max, s.position}) out.Signed(v);
    // An enabled, hidden control with flag set gives 1 + 4 = 5.
    out.Byte(static_cast<std::uint8_t>(s.Enabled | s.Visible << 1 | s.flag << 2));
    out.Raw(s.colour);
    // A hint is one of the program's literals, which live as long as the run.
    out.Raw(s.hint);
    out.Text(s.text);
    out.Unsigned(s.lines.size());
    for (const std::string& line : s.lines) out.Text(line);
}

void ReadControl(ControlState& s, ByteReader& in) {
    // Same order as in WriteControl; a field added there must be added here at the same place.
    for (int* v : {&s.Left, &s.Top, &s.Width, &s.Height, &s.min, &s.max, &s.position}) {
        *v = static_cast<int>(in.Signed());
    }
    const std::uint8_t flags = in.Byte();
    s.Enabled = flags & 1;
    s.Visible = flags & 2;
    s.flag = flags & 4;
    in.Raw(s.colour);
    // Only the hint's address was stored, so these bytes mean something only within the run that
    // wrote them.
    in.Raw(s.hint);
    in.Text(s.text);
    s.lines.resize(in.Unsigned());
    for (std::string& line : s.lines) in.Text(line);
}

}  // namespace

bool WindowSnapshot::SamePart(const WindowSnapshot& o, std::size_t part) const {
    switch (part) {
    // Compared bit by bit, so 0.0 and -0.0 count as a change, while a NaN with the same bits does
    // not.
    case kGasPart:
        return std::memcmp(&gas_, &o.gas_, sizeof gas_) == 0 &&
               std::memcmp(&shown_, &o.shown_, sizeof shown_) == 0;
    case kBoxPart:
        return last1_ == o.last1_ && last2_ == o.last2_ &&
               box_.shapesCreated == o.box_.shapesCreated &&
               SameCircles(box_.circles1, o.box_.circles1) &&
               SameCircles(box_.circles2, o.box_.circles2);
    // Seed and outputs drawn settle the source's state, so comparing the position is enough.
    case kRandomPart: return random_.at == o.random_.at;
    default: return controls_[part - kFirstControlPart] == o.controls_[part - kFirstControlPart];
    }
}

void WindowSnapshot::WritePart(std::size_t part, ByteWriter& out) const {
    switch (part) {
    case kGasPart:
        out.Raw(gas_);
        out.Raw(shown_);
        break;
    case kBoxPart:
        out.Signed(last1_);
        out.Signed(last2_);
        out.Unsigned(box_.shapesCreated);
        WriteCircles(box_.circles1, out);
        WriteCircles(box_.circles2, out);
        break;
    case kRandomPart:
        out.Unsigned(random_.at.seed);
        out.Unsigned(random_.at.drawn);
        break;
    default: WriteControl(controls_[part - kFirstControlPart], out);
    }
}

// Control parts are read into entries that already exist, so this snapshot must hold the window's
// full list of controls first; the history copies a taken snapshot before reading steps into it.
void WindowSnapshot::ReadPart(std::size_t part, ByteReader& in,
                              const std::function<const RandomState*(RandomPosition)>& known) {
    switch (part) {
    case kGasPart:
        in.Raw(gas_);
        in.Raw(shown_);
        break;
    case kBoxPart:
        last1_ = static_cast<std::int32_t>(in.Signed());
        last2_ = static_cast<std::int32_t>(in.Signed());
        box_.shapesCreated = in.Unsigned();
        ReadCircles(box_.circles1, in);
        ReadCircles(box_.circles2, in);
        break;
    case kRandomPart: {
        RandomPosition at;
        at.seed = static_cast<std::uint32_t>(in.Unsigned());
        at.drawn = in.Unsigned();
        const RandomState* near = known ? known(at) : nullptr;
        // The bytes hold only a position, so the state is found by drawing on from a known one.
        // With states kept at 65536 and 131072 outputs, position 70000 starts from the first and
        // draws 4464. When known finds none, the search starts from this snapshot's own state.
        SeekRandom(random_, at, near ? *near : random_);
        break;
    }
    default: ReadControl(controls_[part - kFirstControlPart], in);
    }
}

// Used for a part that no earlier held step changed: its value comes from the base snapshot, and
// the random state is copied whole with no drawing on.
void WindowSnapshot::CopyPart(const WindowSnapshot& from, std::size_t part) {
    switch (part) {
    case kGasPart:
        gas_ = from.gas_;
        shown_ = from.shown_;
        break;
    case kBoxPart:
        box_.circles1 = from.box_.circles1;
        box_.circles2 = from.box_.circles2;
        box_.shapesCreated = from.box_.shapesCreated;
        last1_ = from.last1_;
        last2_ = from.last2_;
        break;
    case kRandomPart: random_ = from.random_; break;
    default: controls_[part - kFirstControlPart] = from.controls_[part - kFirstControlPart];
    }
}

}  // namespace kinetra
