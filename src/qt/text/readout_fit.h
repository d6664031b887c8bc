// A read-out that never hides a digit: its whole text is shown, or it is marked as cut.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

class QAction;
class QLineEdit;

namespace kinetra {

// Keeps one edit's text wholly visible. A text that fits keeps the designed place and font;
// away from actual size, where a small font is relatively wider, the font may first become up
// to a fifth smaller. A longer text widens the edit to the left, into the free space up to
// the control that stands before it on the same row; then the font narrows, first in width
// (down to half), then in size (down to a floor). Only a text that cannot fit even so is shown
// cut: its end is shown, the edit is marked at its left with an ellipsis, and the whole text
// is added to its tooltip. The edit's text itself, which screen readers read as its value, is
// always whole.
class ReadoutFit {
public:
    static constexpr int kMinStretch = 50;    // percent of the designed width of the letters
    static constexpr int kMinPixelSize = 9;   // the smallest character height, design pixels
    static constexpr int kGap = 6;            // design pixels kept free before the control on the left

    explicit ReadoutFit(QLineEdit* edit) : edit_(edit) {}

    // The edit's place in its parent as the layout gives it, and its font, both at the view's
    // zoom, which is scale times actual size; the letters' width and slant are the fitting's
    // own. Fits the present text anew.
    void Design(const QRect& designed, const QFont& font, double scale, bool italic);

    // Fits the edit to its present text, in italics or upright, choosing anew only when
    // either changed. Runs after the update of the widget's tooltip, which it adds to; does
    // nothing before the first Design.
    void Update(bool italic);

    // The width available to a text in an edit of the given width, pixels.
    static int TextRoom(const QLineEdit& edit, int width);

private:
    // The fonts that Choose tries after the designed one, slanted or upright, in its order.
    struct FontSteps {
        std::vector<QFont> smaller;   // away from actual size: up to a fifth smaller
        QFont wide;                   // the designed font, in the widened edit
        std::vector<QFont> narrower;  // narrower letters, then smaller ones at the narrowest
    };

    void Choose(const QString& text, bool italic);  // the place, font and cut mark for text
    const FontSteps& Steps(bool italic);
    // Makes every font of the steps at once, with the glyphs of the values a read-out shows,
    // when a text first needs one: a font made the first time a rare value needs it would
    // keep adding to the memory late in a lesson.
    void MakeFonts(const QString& text);
    // True when text fits the designed edit for certain, from its glyphs' advances alone.
    bool SurelyFitsDesigned(const QString& text);
    bool Fits(const QFont& font, int width) const;
    int FreeLeft() const;  // the leftmost x the edit may grow to
    void Show(const QRect& geometry, const QFont& font, bool cut);

    QLineEdit* edit_;
    QRect designed_;
    QFont designedFont_;
    double scale_ = 1.0;                // the zoom, as a factor of actual size
    int minPixelSize_ = kMinPixelSize;  // view pixels
    int gap_ = kGap;                    // view pixels
    std::vector<double> advances_;  // of the designed font's ASCII characters, pixels
    int designedRoom_ = 0;          // pixels for text in the designed edit
    QString fitted_;  // the text that the choice below was made for
    bool fittedItalic_ = false;
    QRect geometry_;
    QFont font_;
    bool cut_ = false;
    QAction* cutMark_ = nullptr;  // the ellipsis, made at the first cut
    FontSteps steps_[2];          // upright, slanted; made when first needed after Design
    bool fontsMade_ = false;      // since the last Design
};

}  // namespace kinetra
