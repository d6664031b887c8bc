// Narrowing a font to a room: kept where the text fits, narrower letters before a smaller
// size, only the size where asked, and the floor where nothing fits.
#include <QtTest>

#include <QFontMetrics>
#include <QLabel>

#include "narrow_font.h"

using kinetra::Narrowing;
using kinetra::NarrowFont;

namespace {

constexpr int kPixels = 15;  // the captions' character height
const QString kCaption = QStringLiteral("Value to be calculated");

}  // namespace

class NarrowFontTest : public QObject {
    Q_OBJECT

private slots:
    void fits_data();
    void fits();
};

void NarrowFontTest::fits_data() {
    QTest::addColumn<double>("share");  // the room, as a share of the text's width in the face
    QTest::addColumn<int>("narrowing");
    QTest::addColumn<bool>("fitted");
    QTest::addColumn<bool>("narrower");  // letters narrower than normal
    QTest::addColumn<bool>("smaller");   // a smaller size than started with
    const int letters = static_cast<int>(Narrowing::LettersThenSize);
    const int size = static_cast<int>(Narrowing::SizeOnly);
    QTest::newRow("room enough: the font as it came") << 1.0 << letters << true << false << false;
    QTest::newRow("a tenth short: narrower letters, the size kept")
        << 0.9 << letters << true << true << false;
    QTest::newRow("a third short: the narrowest letters, then smaller")
        << 0.66 << letters << true << true << true;
    QTest::newRow("a tenth short, size only: smaller, the letters kept")
        << 0.9 << size << true << false << true;
    QTest::newRow("no size fits: the floor, told") << 0.2 << letters << false << true << true;
}

void NarrowFontTest::fits() {
    QFETCH(double, share);
    QFETCH(int, narrowing);
    QFETCH(bool, fitted);
    QFETCH(bool, narrower);
    QFETCH(bool, smaller);
    QLabel label(kCaption);
    QFont start = label.font();
    start.setFamily(QStringLiteral("DejaVu Sans"));
    start.setPixelSize(kPixels);
    const int room = static_cast<int>(QFontMetrics(start).horizontalAdvance(kCaption) * share);
    const auto needed = [&label] { return label.fontMetrics().horizontalAdvance(label.text()); };

    QCOMPARE(NarrowFont(label, start, room, 1.0, needed, static_cast<Narrowing>(narrowing)), fitted);
    const QFont font = label.font();
    QCOMPARE(needed() <= room, fitted);
    QCOMPARE(font.family(), start.family());
    QCOMPARE(font.stretch() != QFont::AnyStretch && font.stretch() < QFont::Unstretched, narrower);
    QCOMPARE(font.pixelSize() < kPixels, smaller);
    if (!fitted) QCOMPARE(font.pixelSize(), kinetra::kMinFitPixelSize);
    // Where it fits, a step wider would not: the fit is no narrower than it needs to be.
    if (fitted && (narrower || smaller)) {
        QFont wider = font;
        if (smaller) {
            wider.setPixelSize(font.pixelSize() + 1);
        } else {
            wider.setStretch(font.stretch() + 1);
        }
        QVERIFY(QFontMetrics(wider).horizontalAdvance(kCaption) > room);
    }
}

QTEST_MAIN(NarrowFontTest)
#include "narrow_font_test.moc"
