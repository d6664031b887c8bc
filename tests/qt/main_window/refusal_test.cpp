// Changes that cannot be made, through the real widgets: a refused change and a failed one
// leave the window as the pupil saw it before.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include "gas_laws.h"
#include "pupil_actions.h"
#include "refusal_balloon.h"
#include "state_check.h"
#include "view_test.h"

class RefusalTest : public ViewTest {
    Q_OBJECT

public:
    RefusalTest() : ViewTest(Start::Shown) {}

private slots:
    void refusedChangeLeavesTheWindowAsItWas();
    void balloonTellsWhyBesideTheSlider();
    void failedChangeIsUndoneBeforeTheBox();

private:
    QLabel* balloon() const { return f->mainWindow()->findChild<QLabel*>("refusalBalloon"); }
    // The four steps that end in the refused one: the End key on the volume slider.
    void refuseVolumeAtItsEnd() {
        for (const char* step : {"pick Gas quantity", "key tbTemperature Home", "click rbAvogadro"})
            pupil::Act(*f, QString::fromLatin1(step));
        auto* volume = f->widget<QSlider>("tbVolume");
        volume->setFocus();  // the key's target has the focus, which is drawn
        QTest::keyClick(volume, Qt::Key_End);
    }

    // The window as painted now. The first grab after a change may paint a slider's ticks in
    // another colour than every grab after it, so the picture is taken twice.
    QImage picture() const {
        f->mainWindow()->grab();
        return f->mainWindow()->grab().toImage();
    }
};

// Avogadro's law at 76 K with the volume pushed to its end would give 3.57 mol made of 6.8
// and 6 mol; the End key changes nothing on the screen but the note.
void RefusalTest::refusedChangeLeavesTheWindowAsItWas() {
    for (const char* step : {"pick Gas quantity", "key tbTemperature Home", "click rbAvogadro"}) {
        pupil::Act(*f, QString::fromLatin1(step));
    }
    auto* volume = f->widget<QSlider>("tbVolume");
    volume->setFocus();
    const QImage before = picture();
    const kinetra::GasState state = f->gases().State();

    QTest::keyClick(volume, Qt::Key_End);
    QCOMPARE(volume->value(), 224);
    QCOMPARE(f->gases().tbVolume.Position(), 224);
    QCOMPARE(std::memcmp(&f->gases().State(), &state, sizeof state), 0);
    QVERIFY(balloon()->isVisible());
    balloon()->hide();
    QVERIFY(picture() == before);

    // The next change that can be made is made.
    QTest::keyClick(volume, Qt::Key_Left);
    QCOMPARE(f->gases().tbVolume.Position(), 214);
}

// The note stands below the slider, takes no focus and no click, is a notification to
// screen readers (which speak one as it appears), and goes at the next action or by itself.
void RefusalTest::balloonTellsWhyBesideTheSlider() {
    refuseVolumeAtItsEnd();

    auto* volume = f->widget<QSlider>("tbVolume");
    QLabel* note = balloon();
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("This change was not made: the amounts of gas 1 and gas 2 "
                                          "would no longer add up to the total, which is impossible.\n"
                                          "Everything stays as it was."));
    const QRect slider = volume->geometry();
    QVERIFY(note->y() >= slider.bottom() && note->y() <= slider.bottom() + 10);
    QVERIFY(note->x() < slider.right() && note->geometry().right() > slider.left());
    QCOMPARE(QApplication::focusWidget(), volume);
    // A click where the note lies reaches the control beneath it.
    QWidget* client = note->parentWidget();
    QVERIFY(client->childAt(note->geometry().center()) != note);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(note);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->text(QAccessible::Name), note->text());

    QTest::keyClick(volume, Qt::Key_Left);
    QVERIFY(note->isHidden());

    QTest::keyClick(volume, Qt::Key_End);  // refused again
    QVERIFY(note->isVisible());
    auto* lifetime = note->findChild<QTimer*>("lifetime");
    QVERIFY(lifetime && lifetime->isActive());
    QCOMPARE(lifetime->interval(), kinetra::RefusalBalloon::kLifetime);
    lifetime->setInterval(20);  // rather than wait the full time
    QTRY_VERIFY(note->isHidden());
}

// A handler that moves the volume slider and then meets a zero denominator: when the error
// box shows, the change is already undone; after OK the window works on.
void RefusalTest::failedChangeIsUndoneBeforeTheBox() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        g.cbResult.UserPick(1);  // "Pressure": the volume slider is free
        g.btCalc.OnClick = [&g] {
            g.tbVolume.SetPosition(500);
            (void)kinetra::CalcTemperature(g.State().Volume, g.State().Pressure, 0.0);
        };
    });
    const kinetra::GasState state = g.State();
    // Compared without a focus frame, which the click on Calculate moves.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    const QImage before = picture();

    // What the logic holds while the box shows.
    bool seen = false, restored = false;
    int position = 0;
    QString text;
    auto* poll = new QTimer(f->mainWindow());
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll->stop();
        seen = true;
        position = g.tbVolume.Position();
        text = box->text();
        restored = g.edVolume.Text == "22.4" && std::memcmp(&g.State(), &state, sizeof state) == 0;
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
    QTest::mouseClick(f->widget("btCalc"), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(position, 224);
    QVERIFY(restored);
    QVERIFY2(text.contains("divided by zero") && text.contains("undone") &&
                 text.endsWith("\nTechnical reason: Division by zero"),
             qPrintable(text));

    f->widget("btCalc")->clearFocus();
    QVERIFY(picture() == before);
    pupil::ClickTrack(f->widget<QSlider>("tbVolume"), true);
    QCOMPARE(g.tbVolume.Position(), 274);
    QCOMPARE(f->widget<QLineEdit>("edVolume")->text(), QStringLiteral("27.4"));
    QVERIFY(kinetra::CheckState(g.State()) == kinetra::StateFault::None);
}

QTEST_MAIN(RefusalTest)
#include "refusal_test.moc"
