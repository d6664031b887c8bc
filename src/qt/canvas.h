// The one widget that paints the main window's shapes, circles and pictures.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shape.h"

namespace kinetra {

class Form;

// Paints the form's ForEachGraphic in its order, so a later shape lies above an earlier one.
// It lies below every control widget of the client area.
class Canvas : public QWidget {
public:
    Canvas(const Form& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Circles of one gas all look alike: each look is rendered once and then copied.
    struct Look {
        int width, height;
        Color brush, pen;
        QPixmap pixmap;
        QImage image;  // the same pixels, premultiplied ARGB, for copying rows of them
        // Per row, the one run of opaque pixels [first, last); empty when the look has
        // partly transparent pixels and must be blended as a pixmap.
        std::vector<std::pair<int, int>> rows;
    };
    const Look& EllipseLook(const Shape& shape);
    // Copies the opaque rows of every visible circle within dirty into one layer, in
    // stacking order, and paints that layer at once: a blend per circle costs far more.
    void PaintCircles(QPainter& p, const QRect& dirty, const std::vector<const Shape*>& circles);
    const QPixmap& Picture(const std::string& name);

    const Form& form_;
    std::vector<Look> looks_;
    std::map<std::string, QPixmap> pictures_;
    QImage layer_;  // reused from paint to paint
};

}  // namespace kinetra
