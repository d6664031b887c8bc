// Painting of the shape records: rectangles directly, ellipses from pre-rendered pixmaps.
#include "canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "artwork.h"
#include "bindings.h"
#include "gases.h"

namespace kinetra {

namespace {

// The outline runs along the shape's outermost pixels, as a one-pixel pen does in the
// toolkit's shapes: Qt's outline of a w × h rectangle is w + 1 pixels wide, hence the - 1.
QRect OutlineRect(int left, int top, int width, int height) {
    return QRect(left, top, width - 1, height - 1);
}

}  // namespace

Canvas::Canvas(const TfGases& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("canvas"));
    // Clicks on the empty client area reach nothing the logic knows about.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

const QPixmap& Canvas::EllipsePixmap(const Shape& s) {
    for (const Look& look : looks_) {
        if (look.width == s.Width && look.height == s.Height && look.brush == s.Brush &&
            look.pen == s.Pen) {
            return look.pixmap;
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
    looks_.push_back(Look{s.Width, s.Height, s.Brush, s.Pen, pixmap});
    return looks_.back().pixmap;
}

const QPixmap& Canvas::Picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) it = pictures_.emplace(name, PictureNamed(name)).first;
    return it->second;
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    form_.ForEachGraphic([&](const Control& c) {
        if (!c.Visible || c.Width <= 0 || c.Height <= 0) return;
        const QRect bounds(c.Left, c.Top, c.Width, c.Height);
        if (!dirty.intersects(bounds)) return;
        if (c.Kind() == ControlKind::Image) {
            const QPixmap& picture = Picture(static_cast<const Image&>(c).Picture);
            if (!picture.isNull()) p.drawPixmap(bounds, picture);
            return;
        }
        const Shape& s = static_cast<const Shape&>(c);
        if (s.Kind == Shape::Form::Ellipse) {
            p.drawPixmap(s.Left, s.Top, EllipsePixmap(s));
        } else {
            p.setPen(ToQColor(s.Pen, palette(), QPalette::WindowText));
            p.setBrush(ToQColor(s.Brush, palette(), QPalette::Base));
            p.drawRect(OutlineRect(s.Left, s.Top, s.Width, s.Height));
        }
    });
}

}  // namespace kinetra
