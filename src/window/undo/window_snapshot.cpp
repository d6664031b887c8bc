// Taking and restoring the main window's changeable state, control by control.
#include "window_snapshot.h"

#include "gases.h"

namespace kinetra {

namespace {

// The slot i of a buffer that grows as needed and is never shrunk, so its strings keep
// their capacity between snapshots.
template <class T>
T& Slot(std::vector<T>& buffer, std::size_t i) {
    if (buffer.size() <= i) buffer.resize(i + 1);
    return buffer[i];
}

// The place, size, enabled and visible states that every control has, from a control into
// its snapshot's fields or back.
template <class From, class To>
void CopyCommon(const From& from, To& to) {
    to.Left = from.Left;
    to.Top = from.Top;
    to.Width = from.Width;
    to.Height = from.Height;
    to.Enabled = from.Enabled;
    to.Visible = from.Visible;
}

}  // namespace

void WindowSnapshot::Take(const TfGases& f) {
    gas_ = f.gas_;
    shown_ = f.ShownReadouts;
    const std::vector<Control*>& all = f.Controls();
    controls_.resize(all.size());
    std::size_t text = 0, list = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Control& c = *all[i];
        Fields& s = controls_[i];
        CopyCommon(c, s);
        switch (c.Kind()) {
        case ControlKind::Label:
            s.colour = static_cast<const Label&>(c).FontColor;
            break;
        case ControlKind::Edit:
            Slot(texts_, text++) = static_cast<const Edit&>(c).Text;
            s.stale = static_cast<const Edit&>(c).Stale;
            break;
        case ControlKind::Memo:
            Slot(lists_, list++) = static_cast<const Memo&>(c).Lines;
            break;
        case ControlKind::RadioButton:
            s.checked = static_cast<const RadioButton&>(c).Checked();
            break;
        case ControlKind::TrackBar: {
            const auto& tb = static_cast<const TrackBar&>(c);
            s.min = tb.Min();
            s.max = tb.Max();
            s.position = tb.Position();
            break;
        }
        case ControlKind::PickList: {
            const auto& pl = static_cast<const PickList&>(c);
            Slot(lists_, list++) = pl.Items();
            s.position = pl.ItemIndex();
            break;
        }
        case ControlKind::Shape:
            s.colour = static_cast<const Shape&>(c).Brush;
            break;
        case ControlKind::Button:
        case ControlKind::Image:
            break;
        }
    }

    for (auto [list, saved] : {std::pair{&f.Box.molecules1_, &circles1_},
                               std::pair{&f.Box.molecules2_, &circles2_}}) {
        saved->resize(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Shape& c = *(*list)[i];
            (*saved)[i] = Circle{c.Serial, c.Left, c.Top, c.Visible};
        }
    }
    last1_ = f.lastMolecule1_;
    last2_ = f.lastMolecule2_;
    shapesCreated_ = f.Box.shapesCreated_;

    aboutVisible_ = f.popAbout.Visible;
    aboutShown_ = f.popAbout.ShowCount;
    aboutText_ = f.popAbout.Text;
    SaveRandom(random_);
}

void WindowSnapshot::Restore(TfGases& f) const {
    f.gas_ = gas_;
    f.ShownReadouts = shown_;
    const std::vector<Control*>& all = f.Controls();
    std::size_t text = 0, list = 0;
    for (std::size_t i = 0; i < all.size() && i < controls_.size(); ++i) {
        Control& c = *all[i];
        const Fields& s = controls_[i];
        CopyCommon(s, c);
        switch (c.Kind()) {
        case ControlKind::Label:
            static_cast<Label&>(c).FontColor = s.colour;
            break;
        case ControlKind::Edit:
            static_cast<Edit&>(c).Text = texts_[text++];
            static_cast<Edit&>(c).Stale = s.stale;
            break;
        case ControlKind::Memo:
            static_cast<Memo&>(c).Lines = lists_[list++];
            break;
        case ControlKind::RadioButton:
            static_cast<RadioButton&>(c).RestoreChecked(s.checked);
            break;
        case ControlKind::TrackBar:
            static_cast<TrackBar&>(c).Restore(s.min, s.max, s.position);
            break;
        case ControlKind::PickList:
            static_cast<PickList&>(c).Restore(lists_[list++], s.position);
            break;
        case ControlKind::Shape:
            static_cast<Shape&>(c).Brush = s.colour;
            break;
        case ControlKind::Button:
        case ControlKind::Image:
            break;
        }
    }

    // The circles made since are taken off first, both gases', so that their records serve
    // the circles made again.
    f.Box.ResizeMolecules(f.Box.molecules1_, circles1_.size());
    f.Box.ResizeMolecules(f.Box.molecules2_, circles2_.size());
    for (auto [list, saved, gas] : {std::tuple{&f.Box.molecules1_, &circles1_, 1},
                                    std::tuple{&f.Box.molecules2_, &circles2_, 2}}) {
        for (std::size_t i = 0; i < saved->size(); ++i) {
            const Circle& s = (*saved)[i];
            std::unique_ptr<Shape>& c = (*list)[i];
            if (!c || c->Serial != s.serial) f.Box.MakeMolecule(c, gas, s.serial);
            c->Left = s.left;
            c->Top = s.top;
            c->Visible = s.visible;
        }
    }
    f.lastMolecule1_ = last1_;
    f.lastMolecule2_ = last2_;
    f.Box.shapesCreated_ = shapesCreated_;

    f.popAbout.Visible = aboutVisible_;
    f.popAbout.ShowCount = aboutShown_;
    f.popAbout.Text = aboutText_;
    RestoreRandom(random_);
}

}  // namespace kinetra
