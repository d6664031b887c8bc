// Circles as copied runs of opaque pixels, into the painter's own image or through one layer.
#include "circle_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>

#include "bindings.h"
#include "clip_pieces.h"

namespace kinetra {

namespace {

// The image the painter paints into, when the runs may be written straight into it: a
// detached 32-bit image of pixel ratio 1 (the window's backing store, typically), painted
// through a translation only, with plain source-over at full opacity. Opaque pixels have the
// same bits in every such format, and copying them is what source-over does with them.
QImage* WritableTarget(QPainter& p, QPoint& offset) {
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format f = image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
        f != QImage::Format_ARGB32_Premultiplied) {
        return nullptr;
    }
    const QTransform& t = p.deviceTransform();
    if (!image->isDetached() || image->devicePixelRatio() != 1.0 ||
        t.type() > QTransform::TxTranslate || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    offset = QPoint(int(t.dx()), int(t.dy()));
    if (QPointF(offset) != QPointF(t.dx(), t.dy())) return nullptr;
    return image;
}

}  // namespace

std::size_t CirclePainter::LookIndex(const PaintedRecord& c, const QPalette& palette,
                                     qreal ratio) {
    const int w = c.bounds.width(), h = c.bounds.height();
    // Circles come in runs of one gas: the look of the last circle is the likeliest.
    if (last_ < looks_.size()) {
        const Look& look = looks_[last_];
        if (look.width == w && look.height == h && look.outline == c.outline &&
            look.brush == c.brush && look.pen == c.pen) {
            return last_;
        }
    }
    for (std::size_t i = 0; i < looks_.size(); ++i) {
        const Look& look = looks_[i];
        if (look.width == w && look.height == h && look.outline == c.outline &&
            look.brush == c.brush && look.pen == c.pen) {
            return last_ = i;
        }
    }
    QPixmap pixmap(QSize(w, h) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor outline = ToQColor(c.pen, palette, QPalette::WindowText);
    p.setBrush(ToQColor(c.brush, palette, QPalette::Base));
    if (c.outline == 1) {
        // The outline runs along the outermost pixels, as a one-pixel pen does in the
        // toolkit's shapes: Qt's outline of a w × h ellipse is w + 1 pixels wide, hence the - 1.
        p.setPen(outline);
        p.drawEllipse(QRect(0, 0, w - 1, h - 1));
    } else {
        // A wide pen is stroked across its path: inset by half the pen, the ring covers the
        // circle's outermost pixels on every side.
        p.setPen(QPen(outline, c.outline));
        const double half = c.outline / 2.0;
        p.drawEllipse(QRectF(0, 0, w, h).adjusted(half, half, -half, -half));
    }
    p.end();
    Look look{w, h, c.outline, c.brush, c.pen, pixmap, {}, {}};
    look.image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool runs = ratio == 1.0;
    for (int y = 0; runs && y < look.image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(look.image.constScanLine(y));
        int first = -1, last = -1;
        for (int x = 0; runs && x < look.image.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255) runs = false;
            if (alpha == 255) {
                if (last != -1 && last != x) runs = false;  // a second run in this row
                if (first == -1) first = x;
                last = x + 1;
            }
        }
        look.rows.emplace_back(first == -1 ? 0 : first, first == -1 ? 0 : last);
    }
    if (!runs) look.rows.clear();
    looks_.push_back(std::move(look));
    return last_ = looks_.size() - 1;
}

void CirclePainter::CopyRuns(const std::vector<std::pair<const PaintedRecord*, const Look*>>& circles,
                             const QRegion& region, uchar* target, qsizetype stride,
                             QPoint origin) {
    std::vector<QRect>& clips = clips_;
    clips.assign(region.begin(), region.end());
    for (const auto& [circle, look] : circles) {
        const QRect& b = circle->bounds;
        for (const QRect& clip : clips) {
            const int top = std::max(b.top(), clip.top());
            const int bottom = std::min(b.bottom(), clip.bottom());
            if (top > bottom || b.left() > clip.right() || b.right() < clip.left()) continue;
            const uchar* source = look->image.constBits() + (top - b.top()) * look->image.bytesPerLine();
            uchar* row = target + (top - origin.y()) * stride;
            const std::pair<int, int>* run = look->rows.data() + (top - b.top());
            if (b.left() >= clip.left() && b.right() <= clip.right()) {
                // The whole width of the circle lies within the clip: no run needs cutting.
                row += (b.left() - origin.x()) * qsizetype(sizeof(QRgb));
                for (int y = top; y <= bottom; ++y, ++run) {
                    std::memcpy(row + run->first * sizeof(QRgb), source + run->first * sizeof(QRgb),
                                std::size_t(run->second - run->first) * sizeof(QRgb));
                    source += look->image.bytesPerLine();
                    row += stride;
                }
                continue;
            }
            for (int y = top; y <= bottom; ++y, ++run) {
                const int from = std::max(b.left() + run->first, clip.left());
                const int to = std::min(b.left() + run->second, clip.right() + 1);
                if (from < to) {
                    std::memcpy(row + (from - origin.x()) * qsizetype(sizeof(QRgb)),
                                source + (from - b.left()) * qsizetype(sizeof(QRgb)),
                                std::size_t(to - from) * sizeof(QRgb));
                }
                source += look->image.bytesPerLine();
                row += stride;
            }
        }
    }
}

void CirclePainter::Paint(QPainter& p, const QRegion& region,
                          const std::vector<const PaintedRecord*>& circles,
                          const QPalette& palette, qreal ratio) {
    if (circles.empty()) return;
    // Every look first, by its index: rendering a new one may move the others.
    std::vector<std::pair<const PaintedRecord*, const Look*>>& looked = looked_;
    std::vector<std::size_t>& index = index_;
    looked.clear();
    index.clear();
    QRect extent;
    for (const PaintedRecord* c : circles) {
        index.push_back(LookIndex(*c, palette, ratio));
        extent |= c->bounds;
    }
    bool blend = false;
    for (std::size_t i = 0; i < circles.size(); ++i) {
        const Look& look = looks_[index[i]];
        if (look.rows.empty()) blend = true;
        looked.emplace_back(circles[i], &look);
    }
    if (blend) {
        for (const auto& [c, look] : looked) p.drawPixmap(c->bounds.topLeft(), look->pixmap);
        return;
    }
    QPoint offset;
    if (QImage* target = WritableTarget(p, offset)) {
        // Raw rows: QImage::scanLine checks for sharing on every call.
        const QRegion clip = region & (extent & target->rect().translated(-offset));
        CopyRuns(looked, clip, target->bits(), target->bytesPerLine(), -offset);
        return;
    }
    const QRect area = extent & region.boundingRect();
    if (area.isEmpty()) return;
    if (layer_.width() < area.width() || layer_.height() < area.height()) {
        layer_ = QImage(area.size().expandedTo(layer_.size()), QImage::Format_ARGB32_Premultiplied);
    }
    uchar* layerBits = layer_.bits();
    const qsizetype layerStride = layer_.bytesPerLine();
    for (int y = 0; y < area.height(); ++y) {
        std::memset(layerBits + y * layerStride, 0, std::size_t(area.width()) * sizeof(QRgb));
    }
    CopyRuns(looked, QRegion(area), layerBits, layerStride, area.topLeft());
    PaintByClipRect(p, region, area, [this, &p, &area] {
        p.drawImage(area.topLeft(), layer_, QRect(QPoint(0, 0), area.size()));
    });
}

}  // namespace kinetra
