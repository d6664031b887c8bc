// The one widget that paints the main window's shapes, circles and pictures.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "shape.h"

namespace kinetra {

class TfGases;

// Paints TfGases::ForEachGraphic in its order, so a later shape lies above an earlier one.
// It lies below every control widget of the client area.
class Canvas : public QWidget {
public:
    Canvas(const TfGases& form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Circles of one gas all look alike: each look is rendered once and then copied.
    struct Look {
        int width, height;
        Color brush, pen;
        QPixmap pixmap;
    };
    const QPixmap& EllipsePixmap(const Shape& shape);
    const QPixmap& Picture(const std::string& name);

    const TfGases& form_;
    std::vector<Look> looks_;
    std::map<std::string, QPixmap> pictures_;
};

}  // namespace kinetra
