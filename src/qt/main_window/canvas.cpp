// Painting of the shape records at the zoom: rectangles directly, circles through the circle
// painter, pictures at their size on screen; and the rectangles to repaint when the records
// change, in the canvas's own pixels.
#include "canvas.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

#include "artwork.h"
#include "bindings.h"
#include "clip_pieces.h"
#include "dirty_areas.h"
#include "form.h"
#include "molecule_motion.h"
#include "outline.h"

namespace kinetra {

PaintedRecord RecordOf(const Control& c, const Zoom& zoom) {
    PaintedRecord r;
    r.kind = c.Kind();
    r.outline = zoom.FontPixels(1);
    if (c.Kind() == ControlKind::Shape) {
        const auto& s = static_cast<const Shape&>(c);
        r.form = s.Kind;
        r.brush = s.Brush;
        r.pen = s.Pen;
    } else if (c.Kind() == ControlKind::Image) {
        r.picture = static_cast<const Image&>(c).Picture;
    }
    if (c.Visible && c.Width > 0 && c.Height > 0) {
        r.bounds = r.kind == ControlKind::Shape && r.form == Shape::Form::Ellipse
                       ? QRect(zoom.Point(c.Left, c.Top), zoom.Size(QSize(c.Width, c.Height)))
                       : zoom.Rect(c.Left, c.Top, c.Width, c.Height);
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
    const Zoom& zoom = zoom_;
    form_.ForEachGraphic([&records, &zoom](const Control& c) { records.push_back(RecordOf(c, zoom)); });
}

void Canvas::SetZoom(const Zoom& zoom) {
    const Zoom own = zoom.WithOrigin({});
    if (own == zoom_) return;
    zoom_ = own;
    // Looks and pictures are rendered at the new size, not stretched from the old one; the
    // records are read again in the new pixels, and everything is painted anew.
    circles_.Clear();
    pictures_.clear();
    Read(painted_);
    refreshed_ = true;
    update();
}

void Canvas::Refresh() {
    // The records of the last Refresh become those of the one before; their storage is reused.
    std::swap(painted_, read_);
    Read(painted_);
    const bool all = firstRefresh_ || !refreshed_;
    refreshed_ = true;
    firstRefresh_ = false;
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

void Canvas::UpdateDesigned(const QRect& designed) {
    if (!designed.isEmpty()) update(zoom_.Rect(designed));
}

void Canvas::ShowMoving(const MoleculeMotion& motion) {
    UpdateDesigned(movingBox_);
    moving_ = &motion;
    // One pixel outside the box, so that a circle at a wall touches the outline.
    movingBox_ = QRect(MoleculeMotion::kBoxOrigin - 1, MoleculeMotion::kBoxOrigin - 1,
                       motion.BoxWidth() + 2, motion.BoxHeight() + 2);
    UpdateDesigned(movingBox_);
}

void Canvas::StopMoving() {
    if (!moving_) return;
    UpdateDesigned(movingBox_);
    moving_ = nullptr;
    movingBox_ = QRect();
}

void Canvas::MovedOn() { UpdateDesigned(movingBox_); }

void Canvas::PlaceMoved() {
    moved_.clear();
    const std::vector<MovingMolecule>& molecules = moving_->Molecules();
    const double factor = zoom_.Factor();
    std::size_t k = 0;
    for (const PaintedRecord& r : painted_) {
        if (r.bounds.isEmpty() || r.kind != ControlKind::Shape || r.form != Shape::Form::Ellipse)
            continue;
        if (k == molecules.size()) break;
        PaintedRecord m = r;
        m.bounds.moveTo(int(std::lround(moving_->Left(k) * factor)),
                        int(std::lround(moving_->Top(k) * factor)));
        moved_.push_back(m);
        ++k;
    }
}

const QPixmap& Canvas::Picture(const std::string& name, QSize size) {
    const auto key = std::make_pair(name, std::make_pair(size.width(), size.height()));
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
        it = pictures_.emplace(key, PictureNamed(name, size, devicePixelRatioF())).first;
    }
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
    std::size_t nextMoved = 0;
    if (moving_) {
        PlaceMoved();
        const QRect box = zoom_.Rect(movingBox_);
        if (dirty.intersects(box)) {
            const QColor outline = ToQColor(clBlack, palette(), QPalette::WindowText);
            PaintByClipRect(p, region, box, [this, &p, &box, &outline] {
                PaintOutline(p, box, zoom_.FontPixels(1), outline);
            });
        }
    }
    for (const PaintedRecord& still : painted_) {
        const bool circle = still.kind == ControlKind::Shape && still.form == Shape::Form::Ellipse;
        const PaintedRecord& r =
            moving_ && circle && !still.bounds.isEmpty() && nextMoved < moved_.size()
                ? moved_[nextMoved++]
                : still;
        if (r.bounds.isEmpty() || !dirty.intersects(r.bounds)) continue;
        if (circle) {
            circles.push_back(&r);
            continue;
        }
        circles_.Paint(p, region, circles, palette(), ratio);
        circles.clear();
        PaintByClipRect(p, region, r.bounds, [this, &p, &r] { PaintShape(p, r); });
    }
    circles_.Paint(p, region, circles, palette(), ratio);
}

void Canvas::PaintShape(QPainter& p, const PaintedRecord& r) {
    if (r.kind == ControlKind::Image) {
        const QPixmap& picture = Picture(r.picture, r.bounds.size());
        if (!picture.isNull()) p.drawPixmap(r.bounds, picture);
        return;
    }
    PaintOutlinedRect(p, r.bounds, r.outline, ToQColor(r.pen, palette(), QPalette::WindowText),
                      ToQColor(r.brush, palette(), QPalette::Base));
}

}  // namespace kinetra
