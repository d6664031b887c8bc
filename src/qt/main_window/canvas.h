// The one widget that paints a window's shapes, circles and pictures.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "circle_painter.h"
#include "painted.h"
#include "zoom.h"

namespace kinetra {

class Form;
class MoleculeMotion;

// Paints the form's ForEachGraphic in its order, so a later shape lies above an earlier one.
// It lies below every control widget of the client area. It paints the records read at the
// last Refresh, so that what it paints is always what it compared.
class Canvas : public QWidget {
public:
    Canvas(const Form& form, QWidget* parent);

    // Reads the form's painted controls and asks Qt to repaint only where the picture can
    // differ from the last Refresh: for each place in the stacking order whose control moved,
    // changed size, colour, picture or visibility, or came or went, its old and its new
    // extent, gathered into a few rectangles (the molecule box's old and new extent, each
    // gauge bar). The first Refresh repaints everything.
    void Refresh();
    // Paints from now on at zoom (its origin is ignored: the canvas's own top-left corner is
    // the design's origin), all of it at once.
    void SetZoom(const Zoom& zoom);

    // Paints the circles where motion's molecules are, the n-th circle of the records at
    // the n-th molecule, with the box's outline around them; repaints the box's old and new
    // extent. The motion must outlive the showing.
    void ShowMoving(const MoleculeMotion& motion);
    // Paints the circles at their records' places again, without the outline.
    void StopMoving();
    // The molecules moved: repaints the box and nothing else.
    void MovedOn();
    // The box with its outline, in designed pixels, while moving; empty otherwise.
    QRect MovingBox() const { return movingBox_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new palette or pixel ratio gives the circles new looks.
    void changeEvent(QEvent* event) override;

private:
    void Read(std::vector<PaintedRecord>& records) const;
    // The named picture at the given size in view pixels, rendered for the screen's pixels.
    const QPixmap& Picture(const std::string& name, QSize size);
    // Paints a rectangle or a picture, within the painter's clip.
    void PaintShape(QPainter& p, const PaintedRecord& r);
    // The circle records at the molecules' places, for one paint.
    void PlaceMoved();
    // Asks Qt to repaint a designed rectangle.
    void UpdateDesigned(const QRect& designed);

    const Form& form_;
    Zoom zoom_;
    CirclePainter circles_;
    std::map<std::pair<std::string, std::pair<int, int>>, QPixmap> pictures_;  // by name, size
    std::vector<PaintedRecord> painted_, read_;  // at the last Refresh, and the one before
    std::vector<const PaintedRecord*> circleRun_;  // reused by each paint
    bool refreshed_ = false;                     // painted_ has been read
    bool firstRefresh_ = true;                   // the next Refresh repaints everything
    const MoleculeMotion* moving_ = nullptr;
    QRect movingBox_;                            // designed pixels, outline included
    std::vector<PaintedRecord> moved_;           // the circles at their molecules' places
};

}  // namespace kinetra
