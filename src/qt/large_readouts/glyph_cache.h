// Characters drawn once as pictures, for texts too large for the toolkit's own glyph cache.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>

#include <map>
#include <tuple>

class QPainter;

namespace kinetra {

// Qt keeps glyphs up to 64 pixels high as pictures and draws larger ones as outlines at every
// paint, which for a large read-out's digits costs more than the rest of a page step. This
// keeps each character of a font, upright or slanted, in a colour on a background, as a picture
// drawn the first time it is needed; the pictures go when the font's family or size changes.
// One cache serves all the read-outs of a window, which share their font.
class GlyphCache {
public:
    // Draws text in font and colour on background with its right end at right and its
    // baseline at y, a character at a time, with the font's advances.
    void DrawRightAligned(QPainter& painter, const QFont& font, const QColor& colour,
                          const QColor& background, int right, int y, const QString& text);
    // The width that the drawing gives text, pixels.
    qreal Width(const QFont& font, const QString& text);

private:
    struct Glyph {
        QPixmap picture;
        QPoint offset;  // of the picture's corner from the character's origin on the baseline
        qreal advance = 0;
    };
    // Lets the pictures go when font is another than that of the pictures kept.
    void Use(const QFont& font);
    const Glyph& Of(const QFont& font, const QColor& colour, const QColor& background, QChar c);
    qreal Advance(const QFont& font, QChar c);

    QFont used_;     // the font last drawn with
    QFont upright_;  // the font of the pictures kept, upright
    // By slant, colour, background and character.
    std::map<std::tuple<bool, QRgb, QRgb, char16_t>, Glyph> glyphs_;
    std::map<std::pair<bool, char16_t>, qreal> advances_;  // by slant and character
};

}  // namespace kinetra
