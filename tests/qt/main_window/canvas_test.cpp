// The painting widget: shapes in their colours and stacking order, the circles of both
// gases, the overflow picture, and nothing for hidden or empty shapes.
#include <QtTest>

#include <QImage>

#include "artwork.h"
#include "canvas.h"
#include "view_test.h"

class CanvasTest : public ViewTest {
    Q_OBJECT

private slots:
    void liesBelowEveryControl();
    void rectanglesAndStacking();
    void hiddenAndEmptyShapesPaintNothing();
    void circlesInTheirGasColours();
    void overflowPicture();
    void paintsAnyWindowsShapes();

private:
    QImage paint() const {
        return f->view->MainWindow().PaintArea()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    QColor background() const { return f->view->MainWindow().PaintArea()->palette().color(QPalette::Window); }
};

void CanvasTest::liesBelowEveryControl() {
    QWidget* client = f->view->MainWindow().Client();
    QCOMPARE(client->children().front(), f->view->MainWindow().PaintArea());
    QCOMPARE(f->view->MainWindow().PaintArea()->geometry(), QRect(0, 0, 1150, 745));
}

// The thermometer frame at (696, 20), 25 × 250, with its bar drawn above it.
void CanvasTest::rectanglesAndStacking() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        g.shT0.Brush = kinetra::clWhite;
        g.shT0.Pen = kinetra::clBlack;
        g.shT.Brush = kinetra::clRed;
        g.shT.Pen = kinetra::clBlue;
        g.shT.SetTop(170);
        g.shT.SetHeight(100);
    });
    const QImage image = paint();
    QCOMPARE(image.pixelColor(696, 20), QColor(Qt::black));    // frame outline, top left
    QCOMPARE(image.pixelColor(720, 100), QColor(Qt::black));   // its right edge, x = 696 + 24
    QCOMPARE(image.pixelColor(721, 100), background());        // one past it
    QCOMPARE(image.pixelColor(708, 100), QColor(Qt::white));   // frame fill
    QCOMPARE(image.pixelColor(696, 170), QColor(Qt::blue));    // the bar covers the frame
    QCOMPARE(image.pixelColor(708, 220), QColor(Qt::red));
    QCOMPARE(image.pixelColor(708, 269), QColor(Qt::blue));    // bar bottom, y = 170 + 99
}

void CanvasTest::hiddenAndEmptyShapesPaintNothing() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        g.shP0.Visible = false;
        g.shP.SetHeight(-5);  // stored as 0
    });
    const QImage image = paint();
    for (int y : {20, 100, 269}) QCOMPARE(image.pixelColor(748, y), background());
}

// Circles of a later creation lie above earlier ones: the newest is whole on top.
void CanvasTest::circlesInTheirGasColours() {
    const kinetra::TfGases& g = f->gases();
    QCOMPARE(g.Molecules1().size(), std::size_t(90));
    QCOMPARE(g.Molecules2().size(), std::size_t(10));
    const kinetra::Shape* newest = nullptr;
    for (const auto* list : {&g.Molecules1(), &g.Molecules2()}) {
        for (const auto& c : *list) {
            if (!newest || c->Serial > newest->Serial) newest = c.get();
        }
    }
    QVERIFY(newest && newest->Width == 30);
    const QImage image = paint();
    QCOMPARE(image.pixelColor(newest->Left + 15, newest->Top + 15), QColor(0, 255, 0));
    QCOMPARE(image.pixelColor(newest->Left + 15, newest->Top), QColor(Qt::black));  // outline
    // Gas 1's circles are 20 × 20 and blue; the first one shows blue where nothing covers it.
    int blue = 0;
    for (const auto& circle : g.Molecules1()) {
        if (image.pixelColor(circle->Left + 10, circle->Top + 10) == QColor(0, 0, 255)) ++blue;
    }
    QVERIFY2(blue > 45, qPrintable(QString::number(blue)));
}

void CanvasTest::overflowPicture() {
    const QPixmap picture = kinetra::PictureNamed("overflow");
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(128, 128));
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        for (const auto& c : g.Molecules1()) c->Visible = false;
        for (const auto& c : g.Molecules2()) c->Visible = false;
    });
    const QRect area(291, 91, 128, 128);
    const QImage without = paint().copy(area);
    f->dispatch([&g] { g.imVOverflow.Visible = true; });
    const QImage with = paint().copy(area);
    QCOMPARE(without.pixelColor(64, 64), background());
    QVERIFY(with.pixelColor(64, 64) != background());
    QVERIFY(with != without);
}

namespace {

// A window of another kind: a filled rectangle below a circle, and a hidden rectangle.
class ShapesWindow final : public kinetra::Form {
public:
    explicit ShapesWindow(kinetra::Application& app)
        : Form(app, "fShapes", "Shapes", 0, 0, 100, 60) {
        box.Brush = kinetra::clRed;
        dot.Kind = kinetra::Shape::Form::Ellipse;
        dot.Brush = kinetra::clBlue;
        hidden.Visible = false;
        AddControl(box);
        AddControl(dot);
        AddControl(hidden);
    }
    kinetra::Shape box{"box", 10, 10, 40, 40};
    kinetra::Shape dot{"dot", 20, 20, 20, 20};
    kinetra::Shape hidden{"hidden", 60, 10, 30, 30};
};

}  // namespace

// The canvas paints whatever window it is given, in that window's stacking order.
void CanvasTest::paintsAnyWindowsShapes() {
    ShapesWindow* window = nullptr;
    f->app.CreateForm(window);
    kinetra::Canvas canvas(*window, nullptr);
    canvas.resize(100, 60);
    const QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor none = canvas.palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));   // the rectangle's outline
    QCOMPARE(image.pixelColor(14, 14), QColor(Qt::red));     // its fill
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::blue));    // the circle above it
    QCOMPARE(image.pixelColor(75, 25), none);                // the hidden one
}

QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
