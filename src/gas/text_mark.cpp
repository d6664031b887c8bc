// Filling a marked text with values.
#include "text_mark.h"

namespace kinetra {

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character below '0' wraps to a huge n and, like the 0 at the text's end, fails the
        // test below.
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= values.size() && n <= 9) {
            // Only text is scanned, so a "%1" inside a value stays as it is.
            filled += values.begin()[n - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace kinetra
