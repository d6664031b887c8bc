// A click on a slider's track beside the handle, at any height within the slider, is one page
// step towards the click; on the handle it is none.
#include <QtTest>

#include <QSlider>

#include "pupil_actions.h"
#include "view_test.h"

class SliderTrackTest : public ViewTest {
    Q_OBJECT

public:
    SliderTrackTest() : ViewTest(Start::Shown) {}

private slots:
    void clickPagesAtAnyHeight_data();
    void clickPagesAtAnyHeight();
    void clickOnTheHandleIsNoStep();

private:
    // Frees every slider but the pressure's.
    void prepare() override { pupil::Act(*f, "pick Pressure"); }
};

void SliderTrackTest::clickPagesAtAnyHeight_data() {
    QTest::addColumn<QString>("slider");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("y");  // pixels from the slider's top; negative from its bottom
    QTest::addColumn<int>("position");
    // tbVolume is 31 pixels high with a page of 50; tbGas2, 28 high with a page of 10.
    QTest::newRow("tbVolume, top edge, up") << "tbVolume" << true << 0 << 274;
    QTest::newRow("tbVolume, above the groove, down") << "tbVolume" << false << 3 << 174;
    QTest::newRow("tbVolume, groove's height, up") << "tbVolume" << true << 1000 << 274;
    QTest::newRow("tbVolume, among the ticks, up") << "tbVolume" << true << -6 << 274;
    QTest::newRow("tbVolume, bottom edge, down") << "tbVolume" << false << -1 << 174;
    QTest::newRow("tbGas2, top edge, up") << "tbGas2" << true << 0 << 20;
    QTest::newRow("tbGas2, among the ticks, down") << "tbGas2" << false << -5 << 0;
    QTest::newRow("tbGas2, bottom edge, up") << "tbGas2" << true << -1 << 20;
}

// The height 1000 stands for the handle's own height, where the groove is.
void SliderTrackTest::clickPagesAtAnyHeight() {
    QFETCH(QString, slider);
    QFETCH(bool, up);
    QFETCH(int, y);
    QFETCH(int, position);
    auto* w = f->widget<QSlider>(slider.toLatin1());
    QPoint at = pupil::TrackPoint(w, up);
    if (y != 1000) at.setY(y >= 0 ? y : w->height() + y);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QCOMPARE(w->value(), position);
    const kinetra::TrackBar& bar =
        slider == "tbVolume" ? f->gases().tbVolume : f->gases().tbGas2;
    QCOMPARE(bar.Position(), position);
}

// Above and below the handle itself the click is neither a page step nor a move.
void SliderTrackTest::clickOnTheHandleIsNoStep() {
    auto* w = f->widget<QSlider>("tbVolume");
    const int x = SliderHandle(*w).center().x();
    for (int y : {0, w->height() / 2, w->height() - 1}) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(w->value(), 224);
    }
    QCOMPARE(f->gases().tbVolume.Position(), 224);
}

QTEST_MAIN(SliderTrackTest)
#include "slider_track_test.moc"
