// Which law is chosen, read from the law buttons.
#include "laws.h"

#include "gases.h"

namespace kinetra {

namespace {

// Ties each law to its radio button, so that the choice and the law's name are read afresh from
// the main window.
const RadioButton& ButtonOf(const TfGases& g, Law law) {
    switch (law) {
    case Law::Boyle: return g.rbBoyle;
    case Law::Amontons: return g.rbAmontons;
    case Law::Charles: return g.rbCharles;
    case Law::Avogadro: return g.rbAvogadro;
    case Law::Ideal: break;
    }
    return g.rbIdeal;
}

}  // namespace

Law SelectedLaw(const TfGases& gases) {
    for (Law law : {Law::Boyle, Law::Amontons, Law::Charles, Law::Avogadro}) {
        if (ButtonOf(gases, law).Checked()) return law;
    }
    // Also the answer when no button is checked.
    return Law::Ideal;
}

std::string LawName(const TfGases& gases, Law law) {
    const std::string& caption = ButtonOf(gases, law).Caption;
    const auto first = caption.find_first_not_of(' ');
    // An empty or all-space caption gives an empty name; without this return, substr would throw.
    if (first == std::string::npos) return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

}  // namespace kinetra
