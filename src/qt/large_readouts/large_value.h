// One large read-out: a read-only edit, as the main window's read-outs are to screen readers,
// that paints its text from pictures of its characters.
#pragma once

#include <QLineEdit>

namespace kinetra {

class GlyphCache;

// Shows its text right-aligned in its font and its palette's Text colour, framed by a plain
// line; the text is drawn from glyphs, which several values may share.
class LargeValue final : public QLineEdit {
public:
    LargeValue(GlyphCache& glyphs, QWidget* parent);

    // The width that the text takes as painted, pixels.
    int TextWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GlyphCache& glyphs_;
};

}  // namespace kinetra
