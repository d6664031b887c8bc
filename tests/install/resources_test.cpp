// Checks the pictures compiled into the program and the Windows icon file beside them.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {

// A point given on a 256-unit square, mapped onto a picture of the given size.
QColor colourAt(const QImage &image, double x256, double y256)
{
    // The scale comes from the width alone, so the picture has to be square. At 16 pixels it is
    // 0.0625, which takes (120, 140) to pixel (7, 8) and 255 to 15, the last pixel.
    const double scale = image.width() / 256.0;
    return image.pixelColor(int(x256 * scale), int(y256 * scale));
}

bool isTransparent(const QColor &c) { return c.alpha() == 0; }
// Full opacity is required, so a half-transparent edge pixel counts as neither dark nor blue. The
// higher limit for blue lets a dark navy tone pass.
bool isDark(const QColor &c) { return c.alpha() == 255 && c.red() < 90 && c.green() < 90 && c.blue() < 110; }
// Blue is judged by its lead over the other channels, so light and deep shades both pass.
bool isBlue(const QColor &c) { return c.alpha() == 255 && c.blue() > c.red() + 80 && c.blue() > c.green() + 40; }

}  // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resources by hand, which is needed when they are linked in from a static
    // library. Qt Test runs initTestCase before the other tests, so the ":/kinetra" paths are
    // ready by then.
    void initTestCase() { Q_INIT_RESOURCE(kinetra); }

    // Each icon size: transparent outside the round button, a dark emblem on its blue face.
    void icon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
    }
    void icon()
    {
        QFETCH(int, size);
        const QImage image(QStringLiteral(":/kinetra/icon-%1.png").arg(size));
        // The null check comes first so that a missing picture is reported as such and not as a
        // wrong size.
        QVERIFY2(!image.isNull(), "icon missing from the resources");
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        QVERIFY(isTransparent(colourAt(image, 0, 0)));
        QVERIFY(isTransparent(colourAt(image, 255, 255)));
        QVERIFY2(isDark(colourAt(image, 120, 140)), "no dark emblem in the middle");
        QVERIFY2(isBlue(colourAt(image, 128, 225)), "no blue face below the emblem");
    }

    // The overflow sign: red disc, light grey rim, white cross, clear corners.
    void overflow_data()
    {
        // These points are pixels of the 128-pixel picture itself and are not scaled by colourAt.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("part");
        QTest::newRow("centre is the cross") << QPoint(64, 64) << "white";
        QTest::newRow("arm of the cross") << QPoint(40, 40) << "white";
        QTest::newRow("between the arms is the disc") << QPoint(64, 100) << "red";
        QTest::newRow("left of the cross is the disc") << QPoint(20, 64) << "red";
        QTest::newRow("bottom edge is the rim") << QPoint(64, 121) << "grey";
        QTest::newRow("corner is clear") << QPoint(2, 2) << "clear";
        // (124, 100) lies 60 right of and 36 below the centre, about 70 pixels away, and so
        // outside a circle of radius 64.
        QTest::newRow("beside the rim is clear") << QPoint(124, 100) << "clear";
    }
    void overflow()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, part);
        const QImage image(QStringLiteral(":/kinetra/overflow.png"));
        QVERIFY2(!image.isNull(), "overflow picture missing from the resources");
        QCOMPARE(image.size(), QSize(128, 128));
        QVERIFY(image.hasAlphaChannel());
        const QColor c = image.pixelColor(point);
        // A part name other than these three is checked as clear.
        if (part == "white")
            QVERIFY(c.alpha() == 255 && c.red() > 240 && c.green() > 240 && c.blue() > 240);
        else if (part == "red")
            QVERIFY(c.alpha() == 255 && c.red() > 150 && c.green() < 80 && c.blue() < 80);
        else if (part == "grey")
            QVERIFY(c.alpha() == 255 && c.red() > 150 && qAbs(c.red() - c.green()) < 8 && qAbs(c.red() - c.blue()) < 8);
        else
            QVERIFY(isTransparent(c));
    }

    // The Windows icon holds the six images of the program icon, largest first, 32 bits each.
    void windowsIcon()
    {
        // The macro must expand to a string literal, since it is joined with the file name at
        // compile time. The icon is read from disk, not from the resources.
        const QString path = QStringLiteral(KINETRA_RESOURCE_DIR "/kinetra.ico");
        QImageReader reader(path, "ico");
        QCOMPARE(reader.imageCount(), 6);
        // The order matters: entry i is compared with sizes[i], both for the decoded images and
        // for the raw directory below.
        const int sizes[] = {256, 128, 64, 48, 32, 16};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            QVERIFY(image.hasAlphaChannel());
            QVERIFY(isTransparent(colourAt(image, 0, 0)));
            QVERIFY(isDark(colourAt(image, 120, 140)));
        }

        // Directory entries: the width byte 0 means 256, and only that image is a PNG stream.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Reads four bytes, lowest first: 00 01 00 00 gives 256. The cast to quint8 comes first
        // because a plain char may be signed, and 0x89 would otherwise spread its sign bit over
        // the upper bytes.
        const auto le32 = [&](int at) {
            return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8
                 | quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
        };
        for (int i = 0; i < 6; ++i) {
            // A 6-byte header is followed by 16-byte entries, so entry 2 starts at byte 38.
            const int entry = 6 + 16 * i;
            QCOMPARE(quint8(bytes[entry]), quint8(sizes[i] == 256 ? 0 : sizes[i]));
            QCOMPARE(quint8(bytes[entry + 6]), quint8(32));
            // Within an entry, the data length is at byte 8 and the position of the data in the
            // file at byte 12.
            const quint32 length = le32(entry + 8);
            const quint32 offset = le32(entry + 12);
            QVERIFY(offset + length <= quint32(bytes.size()));
            const bool png = bytes.mid(int(offset), 4) == QByteArray("\x89PNG", 4);
            // Compared in both directions: the 256-pixel image must be PNG and the smaller ones
            // must not be.
            QCOMPARE(png, sizes[i] == 256);
        }
    }
};

QTEST_GUILESS_MAIN(ResourcesTest)
#include "resources_test.moc"
