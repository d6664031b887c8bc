// A short text read whole: its runs and the items at its end.
#include "plain_text.h"

namespace kinetra {

int PlainText::Offset(int offset) const {
    if (offset == -2) return cursorPosition();
    if (offset == -1) return characterCount();
    return offset;
}

QString PlainText::text(int start, int end) const {
    if (start < 0 || start > end) return QString();
    return Whole().mid(start, end - start);
}

// One run over the whole text: one font and one colour throughout.
QString PlainText::attributes(int offset, int* start, int* end) const {
    const int n = characterCount();
    offset = Offset(offset);
    if (offset < 0 || offset > n) {
        *start = *end = -1;
    } else {
        *start = 0;
        *end = n;
    }
    return QString();
}

QString PlainText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                int* end) const {
    const int n = characterCount();
    offset = Offset(offset);
    // Qt's search for the item at the end of the text looks for a boundary beyond it forever;
    // the item there is the one that the last character belongs to.
    if (type != QAccessible::CharBoundary && n > 0 && offset == n) offset = n - 1;
    return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
}

QString PlainText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                    int* end) const {
    return QAccessibleTextInterface::textBeforeOffset(Offset(offset), type, start, end);
}

QString PlainText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                   int* end) const {
    return QAccessibleTextInterface::textAfterOffset(Offset(offset), type, start, end);
}

}  // namespace kinetra
