// Painting of the shape records: rectangles directly, ellipses from pre-rendered pixmaps.
#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "artwork.h"
#include "bindings.h"
#include "form.h"
#include "shape.h"

namespace kinetra {

namespace {

// The outline runs along the shape's outermost pixels, as a one-pixel pen does in the
// toolkit's shapes: Qt's outline of a w × h rectangle is w + 1 pixels wide, hence the - 1.
QRect OutlineRect(int left, int top, int width, int height) {
    return QRect(left, top, width - 1, height - 1);
}

}  // namespace

Canvas::Canvas(const Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("canvas"));
    // Clicks on the empty client area reach nothing the logic knows about.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const Canvas::Look& Canvas::EllipseLook(const Shape& s) {
    for (const Look& look : looks_) {
        if (look.width == s.Width && look.height == s.Height && look.brush == s.Brush &&
            look.pen == s.Pen) {
            return look;
        }
    }
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(s.Width, s.Height) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(ToQColor(s.Pen, palette(), QPalette::WindowText));
    p.setBrush(ToQColor(s.Brush, palette(), QPalette::Base));
    p.drawEllipse(OutlineRect(0, 0, s.Width, s.Height));
    p.end();
    Look look{s.Width, s.Height, s.Brush, s.Pen, pixmap, {}, {}};
    look.image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without antialiasing every pixel is either opaque or clear, and each row of an
    // ellipse holds one run of opaque pixels; anything else is blended as before.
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
    return looks_.back();
}

void Canvas::PaintCircles(QPainter& p, const QRect& dirty,
                          const std::vector<const Shape*>& circles) {
    QRect area;
    bool blend = false;
    for (const Shape* s : circles) {
        area |= QRect(s->Left, s->Top, s->Width, s->Height) & dirty;
        if (EllipseLook(*s).rows.empty()) blend = true;
    }
    if (area.isEmpty()) return;
    if (blend) {
        for (const Shape* s : circles) p.drawPixmap(s->Left, s->Top, EllipseLook(*s).pixmap);
        return;
    }
    if (layer_.width() < area.width() || layer_.height() < area.height()) {
        layer_ = QImage(area.size().expandedTo(layer_.size()), QImage::Format_ARGB32_Premultiplied);
    }
    // Raw rows: QImage::scanLine checks for sharing on every call.
    uchar* layerBits = layer_.bits();
    const qsizetype layerStride = layer_.bytesPerLine();
    for (int y = 0; y < area.height(); ++y) {
        std::memset(layerBits + y * layerStride, 0, std::size_t(area.width()) * sizeof(QRgb));
    }
    for (const Shape* s : circles) {
        const QRect clip = QRect(s->Left, s->Top, s->Width, s->Height) & area;
        if (clip.isEmpty()) continue;
        const Look& look = EllipseLook(*s);
        const uchar* lookBits = look.image.constBits();
        const qsizetype lookStride = look.image.bytesPerLine();
        const int left = clip.left(), right = clip.right() + 1;
        for (int y = clip.top(); y <= clip.bottom(); ++y) {
            const std::pair<int, int>& run = look.rows[std::size_t(y - s->Top)];
            const int from = std::max(s->Left + run.first, left);
            const int to = std::min(s->Left + run.second, right);
            if (from >= to) continue;
            const auto* source =
                reinterpret_cast<const QRgb*>(lookBits + (y - s->Top) * lookStride) + (from - s->Left);
            auto* target =
                reinterpret_cast<QRgb*>(layerBits + (y - area.top()) * layerStride) + (from - area.left());
            std::memcpy(target, source, std::size_t(to - from) * sizeof(QRgb));
        }
    }
    p.drawImage(area.topLeft(), layer_, QRect(QPoint(0, 0), area.size()));
}

const QPixmap& Canvas::Picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) it = pictures_.emplace(name, PictureNamed(name)).first;
    return it->second;
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    // Runs of ellipses go through one layer; anything else first paints the run before it,
    // so the stacking order stays that of ForEachGraphic.
    std::vector<const Shape*> circles;
    form_.ForEachGraphic([&](const Control& c) {
        if (!c.Visible || c.Width <= 0 || c.Height <= 0) return;
        const QRect bounds(c.Left, c.Top, c.Width, c.Height);
        if (!dirty.intersects(bounds)) return;
        if (c.Kind() == ControlKind::Shape &&
            static_cast<const Shape&>(c).Kind == Shape::Form::Ellipse) {
            circles.push_back(&static_cast<const Shape&>(c));
            return;
        }
        PaintCircles(p, dirty, circles);
        circles.clear();
        if (c.Kind() == ControlKind::Image) {
            const QPixmap& picture = Picture(static_cast<const Image&>(c).Picture);
            if (!picture.isNull()) p.drawPixmap(bounds, picture);
            return;
        }
        const Shape& s = static_cast<const Shape&>(c);
        p.setPen(ToQColor(s.Pen, palette(), QPalette::WindowText));
        p.setBrush(ToQColor(s.Brush, palette(), QPalette::Base));
        p.drawRect(OutlineRect(s.Left, s.Top, s.Width, s.Height));
    });
    PaintCircles(p, dirty, circles);
}

}  // namespace kinetra
