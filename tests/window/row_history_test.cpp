// The measurements window's own undo history: after n changes of the rows and k undos the
// table is as after n - k changes, rows, numbers and saved marks alike, and redoing them
// brings the table back; a change that changed nothing is no step.
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "measurement_table.h"
#include "row_history.h"

using namespace kinetra;

namespace {

// The table as it can be seen and as it goes on: each row's serial, number, law, volume and,
// with marks, its saved mark, then the next row's number and the count of unsaved rows.
std::string Seen(const MeasurementTable& t, bool marks = true) {
    std::string s;
    for (const Measurement& r : t.Rows()) {
        s += std::to_string(r.Serial) + "#" + std::to_string(r.Number) + " " +
             std::to_string(int(r.LawCode)) + " " + std::to_string(r.Values.Volume) +
             (marks && r.Saved ? " saved" : "") + "; ";
    }
    s += "next " + std::to_string(t.NextNumber());
    return marks ? s + ", unsaved " + std::to_string(t.Unsaved()) : s;
}

// One change as the measurements window makes it: "R" records a row (its volume the count of
// rows recorded so far), "D 0 2" deletes rows by index, "C" clears all, "S" saves (no step).
void Change(MeasurementTable& t, RowHistory& h, const QString& change, int& recorded) {
    const QStringList w = change.trimmed().split(' ');
    if (w[0] == "R") {
        ReadoutValues v{};
        v.Volume = ++recorded;
        t.Add(Law(recorded % 5), v);
        h.Recorded(t);
    } else if (w[0] == "D") {
        std::vector<std::size_t> rows;
        for (int i = 1; i < w.size(); ++i) rows.push_back(w[i].toULong());
        h.Removing(t, rows);
        t.Remove(rows);
    } else if (w[0] == "C") {
        h.Clearing(t);
        t.Clear();
    } else {
        t.MarkSaved();
    }
}

}  // namespace

class RowHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void undoRedoRetraceTheChanges_data();
    void undoRedoRetraceTheChanges();
    void savedRowsComeBackSaved();
};

void RowHistoryTest::undoRedoRetraceTheChanges_data() {
    QTest::addColumn<QString>("changes");  // comma-separated
    QTest::addColumn<int>("steps");        // of them, those that make a step
    // Saving is no step: rows saved stay saved whatever is undone, so the saved marks are
    // compared only where nothing is saved.
    QTest::addColumn<bool>("marks");
    QTest::newRow("records, then rows deleted from the middle and the ends")
        << "R, R, R, R, D 1, R, D 0 3, D 9" << 7 << true;
    QTest::newRow("clear all, numbering from 1 again, then records")
        << "R, R, D 0, C, R, R, C, C" << 7 << true;
    QTest::newRow("saved rows deleted and cleared among new ones")
        << "R, R, S, R, D 0 2, S, R, C, R" << 7 << false;
}

void RowHistoryTest::undoRedoRetraceTheChanges() {
    QFETCH(QString, changes);
    QFETCH(int, steps);
    QFETCH(bool, marks);
    MeasurementTable t;
    RowHistory h;
    int recorded = 0;
    // The table after each change that made a step, the first the empty table.
    std::vector<std::string> after{Seen(t, marks)};
    for (const QString& c : changes.split(',')) {
        const std::string before = Seen(t, marks);
        Change(t, h, c, recorded);
        if (Seen(t, marks) != before) after.push_back(Seen(t, marks));
    }
    QCOMPARE(int(after.size()) - 1, steps);
    for (int k = 1; k <= steps; ++k) {
        QVERIFY(h.CanUndo());
        const std::uint64_t version = t.Version();
        h.Undo(t);
        QVERIFY(t.Version() != version);  // the views see the change
        QCOMPARE(Seen(t, marks), after[std::size_t(steps - k)]);
    }
    QVERIFY(!h.CanUndo());
    for (int k = steps - 1; k >= 0; --k) {
        h.Redo(t);
        QCOMPARE(Seen(t, marks), after[std::size_t(steps - k)]);
    }
    QVERIFY(!h.CanRedo());
    QCOMPARE(t.Unsaved(), std::size_t(std::count_if(t.Rows().begin(), t.Rows().end(),
                                                    [](const Measurement& r) { return !r.Saved; })));
    // A row recorded after undos has a serial of its own, and the undone steps are gone.
    h.Undo(t);
    Change(t, h, "R", recorded);
    QVERIFY(!h.CanRedo());
    for (std::size_t i = 1; i < t.Rows().size(); ++i) {
        QVERIFY(t.Rows()[i - 1].Serial < t.Rows()[i].Serial);
    }
}

// A saved row deleted and brought back is still in its file, so it is no unsaved row: the
// program does not ask about it before ending.
void RowHistoryTest::savedRowsComeBackSaved() {
    MeasurementTable t;
    RowHistory h;
    int recorded = 0;
    for (const char* c : {"R", "R", "S", "R", "C"}) Change(t, h, c, recorded);
    h.Undo(t);
    QCOMPARE(Seen(t), std::string("1#1 1 1.000000 saved; 2#2 2 2.000000 saved; "
                                  "3#3 3 3.000000; next 4, unsaved 1"));
}

QTEST_APPLESS_MAIN(RowHistoryTest)
#include "row_history_test.moc"
