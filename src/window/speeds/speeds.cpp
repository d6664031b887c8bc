// The speed chart window's frame and its View menu entry.
#include "speeds.h"

#include <algorithm>

#include "gases.h"

namespace kinetra {

TfSpeeds::TfSpeeds(Application& app)
    : Form(app, "fSpeeds", KT_TEXT("Kinetra", "Molecule Speeds"), 160, 120, 640, 420) {
    mViewMoleculeSpeeds.OnClick = [this] { Show(); };
    if (fGases) fGases->mView.Items.push_back(&mViewMoleculeSpeeds);
}

TfSpeeds::~TfSpeeds() {
    if (fGases) std::erase(fGases->mView.Items, &mViewMoleculeSpeeds);
}

}  // namespace kinetra
