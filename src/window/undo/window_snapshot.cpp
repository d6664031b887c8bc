// Taking and restoring the main window's changeable state: each control saves its own, and
// the window's own fields, its circles and the random source are copied beside them.
#include "window_snapshot.h"

#include "gases.h"

namespace kinetra {

void WindowSnapshot::Take(const TfGases& f) {
    gas_ = f.gas_;
    shown_ = f.ShownReadouts;
    const std::vector<Control*>& all = f.Controls();
    controls_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->Save(controls_[i]);
    f.Box.Save(box_);
    last1_ = f.lastMolecule1_;
    last2_ = f.lastMolecule2_;
    aboutVisible_ = f.popAbout.Visible;
    aboutShown_ = f.popAbout.ShowCount;
    aboutText_ = f.popAbout.Text;
    SaveRandom(random_);
}

void WindowSnapshot::Restore(TfGases& f) const {
    f.gas_ = gas_;
    f.ShownReadouts = shown_;
    const std::vector<Control*>& all = f.Controls();
    for (std::size_t i = 0; i < all.size() && i < controls_.size(); ++i) {
        all[i]->Restore(controls_[i]);
    }
    f.Box.Restore(box_);
    f.lastMolecule1_ = last1_;
    f.lastMolecule2_ = last2_;
    f.popAbout.Visible = aboutVisible_;
    f.popAbout.ShowCount = aboutShown_;
    f.popAbout.Text = aboutText_;
    RestoreRandom(random_);
}

}  // namespace kinetra
