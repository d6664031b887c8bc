// Painting many circles of a few looks: each look rendered once, then its opaque rows copied.
#pragma once

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <utility>
#include <vector>

#include "painted.h"

class QPainter;
class QRegion;

namespace kinetra {

class CirclePainter {
public:
    // Paints the circles, in their order, within region (widget pixels). Circles of the same
    // size and colours share one look. Without antialiasing every pixel of a look is opaque or
    // clear, one run per row: the runs are copied, straight into the painter's image where it
    // is a plain 32-bit image it may write, else into one layer painted at once. A blend per
    // circle costs far more; a look with partly clear pixels is blended as a pixmap.
    void Paint(QPainter& p, const QRegion& region, const std::vector<const PaintedRecord*>& circles,
               const QPalette& palette, qreal ratio);

    // Forgets every look, for a new palette or pixel ratio.
    void Clear() { looks_.clear(); }

private:
    struct Look {
        int width, height, outline;
        Color brush, pen;
        QPixmap pixmap;
        QImage image;  // the same pixels, premultiplied ARGB, for copying rows of them
        // Per row, the one run of opaque pixels [first, last); empty when the look has
        // partly transparent pixels and must be blended as a pixmap.
        std::vector<std::pair<int, int>> rows;
    };
    // The index in looks_ of the circle's look, rendered first if it is new.
    std::size_t LookIndex(const PaintedRecord& circle, const QPalette& palette, qreal ratio);
    // Copies the rows of each circle that lie within clip into target, whose pixel (0, 0) is
    // at origin in widget pixels, circle by circle in their order.
    void CopyRuns(const std::vector<std::pair<const PaintedRecord*, const Look*>>& circles,
                  const QRegion& clip, uchar* target, qsizetype stride, QPoint origin);

    std::vector<Look> looks_;
    std::size_t last_ = 0;  // the look found last
    // Reused from paint to paint, so that painting allocates nothing once the largest box
    // has been painted.
    QImage layer_;
    std::vector<std::pair<const PaintedRecord*, const Look*>> looked_;
    std::vector<std::size_t> index_;
    std::vector<QRect> clips_;
};

}  // namespace kinetra
