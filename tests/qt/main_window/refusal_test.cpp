// Changes that cannot be made, through the real widgets: a refused change and a failed one
// leave the window as the pupil saw it before. A change whose computed value its slider could
// not show is refused with the value and the slider's end; values not yet worked out stay
// marked and are not recorded.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>

#include "gas_laws.h"
#include "measurements.h"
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
    void mixedStatesAreNeverShown_data();
    void mixedStatesAreNeverShown();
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

// What the last step of a row leads to.
enum class Outcome { Refused, Marked, NotRecorded };

void RefusalTest::mixedStatesAreNeverShown_data() {
    QTest::addColumn<QStringList>("steps");  // the last one is the step checked
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("said");  // the note's first line, or the marked read-out's tip
    QStringList boyleDown{"click rbBoyle", "key tbPressure End"};
    for (int i = 0; i < 24; ++i) boyleDown << "key tbPressure Left";

    // n·R·T / P: 1 mol at 975.15 K and 28.371 kPa take 285.76 L.
    QTest::newRow("Boyle's law at 702 °C, pressure to its lower end")
        << QStringList{"pick Volume", "key tbTemperature End", "click rbBoyle",
                       "key tbPressure Home"}
        << int(Outcome::Refused)
        << "At 0.28 atm and 702 °C, 1 mol would need 285.8 L, more than the 80 L the box holds.";
    // 1 mol at 123.15 K and 195.773 kPa take 5.23 L.
    QTest::newRow("Boyle's law at 1.93 atm, then Charles's law, temperature Home")
        << (boyleDown + QStringList{"click rbCharles", "key tbTemperature Home"})
        << int(Outcome::Refused)
        << "At 1.93 atm and -150 °C, 1 mol would need only 5.2 L, less than the 10 L the box "
           "holds at least.";
    // 1 mol at 611.15 K in 14 L press with 362.9 kPa, 3.58 atm.
    QTest::newRow("Amontons's law at 14 L, temperature End")
        << QStringList{"click rbBoyle", "key tbVolume Home", "track tbVolume +",
                       "key tbVolume Left", "click rbAmontons", "key tbTemperature End"}
        << int(Outcome::Refused)
        << "In 14 L at 338 °C, 1 mol would press with 3.58 atm, more than the 2.24 atm the "
           "pressure slider reaches.";
    // 2.47 mol at 975.15 K and 101.325 kPa take 197.6 L.
    QTest::newRow("Avogadro's law at 702 °C, gas 2 End")
        << QStringList{"pick Volume", "key tbTemperature End", "click rbAvogadro",
                       "key tbGas2 End"}
        << int(Outcome::Refused)
        << "At 1 atm and 702 °C, 2.47 mol would need 197.6 L, more than the 80 L the box holds.";
    // 80 L at 226.968 kPa and 219.15 K hold 9.97 mol.
    QTest::newRow("Calculate of the amount at 80 L, 2.24 atm and -54 °C")
        << QStringList{"pick Gas quantity", "key tbVolume End", "key tbPressure End",
                       "key tbTemperature Home", "track tbTemperature + 14", "key tbTemperature Up",
                       "key tbTemperature Up", "key tbTemperature Up", "press btCalc"}
        << int(Outcome::Refused)
        << "In 80 L at 2.24 atm and -54 °C there would be 9.97 mol of gas, more than the 3.57 mol "
           "the two gas sliders hold.";
    QTest::newRow("the amount awaiting Calculate, then Boyle's law")
        << QStringList{"pick Gas quantity", "key tbTemperature Home", "click rbBoyle"}
        << int(Outcome::Marked) << "Not yet worked out for Boyle’s law: move a slider";
    QTest::newRow("the pressure awaiting Calculate, Ctrl+R")
        << QStringList{"pick Pressure", "key tbVolume End", "record"} << int(Outcome::NotRecorded)
        << "Nothing was recorded: the values in grey are not worked out yet.";
}

// Each row's last step leaves the window exactly as it was, but for the note or the mark.
void RefusalTest::mixedStatesAreNeverShown() {
    QFETCH(QStringList, steps);
    QFETCH(int, outcome);
    QFETCH(QString, said);
    const QString last = steps.takeLast();
    for (const QString& step : steps) {
        pupil::Act(*f, step);
        if (QTest::currentTestFailed()) return;
    }
    if (balloon()->isVisible()) QFAIL("a step before the last one was refused");
    // The last step's control has the focus before as after, which is drawn.
    if (QWidget* target = f->widget(last.section(' ', 1, 1).toLatin1().constData())) {
        target->setFocus();
    }
    const QImage before = picture();
    const kinetra::GasState state = f->gases().State();

    if (last == "record") {
        QTest::keyClick(f->mainWindow(), Qt::Key_R, Qt::ControlModifier);
    } else {
        pupil::Act(*f, last);
    }
    const kinetra::GasState& now = f->gases().State();
    if (Outcome(outcome) == Outcome::Marked) {
        QVERIFY(!balloon()->isVisible());
        auto* amount = f->widget<QLineEdit>("edGas");
        QCOMPARE(amount->toolTip(), said);
        QCOMPARE(QAccessible::queryAccessibleInterface(amount)->text(QAccessible::Description),
                 said);
        QVERIFY(f->gases().edGas.Stale);
        QVERIFY(!kinetra::ObeysGasLaw(now));  // the marks tell that it is not worked out
        return;
    }
    QVERIFY2(balloon()->isVisible(), "not refused");
    QCOMPARE(balloon()->text().section('\n', 0, 0), said);
    QCOMPARE(std::memcmp(&now, &state, sizeof state), 0);
    QCOMPARE(f->measurements().Table.Rows().size(), std::size_t(0));
    balloon()->hide();
    QVERIFY(picture() == before);
}

// The note stands below the slider, takes no focus and no click, is a notification to
// screen readers (which speak one as it appears), and goes at the next action or by itself.
void RefusalTest::balloonTellsWhyBesideTheSlider() {
    refuseVolumeAtItsEnd();

    auto* volume = f->widget<QSlider>("tbVolume");
    QLabel* note = balloon();
    QVERIFY(note->isVisible());
    // 80 L at 1 atm and 76.15 K hold 12.80 mol.
    QCOMPARE(note->text(), QString::fromUtf8("In 80 L at 1 atm and -197 °C there would be 12.8 mol "
                                             "of gas, more than the 3.57 mol the two gas sliders "
                                             "hold.\nThe volume was not changed."));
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
