// The widgets follow the control objects where Qt's own rules differ from the logic's, and
// forward the user's actions once, reading the widget.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

#include "app_view.h"
#include "bindings.h"
#include "picklist.h"
#include "radiobutton.h"
#include "trackbar.h"

using namespace kinetra;

namespace {

// Runs each action at once and counts them; the test syncs by hand.
struct CountingDispatcher : Dispatcher {
    bool Dispatch(const std::function<void()>& action, QWidget* = nullptr) override {
        ++calls;
        action();
        return true;
    }
    int calls = 0;
};

}  // namespace

class BindingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareToolkit(); }
    void init() { parent = std::make_unique<QWidget>(); }
    void cleanup() {
        bindings.clear();
        parent.reset();
    }

    void sliderFollowsRangeChangesSilently();
    void sliderUserMoveRunsHandlerOnce();
    void pickListSelectsNothingWhenFilled();
    void radioGroupFollowsTheLogic();
    void labelColour();
    void memoKeepsScrollPositionWhenTextUnchanged();
    void focusPolicies_data();
    void focusPolicies();
    void buttonClickAndStates();

private:
    template <class W>
    W* bind(Control& c) {
        bindings.push_back(BindControl(c, parent.get(), dispatcher));
        return qobject_cast<W*>(bindings.back()->Widget());
    }
    void sync() {
        for (auto& b : bindings) b->Sync();
    }

    std::unique_ptr<QWidget> parent;
    Bindings bindings;
    CountingDispatcher dispatcher;
};

// Qt's range setters emit valueChanged; here the logic limits the position silently.
void BindingsTest::sliderFollowsRangeChangesSilently() {
    TrackBar tb("tb", 0, 0, 280, 31, 100, 800, 224);
    int changes = 0;
    tb.OnChange = [&changes] { ++changes; };
    auto* s = bind<QSlider>(tb);
    QCOMPARE(s->value(), 224);

    tb.SetMin(300);
    sync();
    QCOMPARE(s->minimum(), 300);
    QCOMPARE(s->value(), 300);
    tb.SetMax(250);  // takes the lower end along
    sync();
    QCOMPARE(s->minimum(), 250);
    QCOMPARE(s->maximum(), 250);
    QCOMPARE(dispatcher.calls, 0);
    QCOMPARE(changes, 0);
}

// The handler may move the slider again; the widget ends where the logic put it.
void BindingsTest::sliderUserMoveRunsHandlerOnce() {
    TrackBar tb("tb", 0, 0, 280, 31, 0, 1000, 10);
    int changes = 0;
    tb.OnChange = [&] {
        ++changes;
        if (tb.Position() > 500) tb.SetPosition(500);
    };
    auto* s = bind<QSlider>(tb);
    s->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(dispatcher.calls, 1);
    QCOMPARE(tb.Position(), 20);
    s->setValue(700);
    QCOMPARE(tb.Position(), 500);
    QCOMPARE(changes, 3);  // 20, 700, and the nested 500
    sync();
    QCOMPARE(s->value(), 500);
    QCOMPARE(dispatcher.calls, 2);
}

// Qt selects the first item added and keeps the old item for an unknown text.
void BindingsTest::pickListSelectsNothingWhenFilled() {
    PickList list("list", 0, 0, 109, 28);
    int picks = 0;
    list.OnChange = [&picks] { ++picks; };
    auto* cb = bind<QComboBox>(list);
    list.Append("Volume");
    list.Append("Pressure");
    sync();
    QCOMPARE(cb->count(), 2);
    QCOMPARE(cb->currentIndex(), -1);
    QCOMPARE(cb->currentText(), QString());

    list.SetText("Pressure");
    sync();
    QCOMPARE(cb->currentIndex(), 1);
    list.SetText("Temperature");
    sync();
    QCOMPARE(cb->currentIndex(), -1);
    QCOMPARE(picks, 0);

    cb->setCurrentIndex(0);
    emit cb->activated(0);
    QCOMPARE(list.ItemIndex(), 0);
    QCOMPARE(picks, 1);

    list.Clear();
    sync();
    QCOMPARE(cb->count(), 0);
    QCOMPARE(cb->currentText(), QString());
}

// Qt refuses to uncheck the checked button of an exclusive group; the logic may.
void BindingsTest::radioGroupFollowsTheLogic() {
    RadioGroup group;
    RadioButton a(group, "a", 0, 0, 100, 24, "A");
    RadioButton b(group, "b", 0, 30, 100, 24, "B");
    int changes = 0;
    a.OnChange = b.OnChange = [&changes] { ++changes; };
    auto* wa = bind<QRadioButton>(a);
    auto* wb = bind<QRadioButton>(b);

    a.SetChecked(true);
    sync();
    QVERIFY(wa->isChecked() && !wb->isChecked());
    b.SetChecked(true);
    sync();
    QVERIFY(!wa->isChecked() && wb->isChecked());
    b.SetChecked(false);
    sync();
    QVERIFY(!wa->isChecked() && !wb->isChecked());
    changes = 0;

    wa->click();  // the user checks a
    QVERIFY(a.Checked());
    QCOMPARE(changes, 1);
    wa->click();  // and clicks it again
    sync();
    QVERIFY(a.Checked() && wa->isChecked());
    QCOMPARE(changes, 1);
}

void BindingsTest::labelColour() {
    Label label("la", 10, 10, 71, 20, "Volume (L)");
    auto* l = bind<QLabel>(label);
    const QColor normal = l->palette().color(QPalette::WindowText);
    label.FontColor = Rgb(255, 0, 0);
    sync();
    // Darkened until it reads on Fusion's window, #efefef: 4.55:1 by the WCAG formula, where
    // pure red has 3.48:1; and framed, so that colour is not the only sign.
    const QColor readableRed(0xdb, 0, 0);
    QCOMPARE(l->palette().color(QPalette::Active, QPalette::WindowText), readableRed);
    QCOMPARE(l->palette().color(QPalette::Inactive, QPalette::WindowText), readableRed);
    QCOMPARE(l->frameShape(), QFrame::Box);
    label.FontColor = clDefault;
    sync();
    QCOMPARE(l->palette().color(QPalette::WindowText), normal);
    QCOMPARE(l->frameShape(), QFrame::NoFrame);
    QVERIFY(!l->testAttribute(Qt::WA_SetPalette));
}

void BindingsTest::memoKeepsScrollPositionWhenTextUnchanged() {
    Memo memo("memo", 0, 0, 200, 60);
    memo.Scroll = Memo::ScrollBars::AutoVertical;
    memo.Append("one\r\ntwo\rthree\nfour");
    for (int i = 0; i < 40; ++i) memo.Lines.push_back("line");
    auto* m = bind<QPlainTextEdit>(memo);
    QCOMPARE(m->document()->blockCount(), 44);
    QCOMPARE(m->document()->findBlockByNumber(2).text(), QStringLiteral("three"));
    parent->show();
    QVERIFY(m->verticalScrollBar()->maximum() > 5);
    m->verticalScrollBar()->setValue(5);
    sync();
    QCOMPARE(m->verticalScrollBar()->value(), 5);
    memo.Clear();
    memo.Append("new");
    sync();
    QCOMPARE(m->toPlainText(), QStringLiteral("new"));
}

void BindingsTest::focusPolicies_data() {
    QTest::addColumn<int>("tabOrder");
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<int>("policy");
    QTest::newRow("no focus at all") << -1 << false << int(Qt::NoFocus);
    QTest::newRow("skipped by Tab, reached by a click") << 3 << false << int(Qt::ClickFocus);
    QTest::newRow("a tab stop") << 3 << true << int(Qt::StrongFocus);
}

void BindingsTest::focusPolicies() {
    QFETCH(int, tabOrder);
    QFETCH(bool, tabStop);
    QFETCH(int, policy);
    Edit edit("ed", 0, 0, 64, 28);
    edit.TabOrder = tabOrder;
    edit.TabStop = tabStop;
    QCOMPARE(int(bind<QLineEdit>(edit)->focusPolicy()), policy);
}

void BindingsTest::buttonClickAndStates() {
    Button button("bt", 0, 0, 94, 31, "Calculate");
    int clicks = 0;
    button.OnClick = [&clicks] { ++clicks; };
    auto* b = bind<QPushButton>(button);
    b->click();
    QCOMPARE(clicks, 1);
    button.Enabled = false;
    sync();
    QVERIFY(!b->isEnabled());
    button.Enabled = true;
    button.Visible = false;
    sync();
    QVERIFY(b->isHidden());
}

QTEST_MAIN(BindingsTest)
#include "bindings_test.moc"
