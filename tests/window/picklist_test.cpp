// Pick list rules: code never runs the change handler, filling selects nothing, text selects.
#include <QTest>

#include "picklist.h"

using kinetra::PickList;

namespace {

// Wraps a PickList with a change handler that counts its runs and notes the selected index it
// sees. The tests fill the list, select by text, by index or as a user would, and then compare the
// selection with the run count. Changes made by code must leave the count at 0; a valid user pick
// on an enabled list must raise it to 1. An index of -1 stands for no selection throughout.
struct Fixture {
    PickList list{"cbResult", 1029, 535, 109, 28};
    int runs = 0;
    // Starts at -2, an index the tests never expect from the list, so a handler that never ran
    // cannot be mistaken for one that saw no selection.
    int indexSeen = -2;

    explicit Fixture(std::initializer_list<const char*> items) {
        for (const char* item : items) list.Append(item);
        // Attached after the items are appended, so filling the fixture is not counted. The
        // handler captures this, so a Fixture must not be copied or moved: the copy's handler
        // would still report to the original.
        list.OnChange = [this] {
            ++runs;
            indexSeen = list.ItemIndex();
        };
    }
};

}  // namespace

class PickListTest : public QObject {
    Q_OBJECT

private slots:
    void appendingSelectsNothing();
    void emptyingLeavesNothing();
    void setText_data();
    void setText();
    void userPick_data();
    void userPick();
};

void PickListTest::appendingSelectsNothing() {
    // Starts with no items, so that both appends below happen with the handler attached and would
    // be counted.
    Fixture f{};
    f.list.Append("Volume");
    QCOMPARE(f.list.ItemIndex(), -1);
    QCOMPARE(f.list.Text(), std::string());
    f.list.Append("Pressure");
    QCOMPARE(f.list.Items(), (std::vector<std::string>{"Volume", "Pressure"}));
    QCOMPARE(f.list.ItemIndex(), -1);
    QCOMPARE(f.runs, 0);
}

void PickListTest::emptyingLeavesNothing() {
    Fixture f{"Volume", "Pressure", "Temperature"};
    // Gives Clear a selection to drop; without it the checks below would pass on a list that never
    // had one.
    f.list.SetText("Temperature");
    QCOMPARE(f.list.ItemIndex(), 2);
    f.list.Clear();
    QVERIFY(f.list.Items().empty());
    QCOMPARE(f.list.ItemIndex(), -1);
    QCOMPARE(f.list.Text(), std::string());
    // Refilling keeps nothing of the old selection.
    f.list.Append("Volume");
    f.list.Append("Pressure");
    f.list.Append("Temperature");
    // "Temperature" is back at index 2, where it was selected before, and must not become selected
    // again.
    QCOMPARE(f.list.ItemIndex(), -1);
    QCOMPARE(f.runs, 0);
}

void PickListTest::setText_data() {
    QTest::addColumn<int>("start");  // the item selected before, -1 for none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");

    QTest::newRow("an item of the list") << -1 << "Pressure" << 1 << "Pressure";
    QTest::newRow("the last item") << 0 << "Gas quantity" << 3 << "Gas quantity";
    // Selecting what is already selected keeps index 2 rather than toggling it off.
    QTest::newRow("the selected item again") << 2 << "Temperature" << 2 << "Temperature";
    // Under Amontons's law the list holds no "Volume": nothing may stay selected.
    QTest::newRow("a text not in the list clears the selection")
        << 1 << "Volume (L)" << -1 << "";
    QTest::newRow("the empty text clears the selection") << 3 << "" << -1 << "";
    QTest::newRow("case matters") << -1 << "pressure" << -1 << "";
}

void PickListTest::setText() {
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, shown);

    Fixture f{"Volume", "Pressure", "Temperature", "Gas quantity"};
    f.list.SetItemIndex(start);
    // Confirms the starting selection, since the clearing cases would prove nothing if
    // SetItemIndex had not taken effect.
    QCOMPARE(f.list.ItemIndex(), start);
    f.list.SetText(text.toStdString());
    QCOMPARE(f.list.ItemIndex(), index);
    QCOMPARE(QString::fromStdString(f.list.Text()), shown);
    // Covers SetItemIndex as well as SetText: neither runs the handler, even when the selection
    // really changes.
    QCOMPARE(f.runs, 0);
}

void PickListTest::userPick_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("runs");

    QTest::newRow("a pick runs the handler after selecting") << true << 2 << 2 << 1;
    QTest::newRow("picking the first item") << true << 0 << 0 << 1;
    QTest::newRow("a disabled list ignores the pick") << false << 2 << -1 << 0;
    QTest::newRow("no item picked") << true << -1 << -1 << 0;
    // Four items have indices 0 to 3, so 4 is the first invalid pick; it must neither select nor
    // notify.
    QTest::newRow("past the last item") << true << 4 << -1 << 0;
}

void PickListTest::userPick() {
    QFETCH(bool, enabled);
    QFETCH(int, pick);
    QFETCH(int, index);
    QFETCH(int, runs);

    Fixture f{"Volume", "Pressure", "Temperature", "Gas quantity"};
    f.list.Enabled = enabled;
    f.list.UserPick(pick);
    QCOMPARE(f.list.ItemIndex(), index);
    QCOMPARE(f.runs, runs);
    // Shows that the new index is set before the handler runs, so a handler can read ItemIndex.
    // Cases without a run are skipped, as indexSeen is still -2 there.
    if (runs) QCOMPARE(f.indexSeen, index);
}

QTEST_APPLESS_MAIN(PickListTest)
#include "picklist_test.moc"
