// Drawing the diagram into an image or an SVG document, and writing it to a file.
#include "diagram_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "diagram_canvas.h"

namespace kinetra {

namespace {

QSize PictureSize(DiagramCanvas& canvas, int width) {
    const QSize own = canvas.size().expandedTo(QSize(1, 1));
    if (width <= 0) return own;
    return {width, qMax(1, qRound(qreal(width) * own.height() / own.width()))};
}

void Draw(DiagramCanvas& canvas, QPainter& painter, const QSize& size) {
    const qreal scale = qreal(size.width()) / qMax(1, canvas.width());
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.scale(scale, scale);
    canvas.PaintDiagram(painter);
}

}  // namespace

QImage DiagramImage(DiagramCanvas& canvas, int width) {
    const QSize size = PictureSize(canvas, width);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(canvas, painter, size);
    painter.end();
    return image;
}

QByteArray DiagramSvg(DiagramCanvas& canvas, int width, const QString& title) {
    const QSize size = PictureSize(canvas, width);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter(&svg);
    Draw(canvas, painter, size);
    painter.end();
    return bytes;
}

QString WritePicture(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered and flushed before the commit: a buffered write fails only at the commit, which
    // may report success for a file the disk had no room for.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace kinetra
