// The focus frame in every window: round the focused control, 1 pixel clear of it, or along
// the inside of its edge where the window leaves no room around it.
#include <QtTest>

#include <QAction>

#include "focus_frame.h"
#include "view_test.h"

class FocusFrameTest : public ViewTest {
    Q_OBJECT

public:
    FocusFrameTest() : ViewTest(Start::Shown) {}

private slots:
    void framesTheFocusedControl_data();
    void framesTheFocusedControl();
};

void FocusFrameTest::framesTheFocusedControl_data() {
    QTest::addColumn<QString>("menu");  // the entry that opens the window; none: the main window
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inside");
    QTest::newRow("main window, the list") << "" << "cbResult" << false;
    QTest::newRow("help, its text") << "mHelpHelp" << "memoHelp" << false;
    QTest::newRow("help, its pages' tabs") << "mHelpHelp" << "tbHelpPages" << false;
    QTest::newRow("help, its button") << "mHelpHelp" << "btClose" << false;
    QTest::newRow("diagram, the choice of form") << "mViewDiagram" << "cbForm" << false;
    QTest::newRow("diagram, a button") << "mViewDiagram" << "btSavePicture" << false;
    QTest::newRow("measurements, a button") << "mViewMeasurements" << "btRecord" << false;
    QTest::newRow("molecule speeds, the chart filling the window")
        << "mViewMoleculeSpeeds" << "chSpeeds" << true;
}

void FocusFrameTest::framesTheFocusedControl() {
    QFETCH(QString, menu);
    QFETCH(QString, control);
    QFETCH(bool, inside);
    if (!menu.isEmpty()) f->mainWindow()->findChild<QAction*>(menu)->trigger();
    QWidget* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !w) w = top->findChild<QWidget*>(control);
    }
    QVERIFY(w);
    QWidget* window = w->window();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    w->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w);
    kinetra::FocusFrame* frame = nullptr;
    for (auto* candidate : window->findChildren<kinetra::FocusFrame*>()) {
        if (candidate->Framed() == w) frame = candidate;
    }
    QVERIFY(frame);
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(frame->Inside(), inside);
    // In the layer it lies in: the window, or the main window's scrolled view.
    QWidget* layer = frame->parentWidget();
    const QRect place(w->mapTo(layer, QPoint(0, 0)), w->size());
    const int out = kinetra::FocusFrame::kGap + kinetra::FocusFrame::kWidth;
    QCOMPARE(frame->geometry(), inside ? place : place.adjusted(-out, -out, out, out));
    QVERIFY(layer->rect().contains(frame->geometry()));
    // The frame is painted where it lies: its corner pixel in the frame's colour.
    QCOMPARE(window->grab().toImage().pixelColor(frame->mapTo(window, QPoint(0, 0))),
             frame->Colour());
}

QTEST_MAIN(FocusFrameTest)
#include "focus_frame_test.moc"
