// Which law is chosen, read from the law buttons through the law modes' table.
#include "laws.h"

#include <cstddef>

#include "gases.h"
#include "law_table.h"

namespace kinetra {

// The modes are listed in the order of the laws, so that a law is its mode's place.
static_assert(LawModes.size() == std::size_t(kLawCount));

const LawMode& ModeOf(Law law) { return LawModes[static_cast<std::size_t>(law)]; }

Law SelectedLaw(const TfGases& gases) {
    const LawMode* checked = CheckedLaw(gases);
    return checked ? static_cast<Law>(checked - LawModes.data()) : Law::Ideal;
}

std::string LawName(const TfGases& gases, Law law) {
    const std::string& caption = (gases.*ModeOf(law).button).Caption;
    const auto first = caption.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

}  // namespace kinetra
