// Radio button rules: the loser's handler runs before the gainer's, both seeing the new states.
#include <QTest>

#include <string>
#include <vector>

#include "radiobutton.h"

using kinetra::RadioButton;
using kinetra::RadioGroup;

namespace {

// Three buttons of one parent; every handler run logs its button and the states it sees,
// for example "b:010" when b's handler finds only b checked.
struct Group {
    // Declared before the buttons because members are built in this order and each button's
    // constructor takes the group; destruction runs in reverse, so the group also outlives them.
    RadioGroup group;
    RadioButton a{group, "a", 0, 0, 100, 24, "A"};
    RadioButton b{group, "b", 100, 0, 100, 24, "B"};
    RadioButton c{group, "c", 200, 0, 100, 24, "C"};
    std::vector<std::string> log;

    // Each handler keeps the address of this object and of one button, so a Group has to be used
    // where it was built.
    Group() {
        for (RadioButton* rb : {&a, &b, &c}) {
            rb->OnChange = [this, rb] { log.push_back(rb->Name + ":" + States()); };
        }
    }
    std::string States() const {
        std::string s;
        for (const RadioButton* rb : {&a, &b, &c}) s += rb->Checked() ? '1' : '0';
        return s;
    }
    // Any name other than "a" or "b" selects c, so a mistyped name in a row would quietly test c.
    RadioButton& operator[](const QString& name) {
        return name == "a" ? a : name == "b" ? b : c;
    }
};

}  // namespace

class RadioButtonTest : public QObject {
    Q_OBJECT

private slots:
    void setChecked_data();
    void setChecked();
    void groupsAreSeparate();
};

void RadioButtonTest::setChecked_data() {
    QTest::addColumn<QString>("before");  // the button checked first (without logging), or ""
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("log");  // the handler runs, joined by spaces
    QTest::addColumn<QString>("after");

    QTest::newRow("first check runs only the gainer") << "" << "c" << true << "c:001" << "001";
    QTest::newRow("loser first, then gainer") << "a" << "b" << true << "a:010 b:010" << "010";
    // Here the loser stands last in the row, yet c still logs before a. Together with the row
    // above, this rules out handlers that run simply in button order.
    QTest::newRow("loser after the gainer in the row") << "c" << "a" << true << "c:100 a:100" << "100";
    QTest::newRow("checking the checked one runs nothing") << "b" << "b" << true << "" << "010";
    QTest::newRow("unchecking the checked one runs its own") << "b" << "b" << false << "b:000" << "000";
    QTest::newRow("unchecking an unchecked one runs nothing") << "a" << "c" << false << "" << "100";
}

void RadioButtonTest::setChecked() {
    QFETCH(QString, before);
    QFETCH(QString, target);
    QFETCH(bool, checked);
    QFETCH(QString, log);
    QFETCH(QString, after);

    Group g;
    if (!before.isEmpty()) g[before].SetChecked(true);
    // Checking the first button logs a run of its own, which must not count towards the call under
    // test.
    g.log.clear();

    g[target].SetChecked(checked);

    QStringList runs;
    for (const std::string& entry : g.log) runs << QString::fromStdString(entry);
    QCOMPARE(runs.join(' '), log);
    QCOMPARE(QString::fromStdString(g.States()), after);
    // States() writes a, b, c in order, so the place of the '1' is also the expected index in
    // Buttons(): "010" gives 1. For "000" indexOf returns -1, and the group must report no button.
    const int index = after.indexOf('1');
    QCOMPARE(g.group.Checked(), index < 0 ? nullptr : g.group.Buttons()[index]);
}

void RadioButtonTest::groupsAreSeparate() {
    Group first, second;
    first.b.SetChecked(true);
    second.c.SetChecked(true);
    first.log.clear();
    second.log.clear();
    // Only c of the same group may lose its check; b of the first group must keep its own and run
    // no handler.
    second.a.SetChecked(true);
    QCOMPARE(first.States(), std::string("010"));
    QVERIFY(first.log.empty());
    QCOMPARE(second.log, (std::vector<std::string>{"c:100", "a:100"}));
}

QTEST_APPLESS_MAIN(RadioButtonTest)
#include "radiobutton_test.moc"
