// The simple controls: memo line splitting, buttons, menu items, shapes and the notifier.
#include <QTest>

#include <climits>

#include "color_text.h"
#include "form.h"
#include "shape.h"

using namespace kinetra;

// Builds plain control objects, drives them through their methods and public fields, and compares
// the resulting state, without opening a window. Every test makes its own controls as locals, so
// no state passes between tests and their order does not matter. Qt Test pairs a slot with the one
// of the same name ending in _data, runs it once for each row, and QFETCH reads that row's columns
// by name. Handlers are lambdas that count their runs in a local, which shows whether and how
// often a click reached them.
class ControlTest : public QObject {
    Q_OBJECT

private slots:
    void memoAppendSplitsLines_data();
    void memoAppendSplitsLines();
    void memoAppendAddsAfterExistingLines();
    void buttonClick_data();
    void buttonClick();
    void menuItemClick();
    void labelColour();
    void shapeHeightAndTop_data();
    void shapeHeightAndTop();
    void shapeDefaults();
    void notifier();
};

// Text with n breaks gives n + 1 lines, and only CR directly followed by LF counts as one break.
// In "a\n\rb" the LF ends "a", the CR ends an empty line, and "b" is the third.
void ControlTest::memoAppendSplitsLines_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << QByteArray("Boyle") << QStringList{"Boyle"};
    QTest::newRow("empty text is one empty line") << QByteArray("") << QStringList{""};
    QTest::newRow("carriage return") << QByteArray("a\rb") << QStringList{"a", "b"};
    QTest::newRow("line feed") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("CR LF is one break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("two CRs leave an empty line") << QByteArray("a\r\rb") << QStringList{"a", "", "b"};
    QTest::newRow("CR LF twice") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("break at the end") << QByteArray("a\r") << QStringList{"a", ""};
    QTest::newRow("break at the start") << QByteArray("\nb") << QStringList{"", "b"};
    QTest::newRow("mixed breaks")
        << QByteArray("1\r2\n3\r\n4") << QStringList{"1", "2", "3", "4"};
    // No byte of a multi-byte UTF-8 character equals CR or LF, so splitting on those bytes cannot
    // cut a character in two.
    QTest::newRow("UTF-8 kept whole")
        << QByteArray("Boyle\xe2\x80\x99s\rP\xc2\xb7V")
        << QStringList{"Boyle\u2019s", "P\u00b7V"};
}

void ControlTest::memoAppendSplitsLines() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);

    Memo memo("memoLaw", 10, 416, 1128, 48);
    memo.Append(text.toStdString());
    QStringList got;
    for (const std::string& line : memo.Lines) got << QString::fromStdString(line);
    QCOMPARE(got, lines);
    // Text() joins with a single LF whatever break came in, so "a\r\nb" reads back as "a\nb".
    QCOMPARE(QString::fromStdString(memo.Text()), lines.join('\n'));
}

void ControlTest::memoAppendAddsAfterExistingLines() {
    Memo memo("memoDescription", 10, 632, 1128, 48);
    memo.Append("first\rsecond");
    memo.Append("third");
    QCOMPARE(memo.Lines, (std::vector<std::string>{"first", "second", "third"}));
    memo.Clear();
    // An empty Text() alone would not prove the memo is clear, since a memo holding one empty line
    // gives the same text.
    QVERIFY(memo.Lines.empty());
    QCOMPARE(memo.Text(), std::string());
    memo.Append("again");
    QCOMPARE(memo.Lines, (std::vector<std::string>{"again"}));
}

void ControlTest::buttonClick_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("runs");

    QTest::newRow("visible and enabled") << true << true << 1;
    QTest::newRow("disabled") << true << false << 0;
    QTest::newRow("hidden") << false << true << 0;
    QTest::newRow("hidden and disabled") << false << false << 0;
}

void ControlTest::buttonClick() {
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, runs);

    Button button("btCalc", 1044, 704, 94, 31, "Calculate");
    button.Visible = visible;
    button.Enabled = enabled;
    int count = 0;
    button.OnClick = [&] { ++count; };
    button.Click();
    QCOMPARE(count, runs);

    Button unwired("btClose", 0, 0, 94, 31, "Close");
    unwired.Click();  // no handler: nothing happens
}

void ControlTest::menuItemClick() {
    MenuItem menu("mFile", "File");
    menu.Click();  // a menu without a handler only opens
    MenuItem item("mFileExit", "Exit");
    int count = 0;
    item.OnClick = [&] { ++count; };
    item.Click();
    item.Click();
    QCOMPARE(count, 2);
}

void ControlTest::labelColour() {
    Label label("laVolume", 10, 501, 71, 20, "Volume (L)");
    QCOMPARE(label.FontColor, clDefault);
    label.FontColor = clRed;
    QCOMPARE(label.FontColor, Rgb(255, 0, 0));
    QVERIFY(label.FontColor != clDefault);
    // The default colour is a role, not a colour that happens to be black.
    QVERIFY(clDefault != Rgb(0, 0, 0));
}

// One value goes to both setters, which clamp differently: height to 0..INT_MAX, top to
// INT_MIN..INT_MAX. The 64-bit column lets rows exceed int; a plain narrowing of 5,000,000,000
// would typically wrap to 705,032,704 instead of stopping at INT_MAX.
void ControlTest::shapeHeightAndTop_data() {
    QTest::addColumn<qint64>("set");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");

    QTest::newRow("positive") << qint64(125) << 125 << 125;
    QTest::newRow("zero") << qint64(0) << 0 << 0;
    QTest::newRow("negative height stored as 0") << qint64(-3) << 0 << -3;
    QTest::newRow("far below int") << qint64(-5'000'000'000) << 0 << INT_MIN;
    QTest::newRow("far above int") << qint64(5'000'000'000) << INT_MAX << INT_MAX;
}

void ControlTest::shapeHeightAndTop() {
    QFETCH(qint64, set);
    QFETCH(int, height);
    QFETCH(int, top);

    Shape bar("shT", 696, 20, 25, 250);
    bar.SetHeight(set);
    bar.SetTop(set);
    QCOMPARE(bar.Height, height);
    QCOMPARE(bar.Top, top);
    // Setting height and top must leave the horizontal placement as constructed.
    QCOMPARE(bar.Left, 696);
    QCOMPARE(bar.Width, 25);
}

void ControlTest::shapeDefaults() {
    Shape frame("shT0", 696, 20, 25, 250);
    QCOMPARE(frame.Kind, Shape::Form::Rectangle);
    QCOMPARE(frame.Brush, Rgb(255, 255, 255));
    QCOMPARE(frame.Pen, Rgb(0, 0, 0));
    QVERIFY(frame.Visible);
    // Shape's own Kind field hides the Kind() method of Control, so the method is reached through
    // a base reference.
    QCOMPARE(static_cast<const Control&>(frame).Kind(), ControlKind::Shape);
}

void ControlTest::notifier() {
    PopupNotifier notice("popAbout");
    QVERIFY(!notice.Visible);
    notice.Hide();  // hiding a hidden notice does nothing
    QVERIFY(!notice.Visible);
    QCOMPARE(notice.ShowCount, 0u);

    notice.Show();
    QVERIFY(notice.Visible);
    QCOMPARE(notice.ShowCount, 1u);
    notice.Hide();
    QVERIFY(!notice.Visible);

    // A click on the notice runs OnClose first, while it still shows, then hides it.
    bool visibleInHandler = false;
    // Both start values fail the checks below if the handler never runs, and visibleInHandler also
    // stays false if the notice is hidden before the call.
    int closes = 0;
    notice.OnClose = [&] {
        ++closes;
        visibleInHandler = notice.Visible;
    };
    notice.Show();
    notice.Click();
    QVERIFY(!notice.Visible);
    QCOMPARE(closes, 1);
    QVERIFY(visibleInHandler);
    // ShowCount follows Show() alone: two shows make 2, and neither Hide() nor Click() changes it.
    QCOMPARE(notice.ShowCount, 2u);
}

// This main creates no application object, so tests added here must not construct widgets, which
// need a QApplication.
QTEST_APPLESS_MAIN(ControlTest)
#include "control_test.moc"
