// Draws the program's pictures: the application icon at every size we ship, its ICO, and the
// overflow sign at its design size and three times that.
//
// Regenerate the files in resources/ after changing a drawing:
//   cmake --build build/release --target make_artwork && build/release/tools/make_artwork resources
// The tool needs no display; it paints into images and writes them with Qt's own PNG encoder.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

// Every drawing is laid out on a 256-unit square and scaled, so each size is painted natively
// rather than shrunk from the large picture (a shrunk bitmap blurs the emblem's edges at 16 px).
constexpr double kDesign = 256.0;

// The sizes installed in the desktop icon theme and compiled into the program.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The images of the Windows icon, largest first; only the 256 one is stored PNG-compressed.
constexpr int kIcoSizes[] = {256, 128, 64, 48, 32, 16};

// A dark Erlenmeyer flask with two bubbles in its liquid.
QPainterPath flaskPath()
{
    QPainterPath flask;
    flask.moveTo(108, 58);
    flask.lineTo(148, 58);
    flask.lineTo(148, 104);
    flask.lineTo(190, 178);
    flask.quadTo(198, 194, 180, 196);
    flask.lineTo(76, 196);
    flask.quadTo(58, 194, 66, 178);
    flask.lineTo(108, 104);
    flask.closeSubpath();
    QPainterPath lip;
    lip.addRoundedRect(QRectF(100, 50, 56, 14), 5, 5);
    QPainterPath bubbles;
    bubbles.addEllipse(QPointF(112, 170), 11, 11);
    bubbles.addEllipse(QPointF(144, 156), 8, 8);
    bubbles.addEllipse(QPointF(132, 182), 5, 5);
    return flask.united(lip).subtracted(bubbles);
}

// The application icon at one size: a dark flask on a glossy blue round button, clear outside it.
QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesign, size / kDesign);
    const QPointF centre(128, 128);

    // Rim: a darker ring gives the button an edge against light and dark panels alike.
    QLinearGradient rim(0, 4, 0, 252);
    rim.setColorAt(0, QColor(40, 90, 170));
    rim.setColorAt(1, QColor(8, 30, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(centre, 124, 124);

    // Face: lit from the upper left.
    QRadialGradient face(QPointF(100, 84), 190);
    face.setColorAt(0, QColor(120, 190, 255));
    face.setColorAt(0.55, QColor(30, 110, 220));
    face.setColorAt(1, QColor(10, 50, 140));
    p.setBrush(face);
    p.drawEllipse(centre, 114, 114);

    p.setBrush(QColor(16, 22, 38));
    p.drawPath(flaskPath());

    // Gloss: a pale lens over the upper half, fading downwards.
    QLinearGradient gloss(0, 16, 0, 132);
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(42, 18, 172, 112));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The error sign shown instead of the molecules: a glossy red disc, light grey rim, white cross.
QImage paintOverflow(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesign, size / kDesign);
    const QPointF centre(128, 128);

    QLinearGradient rim(0, 6, 0, 250);
    rim.setColorAt(0, QColor(238, 238, 238));
    rim.setColorAt(1, QColor(170, 170, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(centre, 122, 122);

    QRadialGradient disc(QPointF(104, 88), 180);
    disc.setColorAt(0, QColor(255, 110, 100));
    disc.setColorAt(0.6, QColor(220, 20, 20));
    disc.setColorAt(1, QColor(140, 0, 0));
    p.setBrush(disc);
    p.drawEllipse(centre, 106, 106);

    p.setBrush(Qt::white);
    p.translate(centre);
    for (const int angle : {45, -45}) {
        p.save();
        p.rotate(angle);
        p.drawRoundedRect(QRectF(-68, -15, 136, 30), 8, 8);
        p.restore();
    }
    p.translate(-centre);

    QLinearGradient gloss(0, 24, 0, 130);
    gloss.setColorAt(0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(56, 26, 144, 96));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// A 32-bit icon bitmap: header with doubled height, colour rows bottom-up in BGRA, then the
// 1-bit transparency mask that older readers use instead of the alpha channel.
QByteArray dibBytes(const QImage &image)
{
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    appendLe32(out, 40);
    appendLe32(out, quint32(size));
    appendLe32(out, quint32(2 * size));
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, 0);
    appendLe32(out, quint32(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        appendLe32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

// The Windows icon file: directory, then each image in the order of kIcoSizes.
QByteArray icoBytes()
{
    std::vector<QByteArray> images;
    for (const int size : kIcoSizes)
        images.push_back(size == 256 ? pngBytes(paintIcon(size)) : dibBytes(paintIcon(size)));
    QByteArray out;
    appendLe16(out, 0);
    appendLe16(out, 1);
    appendLe16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = kIcoSizes[i];
        out.append(char(size == 256 ? 0 : size));  // 0 stands for 256 in the one-byte field
        out.append(char(size == 256 ? 0 : size));
        out.append('\0');
        out.append('\0');
        appendLe16(out, 1);
        appendLe16(out, 32);
        appendLe32(out, quint32(images[i].size()));
        appendLe32(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        out.append(image);
    return out;
}

bool writeFile(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <output folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "make_artwork: no folder %s\n", argv[1]);
        return 2;
    }
    bool ok = true;
    for (const int size : kIconSizes)
        ok = writeFile(dir, QStringLiteral("icon-%1.png").arg(size), pngBytes(paintIcon(size))) && ok;
    // The design size, and three times it for the zoomed window and dense screens.
    ok = writeFile(dir, QStringLiteral("overflow.png"), pngBytes(paintOverflow(128))) && ok;
    ok = writeFile(dir, QStringLiteral("overflow-large.png"), pngBytes(paintOverflow(384))) && ok;
    ok = writeFile(dir, QStringLiteral("kinetra.ico"), icoBytes()) && ok;
    return ok ? 0 : 1;
}
