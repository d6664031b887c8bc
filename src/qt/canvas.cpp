// Painting of the shape records: rectangles directly, circles through the circle painter, and
// the rectangles to repaint when the records change.
#include "canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "artwork.h"
#include "bindings.h"
#include "dirty_areas.h"
#include "form.h"

namespace kinetra {

PaintedRecord RecordOf(const Control& c) {
    PaintedRecord r;
    r.kind = c.Kind();
    if (c.Visible && c.Width > 0 && c.Height > 0) r.bounds = QRect(c.Left, c.Top, c.Width, c.Height);
    if (c.Kind() == ControlKind::Shape) {
        const auto& s = static_cast<const Shape&>(c);
        r.form = s.Kind;
        r.brush = s.Brush;
        r.pen = s.Pen;
    } else if (c.Kind() == ControlKind::Image) {
        r.picture = static_cast<const Image&>(c).Picture;
    }
    return r;
}

Canvas::Canvas(const Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QStringLiteral("canvas"));
    // Clicks on the empty client area reach nothing the logic knows about.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Canvas::Read(std::vector<PaintedRecord>& records) const {
    records.clear();
    records.reserve(read_.size());
    form_.ForEachGraphic([&records](const Control& c) { records.push_back(RecordOf(c)); });
}

void Canvas::Refresh() {
    // The records of the last Refresh become those of the one before; their storage is reused.
    std::swap(painted_, read_);
    Read(painted_);
    const bool all = forgotten_ || !refreshed_;
    refreshed_ = true;
    forgotten_ = false;
    if (all) {
        update();
        return;
    }
    // A pixel can differ only where some place in the stacking order paints it differently,
    // now or before.
    DirtyAreas dirty;
    const std::vector<PaintedRecord>& before = read_;
    const std::size_t n = std::max(before.size(), painted_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool was = i < before.size(), is = i < painted_.size();
        if (was && is && before[i] == painted_[i]) continue;
        if (was) dirty.Add(before[i].bounds);
        if (is) dirty.Add(painted_[i].bounds);
    }
    for (const QRect& r : dirty.Areas()) update(r);
}

const QPixmap& Canvas::Picture(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) it = pictures_.emplace(name, PictureNamed(name)).first;
    return it->second;
}

void Canvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        circles_.Clear();
    }
    QWidget::changeEvent(event);
}

void Canvas::paintEvent(QPaintEvent* event) {
    // Painted before any action (a grab of a canvas never refreshed): the form as it stands.
    if (!refreshed_) {
        Read(painted_);
        refreshed_ = true;
    }
    QPainter p(this);
    const QRegion& region = event->region();
    const QRect dirty = event->rect();
    const qreal ratio = devicePixelRatioF();
    // Runs of circles are painted together; anything else first paints the run before it,
    // so the stacking order stays that of ForEachGraphic.
    std::vector<const PaintedRecord*>& circles = circleRun_;
    circles.clear();
    for (const PaintedRecord& r : painted_) {
        if (r.bounds.isEmpty() || !dirty.intersects(r.bounds)) continue;
        if (r.kind == ControlKind::Shape && r.form == Shape::Form::Ellipse) {
            circles.push_back(&r);
            continue;
        }
        circles_.Paint(p, region, circles, palette(), ratio);
        circles.clear();
        if (r.kind == ControlKind::Image) {
            const QPixmap& picture = Picture(r.picture);
            if (!picture.isNull()) p.drawPixmap(r.bounds, picture);
            continue;
        }
        p.setPen(ToQColor(r.pen, palette(), QPalette::WindowText));
        p.setBrush(ToQColor(r.brush, palette(), QPalette::Base));
        // The outline runs along the shape's outermost pixels, as a one-pixel pen does in the
        // toolkit's shapes: Qt's outline of a w × h rectangle is w + 1 pixels wide.
        p.drawRect(r.bounds.adjusted(0, 0, -1, -1));
    }
    circles_.Paint(p, region, circles, palette(), ratio);
}

}  // namespace kinetra
