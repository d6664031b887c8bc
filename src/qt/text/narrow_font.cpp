// Narrower letters first, as they keep a text's height and weight; a smaller size after.
#include "narrow_font.h"

#include <algorithm>

#include <QFontInfo>
#include <QWidget>

namespace kinetra {

namespace {

// Narrows font's letters, giving each try to w, until needed() is no more than room, or to
// the narrowest; font is left as w has it.
void NarrowLetters(QWidget& w, QFont& font, int room, const std::function<int()>& needed) {
    // A face that is condensed itself is wider at the normal stretch than as chosen: the
    // guess starts from the normal width.
    font.setStretch(QFont::Unstretched);
    w.setFont(font);
    const int unstretched = std::max(1, needed());
    // What is not text (a radio button's circle, a frame) keeps its width, so the first
    // guess may still need more room.
    for (int stretch = std::min(99, 100 * room / unstretched); stretch >= kMinFitStretch;
         --stretch) {
        font.setStretch(stretch);
        w.setFont(font);
        if (needed() <= room) return;
    }
    font.setStretch(kMinFitStretch);
    w.setFont(font);
}

}  // namespace

bool NarrowFont(QWidget& w, QFont start, int room, double scale,
                const std::function<int()>& needed, Narrowing narrowing) {
    w.setFont(start);
    if (needed() <= room) return true;
    QFont font = start;
    if (narrowing == Narrowing::LettersThenSize) NarrowLetters(w, font, room, needed);
    if (needed() <= room) return true;
    // A font given in points is stepped in whole pixels as well.
    if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
    const int floor = std::max(1, static_cast<int>(kMinFitPixelSize * scale));
    for (int pixels = font.pixelSize() - 1; pixels >= floor; --pixels) {
        font.setPixelSize(pixels);
        w.setFont(font);
        if (needed() <= room) return true;
    }
    return false;
}

}  // namespace kinetra
