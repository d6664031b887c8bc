// The read-outs through the real widgets: every text they can reach is shown whole, the
// designed look is kept for every text that fits it, and a text that cannot fit is marked.
#include <QtTest>

#include <QAction>
#include <QLineEdit>

#include <cmath>

#include "longest_readouts.h"
#include "pupil_actions.h"
#include "readout_fit.h"
#include "text_fits.h"
#include "view_test.h"
#include "view_zoom.h"

namespace {

// Empty when the edit shows its whole text, readable at the window's zoom (a factor) and
// beside its neighbours; else why not.
QString HiddenDigits(QLineEdit& edit, double zoom = 1.0) {
    const QString name = edit.objectName() + " \"" + edit.text() + "\": ";
    edit.grab();  // the edit scrolls its text while it paints
    const QRect area = TextArea(edit);
    const int width = QFontMetrics(edit.font()).horizontalAdvance(edit.text());
    if (width > area.width()) {
        return name + QString("%1 pixels of text in %2").arg(width).arg(area.width());
    }
    // Had the edit scrolled, a character other than the first would stand at its left edge.
    if (edit.cursorPositionAt(area.topLeft() + QPoint(0, area.height() / 2)) != 0) {
        return name + "scrolled";
    }
    const QFontInfo font(edit.font());
    // A stretch of 0 is the font's own width.
    const int stretch = edit.font().stretch() == 0 ? 100 : edit.font().stretch();
    const int floor = static_cast<int>(std::floor(kinetra::ReadoutFit::kMinPixelSize * zoom));
    if (font.pixelSize() < floor ||
        stretch < kinetra::ReadoutFit::kMinStretch) {
        return name + QString("unreadable at %1 px, %2 %").arg(font.pixelSize()).arg(stretch);
    }
    for (QObject* o : edit.parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == &edit || other->isHidden() || other->objectName() == "canvas")
            continue;
        if (other->geometry().intersects(edit.geometry())) return name + "covers " + other->objectName();
    }
    for (QAction* a : edit.actions()) {
        if (a->isVisible()) return name + "marked as cut";
    }
    return {};
}

}  // namespace

class ReadoutFitTest : public ViewTest {
    Q_OBJECT

public:
    ReadoutFitTest() : ViewTest(Start::Shown) {}

private slots:
    void longestTextsShowWhole_data();
    void longestTextsShowWhole();
    void longestTextsShowWholeZoomed_data();
    void longestTextsShowWholeZoomed();
    void designedLookWhereTheTextFits();
    void calculatedPressureShowsWhole();
    void textTooLongIsMarkedCut();
    void awaitingReadoutStaysSlanted();

private:
    QLineEdit* edit(const char* name) const { return f->widget<QLineEdit>(name); }
    // Writes text into the read-out's control, as DisplayValues would, and shows it.
    void show(const char* name, const QString& text) {
        kinetra::TfGases& g = f->gases();
        const std::string value = text.toStdString();
        f->dispatch([&g, name, value] {
            for (kinetra::Control* c : g.Controls()) {
                if (c->Name == name) static_cast<kinetra::Edit*>(c)->Text = value;
            }
        });
    }
};

void ReadoutFitTest::longestTextsShowWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    for (const LongestReadout& r : kLongestReadouts) {
        QTest::addRow("%s, %s: %s", r.edit, r.what, r.text) << r.edit << r.text;
    }
}

// All ten read-outs hold their longest texts at once, so no widened edit finds its
// neighbour widened too; each row's text is in its own read-out.
void ReadoutFitTest::longestTextsShowWhole() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    for (const char* other : kReadOuts) show(other, "-9.22337203685477E15");
    show(name.toLatin1().constData(), text);
    for (const char* other : kReadOuts) {
        const QString hidden = HiddenDigits(*edit(other));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
    QCOMPARE(edit(name.toLatin1().constData())->text(), text);
}

void ReadoutFitTest::longestTextsShowWholeZoomed_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("75 %") << 75;
    QTest::newRow("150 %") << 150;
    QTest::newRow("200 %") << 200;
}

// At another zoom the free space and the fonts scale, and each read-out's longest text still
// shows whole (the table lists each read-out's longest last).
void ReadoutFitTest::longestTextsShowWholeZoomed() {
    QFETCH(int, percent);
    f->view->WindowZoom().Set(kinetra::Zoom(percent));
    for (const LongestReadout& r : kLongestReadouts) show(r.edit, QString::fromLatin1(r.text));
    for (const char* name : kReadOuts) {
        const QString hidden = HiddenDigits(*edit(name), percent / 100.0);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

// Today's texts keep the layout's place and the 15-pixel font: the widest that fit the
// designed 64 pixels, and the standard state.
void ReadoutFitTest::designedLookWhereTheTextFits() {
    kinetra::TfGases& g = f->gases();
    for (const char* text : {"101.325", "-273.15", "999.999", ""}) {
        for (const char* name : kReadOuts) {
            show(name, QString::fromLatin1(text));
            const kinetra::Control* c = nullptr;
            for (const kinetra::Control* k : g.Controls()) if (k->Name == name) c = k;
            QLineEdit* e = edit(name);
            QCOMPARE(e->geometry(), QRect(c->Left, c->Top, c->Width, c->Height));
            QCOMPARE(e->font().pixelSize(), 15);
            QVERIFY(e->font().stretch() == 0 || e->font().stretch() == 100);
            QVERIFY(e->toolTip().isEmpty());
        }
    }
}

// Under the ideal gas law, "Pressure" picked, 10 L, 702 °C, gas 1 and gas 2 at their ends:
// 2894.341 kPa, of which gas 2 has 1272.861.
void ReadoutFitTest::calculatedPressureShowsWhole() {
    for (const char* step : {"pick Pressure", "key tbVolume Home", "key tbTemperature End",
                             "key tbGas1 End", "key tbGas2 End", "press btCalc"}) {
        pupil::Act(*f, QString::fromLatin1(step));
    }
    QCOMPARE(edit("edPressure")->text(), QStringLiteral("2894.341"));
    QCOMPARE(edit("edPressure2")->text(), QStringLiteral("1272.861"));
    for (const char* name : kReadOuts) {
        const QString hidden = HiddenDigits(*edit(name));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden));
    }
}

// No reachable state gives such a text; should one come, no different number is shown
// without a mark, and the whole value stays available.
void ReadoutFitTest::textTooLongIsMarkedCut() {
    const QString text = QStringLiteral("123456789012345678901234567890123456789.5");
    show("edTemperature", text);
    QLineEdit* e = edit("edTemperature");
    QCOMPARE(e->text(), text);
    QCOMPARE(e->toolTip(), text);
    QVERIFY(e->accessibleDescription().contains(text));
    bool marked = false;
    for (QAction* a : e->actions()) marked = marked || a->isVisible();
    QVERIFY(marked);
    // A text that fits again takes the mark away.
    show("edTemperature", "273.15");
    QVERIFY(e->toolTip().isEmpty());
    for (QAction* a : e->actions()) QVERIFY(!a->isVisible());
}

// A read-out awaiting Calculate keeps its italics when its letters narrow, and its own tip
// when it is cut.
void ReadoutFitTest::awaitingReadoutStaysSlanted() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] { g.edTemperature.Stale = true; });
    show("edTemperature", "9.22337203685477E15");
    QLineEdit* e = edit("edTemperature");
    QVERIFY(e->font().italic());
    const QString hidden = HiddenDigits(*e);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden));

    const QString text = QStringLiteral("123456789012345678901234567890123456789.5");
    show("edTemperature", text);
    QVERIFY(e->font().italic());
    QVERIFY2(e->toolTip().startsWith("Out of date") && e->toolTip().endsWith("\n" + text),
             qPrintable(e->toolTip()));
}

QTEST_MAIN(ReadoutFitTest)
#include "readout_fit_test.moc"
