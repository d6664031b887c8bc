// The pictures of a large font's characters, and texts drawn from them.
#include "glyph_cache.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kinetra {

void GlyphCache::Use(const QFont& font) {
    if (font == used_) return;
    used_ = font;
    QFont upright = font;
    upright.setItalic(false);
    if (upright != upright_) {
        upright_ = upright;
        glyphs_.clear();
        advances_.clear();
    }
}

const GlyphCache::Glyph& GlyphCache::Of(const QFont& font, const QColor& colour,
                                        const QColor& background, QChar c) {
    Use(font);
    const auto key = std::make_tuple(font.italic(), colour.rgba(), background.rgba(), c.unicode());
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    const QFontMetricsF metrics(font);
    Glyph g;
    g.advance = Advance(font, c);
    // The picture takes the ink's box and a pixel more on each side for the antialiasing.
    // Upright, the boxes of neighbouring characters lie apart, and the picture is painted
    // on the background, so that it is copied rather than blended; a slanted character reaches
    // over its neighbour's box and is blended.
    const QRect ink = metrics.boundingRect(c).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!ink.isEmpty()) {
        QPixmap picture(ink.size());
        picture.fill(font.italic() ? QColor(Qt::transparent) : background);
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(-ink.left(), -ink.top(), QString(c));
        p.end();
        g.picture = picture;
        g.offset = ink.topLeft();
    }
    return glyphs_.emplace(key, g).first->second;
}

void GlyphCache::DrawRightAligned(QPainter& painter, const QFont& font, const QColor& colour,
                                  const QColor& background, int right, int y,
                                  const QString& text) {
    // At most the longest read-out's characters: their glyphs are found once for the width
    // and kept for the drawing.
    constexpr int kMost = 32;
    const Glyph* glyphs[kMost];
    const int count = std::min(int(text.size()), kMost);
    qreal width = 0;
    for (int i = 0; i < count; ++i) {
        glyphs[i] = &Of(font, colour, background, text[i]);
        width += glyphs[i]->advance;
    }
    qreal x = right - width;
    for (int i = 0; i < count; ++i) {
        const Glyph& g = *glyphs[i];
        if (!g.picture.isNull()) {
            painter.drawPixmap(QPoint(int(std::lround(x)) + g.offset.x(), y + g.offset.y()),
                               g.picture);
        }
        x += g.advance;
    }
}

qreal GlyphCache::Advance(const QFont& font, QChar c) {
    const auto key = std::make_pair(font.italic(), c.unicode());
    auto found = advances_.find(key);
    if (found == advances_.end()) {
        found = advances_.emplace(key, QFontMetricsF(font).horizontalAdvance(c)).first;
    }
    return found->second;
}

qreal GlyphCache::Width(const QFont& font, const QString& text) {
    Use(font);
    qreal width = 0;
    for (QChar c : text) width += Advance(font, c);
    return width;
}

}  // namespace kinetra
