// The style's copied tick band gives exactly the pixels that the plain Fusion style draws.
#include <QtTest>

#include <QSlider>
#include <QStyleFactory>

#include <memory>

#include "tick_band_style.h"

class TickBandStyleTest : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsFusion_data();
    void samePixelsAsFusion();
};

void TickBandStyleTest::samePixelsAsFusion_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("temperature, whole range, handle mid-way")
        << -197 << 702 << 0 << 280 << 31 << int(QSlider::TicksBelow) << true;
    QTest::newRow("volume, handle at the upper end") << 100 << 800 << 800 << 280 << 31
                                                     << int(QSlider::TicksBelow) << true;
    QTest::newRow("pressure, disabled, handle at the lower end")
        << 28 << 224 << 28 << 280 << 31 << int(QSlider::TicksBelow) << false;
    QTest::newRow("gas 2, 28 pixels high") << 0 << 157 << 10 << 280 << 28
                                           << int(QSlider::TicksBelow) << true;
    QTest::newRow("ticks on both sides, few positions") << 0 << 10 << 3 << 150 << 40
                                                        << int(QSlider::TicksBothSides) << true;
    QTest::newRow("one position") << 5 << 5 << 5 << 280 << 31 << int(QSlider::TicksBelow)
                                  << true;
}

// Each slider is painted twice: under the banded style the first paint draws the band, the
// second copies it.
void TickBandStyleTest::samePixelsAsFusion() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, ticks);
    QFETCH(bool, enabled);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    kinetra::TickBandStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    QImage images[2][2];
    for (int i = 0; i < 2; ++i) {
        QSlider slider(Qt::Horizontal);
        slider.setStyle(i == 0 ? fusion.get() : static_cast<QStyle*>(&banded));
        slider.setRange(min, max);
        slider.setValue(value);
        slider.setTickPosition(QSlider::TickPosition(ticks));
        slider.setTickInterval(1);
        slider.setEnabled(enabled);
        slider.resize(width, height);
        for (QImage& image : images[i]) image = slider.grab().toImage();
    }
    QVERIFY(!images[0][0].isNull());
    // Fusion's very first paint of a groove can leave its pen to the ticks, which then take
    // the highlight colour; from the second paint on its groove comes from the pixmap cache and
    // its ticks have their own colour, the one the band always has.
    QCOMPARE(images[1][0], images[0][1]);
    QCOMPARE(images[1][1], images[0][1]);
}

QTEST_MAIN(TickBandStyleTest)
#include "tick_band_style_test.moc"
