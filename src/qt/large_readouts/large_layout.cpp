// The large read-outs' layout: the largest digits that let every row show whole.
#include "large_layout.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace kinetra {

namespace {

// Digits are sized from the texts' widths at this size, then checked at the size chosen; a
// size this large is not rounded much by the font's hinting.
constexpr int kEstimatePixels = 100;
// Beyond any screen: a limit for the estimate, not a design.
constexpr int kMostPixels = 2000;

// What the rows need at one size of the digits.
struct Sizes {
    QFont digits, names;
    int nameW = 0, valueW = 0, unitW = 0, nameH = 0, valueH = 0;
    int unitGap = 0;  // between the value's edit and its unit
};

int BasePixels(const QFont& base) { return QFontInfo(base).pixelSize(); }

// The width of a label's one line as QLabel measures it for its size hint, which may be a
// pixel or two more than the text's advance.
int CaptionWidth(const QFontMetrics& metrics, const QString& text) {
    constexpr int kRoom = 100000;  // pixels: more than any line needs
    return std::max(metrics.horizontalAdvance(text),
                    metrics.boundingRect(0, 0, kRoom, kRoom, Qt::AlignLeft | Qt::AlignTop, text)
                        .width());
}

Sizes Measure(const std::vector<LargeRowTexts>& rows, const QFont& base, EditChrome chrome,
              int pixels) {
    Sizes s;
    s.digits = base;
    s.digits.setPixelSize(pixels);
    s.digits.setBold(true);  // the thicker strokes carry further
    s.names = base;
    // The names are read once, the values again at each action: they take less of the room.
    s.names.setPixelSize(std::max(BasePixels(base), pixels * 2 / 5));
    const QFontMetrics d(s.digits), n(s.names);
    int text = 0;
    for (const LargeRowTexts& r : rows) {
        s.nameW = std::max(s.nameW, CaptionWidth(n, r.name));
        text = std::max({text, LargeLayout::TextWidth(s.digits, r.value),
                         LargeLayout::TextWidth(s.digits, r.reference)});
        s.unitW = std::max(s.unitW, CaptionWidth(d, r.unit));
    }
    s.valueW = text + chrome.width;
    s.valueH = d.height() + chrome.height;
    s.nameH = n.height();
    s.unitGap = d.horizontalAdvance(QLatin1Char(' ')) / 2;
    return s;
}

// The width of a row's box: the value, the unit's gap, the unit, the box's padding on each side.
int BoxWidth(const Sizes& s, int pad) { return s.valueW + s.unitGap + s.unitW + 2 * pad; }

QSize Needed(const Sizes& s, std::size_t count, bool above, int gap, int pad) {
    const int box = BoxWidth(s, pad);
    const int boxH = s.valueH + 2 * pad;
    const int rowW = above ? std::max(s.nameW, box) : s.nameW + gap + box;
    const int rowH = above ? s.nameH + boxH : std::max(s.nameH, boxH);
    const int n = static_cast<int>(count);
    return {rowW, n * rowH + (n - 1) * gap};
}

bool Within(QSize needed, QSize room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The largest size of the digits, from the base font's up, at which the rows fit room in the
// arrangement; the base font's size when none fits.
int Largest(const std::vector<LargeRowTexts>& rows, const QFont& base, EditChrome chrome,
            QSize room, bool above, int gap, int pad) {
    const int least = BasePixels(base);
    const QSize at = Needed(Measure(rows, base, chrome, kEstimatePixels), rows.size(), above,
                            gap, pad);
    const double scale = std::min(double(room.width()) / std::max(1, at.width()),
                                  double(room.height()) / std::max(1, at.height()));
    int pixels = std::clamp(int(kEstimatePixels * scale), least, kMostPixels);
    // The gaps and the names' least size do not scale with the digits: the estimate may be
    // too large, and a few smaller sizes are tried.
    while (pixels > least &&
           !Within(Needed(Measure(rows, base, chrome, pixels), rows.size(), above, gap, pad),
                   room)) {
        pixels -= std::max(1, pixels / 40);
    }
    return std::max(pixels, least);
}

}  // namespace

LargeLayout LargeLayout::Fit(const std::vector<LargeRowTexts>& rows, const QRect& area,
                             const QFont& base, EditChrome chrome, int gap, int boxLine) {
    const int pad = 2 * boxLine;
    const int beside = Largest(rows, base, chrome, area.size(), false, gap, pad);
    const int above = Largest(rows, base, chrome, area.size(), true, gap, pad);
    LargeLayout l;
    // Above only where it gives larger digits, or where only it fits at the least size.
    l.namesAbove = above > beside;
    if (above == beside) {
        const Sizes s = Measure(rows, base, chrome, beside);
        l.namesAbove = !Within(Needed(s, rows.size(), false, gap, pad), area.size()) &&
                       Within(Needed(s, rows.size(), true, gap, pad), area.size());
    }
    l.pixelSize = l.namesAbove ? above : beside;
    const Sizes s = Measure(rows, base, chrome, l.pixelSize);
    l.digits = s.digits;
    l.names = s.names;
    l.valueRoom = s.valueW - chrome.width;

    // The rows as one block in the middle of the area.
    const QSize block = Needed(s, rows.size(), l.namesAbove, gap, pad);
    const int left = area.left() + std::max(0, (area.width() - block.width()) / 2);
    int top = area.top() + std::max(0, (area.height() - block.height()) / 2);
    const int boxW = BoxWidth(s, pad);
    const int boxH = s.valueH + 2 * pad;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LargeRowPlace p;
        int rowH = 0;
        if (l.namesAbove) {
            p.name = QRect(left, top, s.nameW, s.nameH);
            p.box = QRect(left, top + s.nameH, boxW, boxH);
            rowH = s.nameH + boxH;
        } else {
            rowH = std::max(s.nameH, boxH);
            p.name = QRect(left, top + (rowH - s.nameH) / 2, s.nameW, s.nameH);
            p.box = QRect(left + s.nameW + gap, top + (rowH - boxH) / 2, boxW, boxH);
        }
        p.value = QRect(p.box.left() + pad, p.box.top() + pad, s.valueW, s.valueH);
        p.unit = QRect(p.value.right() + 1 + s.unitGap, p.value.top(), s.unitW, s.valueH);
        l.rows.push_back(p);
        top += rowH + gap;
    }
    return l;
}

int LargeLayout::TextWidth(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    qreal sum = 0;
    for (QChar c : text) sum += metrics.horizontalAdvance(c);
    return std::max(QFontMetrics(font).horizontalAdvance(text), int(std::ceil(sum)));
}

QSize LargeLayout::Least(const std::vector<LargeRowTexts>& rows, const QFont& base,
                         EditChrome chrome, int gap, int boxLine, int margin) {
    // The narrower arrangement, names above, at the window's own font.
    const QSize need = Needed(Measure(rows, base, chrome, BasePixels(base)), rows.size(), true,
                              gap, 2 * boxLine);
    return need + QSize(2 * margin, 2 * margin);
}

}  // namespace kinetra
