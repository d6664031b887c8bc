// The main window as built from its layout: every control, the orders, the menus, the notice.
#include <QTest>

#include <algorithm>
#include <map>

#include "color_text.h"
#include "gases.h"
#include "slider_rows.h"

using namespace kinetra;

namespace {

// A linear search that returns the first control whose name matches, or null when none does.
// Callers pass QTest::currentDataTag(), so the tag of a data row must be spelled exactly like the
// control's Name.
const Control* Find(const TfGases& f, const QString& name) {
    for (const Control* c : f.Controls()) {
        if (QString::fromStdString(c->Name) == name) return c;
    }
    return nullptr;
}

QString KindName(ControlKind kind) {
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // to ControlKind but not handled here.
    switch (kind) {
        case ControlKind::Label: return "Label";
        case ControlKind::Edit: return "Edit";
        case ControlKind::Memo: return "Memo";
        case ControlKind::Button: return "Button";
        case ControlKind::RadioButton: return "RadioButton";
        case ControlKind::TrackBar: return "TrackBar";
        case ControlKind::PickList: return "PickList";
        case ControlKind::Shape: return "Shape";
        case ControlKind::Image: return "Image";
    }
    // Matches no kind in the data rows, so an unhandled kind fails the comparison instead of
    // passing unnoticed.
    return "?";
}

// The caption of a labelled control, or the text of a text control.
QString TextOf(const Control& c) {
    if (auto* l = dynamic_cast<const Label*>(&c)) return QString::fromStdString(l->Caption);
    if (auto* b = dynamic_cast<const Button*>(&c)) return QString::fromStdString(b->Caption);
    if (auto* r = dynamic_cast<const RadioButton*>(&c)) return QString::fromStdString(r->Caption);
    if (auto* e = dynamic_cast<const Edit*>(&c)) return QString::fromStdString(e->Text);
    if (auto* m = dynamic_cast<const Memo*>(&c)) return QString::fromStdString(m->Text());
    if (auto* p = dynamic_cast<const PickList*>(&c)) return QString::fromStdString(p->Text());
    // Track bars, shapes and images match none of the casts and give a null QString. It compares
    // equal to the "" in their rows, so they need no special case.
    return {};
}

// Keeps the order of its input, which lets creationOrder and tabOrder compare sequences and not
// just sets of names.
QStringList Names(const std::vector<const Control*>& controls) {
    QStringList names;
    for (const Control* c : controls) names << QString::fromStdString(c->Name);
    return names;
}

// The main window is built alone here: without the application, no creation event runs.
struct Window {
    // Must stay declared before f. Members are built in declaration order and f takes a reference
    // to app; destruction runs in reverse, so the window goes before its application.
    Application app;
    TfGases f{app};
};

}  // namespace

// Each test function builds its own Window, and for a data-driven test that happens again for each
// row, so no test can depend on what another one changed.
class GasesLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by the _data suffix: the _data slot runs first, then the
    // plain slot once per row. Renaming one of the two without the other breaks the pair.
    void controls_data();
    void controls();
    void readouts();
    void lawButtons_data();
    void lawButtons();
    void sliders_data();
    void sliders();
    void memos();
    void calculationControls();
    void gaugeShapes();
    void creationOrder();
    void tabOrder();
    void menus();
    void aboutNotifier();
    void window();
    void loadingRunsNoHandler();
};

void GasesLayoutTest::controls_data() {
    // Columns have to be added before the first row, and their types must match those named in
    // QFETCH exactly.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("font");  // Font.Height, 0 for the default font
    QTest::addColumn<bool>("visible");

    auto row = [](const char* name, const char* kind, int left, int top, int width, int height,
                  const QString& text, int font, bool visible = true) {
        // Values are streamed in the order of the addColumn calls above. Left, top, width, height
        // and font are all int, so swapping two of them would still compile and would only show as
        // failing rows.
        QTest::newRow(name) << QString(kind) << left << top << width << height << text << font
                            << visible;
    };
    // Read-outs and their labels.
    row("Label1", "Label", 832, 24, 50, 20, "Volume", -15);
    // The read-outs start empty because only later calculations fill them. A label of height 20 is
    // centred on its edit of height 28: 20 + (28 - 20) / 2 = 24, the Top of Label1.
    row("edVolume", "Edit", 928, 20, 64, 28, "", -15);
    row("Label5", "Label", 1000, 24, 7, 20, "L", -15);
    row("Label2", "Label", 832, 72, 54, 20, "Pressure", -15);
    row("edPressure", "Edit", 928, 68, 64, 28, "", -15);
    row("Label6", "Label", 1000, 72, 22, 20, "kPa", -15);
    row("edPressureATM", "Edit", 1040, 68, 64, 28, "", -15);
    row("Label9", "Label", 1112, 72, 26, 20, "atm", -15);
    row("Label3", "Label", 832, 120, 84, 20, "Temperature", -15);
    row("edTemperature", "Edit", 928, 116, 64, 28, "", -15);
    row("Label7", "Label", 1000, 120, 9, 20, "K", -15);
    row("edTemperatureC", "Edit", 1040, 116, 64, 28, "", -15);
    row("Label10", "Label", 1112, 120, 15, 20, "°C", -15);
    row("Label4", "Label", 832, 168, 60, 20, "Total gas", -15);
    row("edGas", "Edit", 928, 164, 64, 28, "", -15);
    row("Label8", "Label", 1000, 168, 26, 20, "mol", -15);
    row("Label11", "Label", 832, 240, 79, 20, "Gas 1 (blue)", -15);
    row("edGas1", "Edit", 928, 236, 64, 28, "", -15);
    row("Label12", "Label", 1000, 240, 26, 20, "mol", -15);
    row("edPressure1", "Edit", 1040, 236, 64, 28, "", -15);
    row("Label13", "Label", 1112, 240, 22, 20, "kPa", -15);
    row("Label14", "Label", 832, 288, 88, 20, "Gas 2 (green)", -15);
    row("edGas2", "Edit", 928, 284, 64, 28, "", -15);
    row("Label15", "Label", 1000, 288, 26, 20, "mol", -15);
    row("edPressure2", "Edit", 1040, 284, 64, 28, "", -15);
    row("Label16", "Label", 1112, 288, 22, 20, "kPa", -15);
    // Law buttons.
    row("rbBoyle", "RadioButton", 10, 376, 106, 24, " Boyle’s law", -15);
    row("rbAmontons", "RadioButton", 183, 376, 137, 24, "Amontons’s law", -15);
    row("rbCharles", "RadioButton", 387, 376, 114, 24, "Charles’s law", -15);
    row("rbAvogadro", "RadioButton", 568, 376, 132, 24, "Avogadro’s law", -15);
    row("rbIdeal", "RadioButton", 767, 376, 114, 24, "Ideal gas law", -15);
    // Text boxes.
    row("memoLaw", "Memo", 10, 416, 1128, 48, "", -15);
    // Both memos run from 10 to 10 + 1128 = 1138, which leaves 12 of the client width of 1150 free
    // at the right.
    row("memoDescription", "Memo", 10, 632, 1128, 48, "", -15);
    // Sliders and their caption labels.
    row("tbVolume", "TrackBar", 136, 496, 280, 31, "", 0);
    row("tbPressure", "TrackBar", 136, 540, 280, 31, "", 0);
    row("tbTemperature", "TrackBar", 136, 582, 280, 31, "", 0);
    row("tbGas1", "TrackBar", 576, 496, 280, 31, "", 0);
    row("tbGas2", "TrackBar", 576, 540, 280, 28, "", 0);
    row("laVolume", "Label", 10, 501, 71, 20, "Volume (L)", -15);
    row("laPressure", "Label", 10, 545, 94, 20, "Pressure (atm)", -15);
    row("laTemperature", "Label", 10, 587, 113, 20, "Temperature (°C)", -15);
    row("laGas1", "Label", 484, 501, 76, 20, "Gas 1 (mol)", -15);
    row("laGas2", "Label", 484, 550, 76, 20, "Gas 2 (mol)", -15);
    // Calculation controls.
    row("Label24", "Label", 991, 496, 147, 20, "Value to be calculated", -15);
    // The calculation controls share the memos' right edge: 991 + 147, 1029 + 109 and 1044 + 94
    // all give 1138. Changing a width here means moving Left as well to keep the edge.
    row("cbResult", "PickList", 1029, 535, 109, 28, "", -15);
    row("btCalc", "Button", 1044, 704, 94, 31, "Calculate", -15);
    // Gauges and their labels.
    row("shT0", "Shape", 696, 20, 25, 250, "", 0);
    row("shP0", "Shape", 736, 20, 25, 250, "", 0);
    // As loaded, the bar has the same rectangle as its frame shT0. Only a drawing changes its Top
    // and Height; the frame keeps the full 250.
    row("shT", "Shape", 696, 20, 25, 250, "", 0);
    row("shP", "Shape", 736, 20, 25, 250, "", 0);
    row("Label17", "Label", 704, 288, 8, 20, "T", -15);
    row("Label18", "Label", 744, 288, 8, 20, "P", -15);
    // The thermometer's scale labels are aligned by their right edges: 664 + 24, 682 + 6 and 665 +
    // 23 all give 688, 8 to the left of the bar at 696. The barometer's labels share their left
    // edge, 768, instead.
    row("Label20", "Label", 664, 20, 24, 15, "1000", -12);
    // This label spans 214 to 229, around 220, where gauges_test.cpp expects the top of the bar at
    // 273.15 K. Moving the label or changing the gauge formula alone would put the scale out of
    // step with the bar.
    row("Label21", "Label", 682, 214, 6, 15, "0", -12);
    row("Label19", "Label", 665, 255, 23, 15, "-250", -12);
    row("Label23", "Label", 768, 20, 6, 15, "5", -12);
    row("Label25", "Label", 768, 214, 6, 15, "1", -12);
    row("Label22", "Label", 768, 255, 6, 15, "0", -12);
    // The molecule area's overflow picture.
    row("imVOverflow", "Image", 291, 91, 128, 128, "", 0, false);
}

void GasesLayoutTest::controls() {
    QFETCH(QString, kind);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    QFETCH(int, font);
    QFETCH(bool, visible);

    Window w;
    const Control* c = Find(w.f, QTest::currentDataTag());
    // QVERIFY returns from the test function when it fails, so a row naming no control stops here
    // and the null pointer is not dereferenced below.
    QVERIFY(c);
    QCOMPARE(KindName(c->Kind()), kind);
    QCOMPARE(c->Left, left);
    QCOMPARE(c->Top, top);
    QCOMPARE(c->Width, width);
    QCOMPARE(c->Height, height);
    QCOMPARE(TextOf(*c), text);
    QCOMPARE(c->FontHeight, font);
    // Boldness has no column of its own because it follows from the kind: the law buttons are bold
    // and no other control is.
    QCOMPARE(c->FontBold, kind == "RadioButton");
    QCOMPARE(c->Visible, visible);
    QVERIFY(c->Enabled);
}

void GasesLayoutTest::readouts() {
    Window w;
    for (const Edit* e : {&w.f.edVolume, &w.f.edPressure, &w.f.edPressureATM, &w.f.edTemperature,
                          &w.f.edTemperatureC, &w.f.edGas, &w.f.edGas1, &w.f.edGas2,
                          &w.f.edPressure1, &w.f.edPressure2}) {
        // TabStop is off although these edits do have a TabOrder, as tabOrder shows. The control's
        // name is passed as the message, since a failure inside the loop would not otherwise say
        // which edit it concerns.
        QVERIFY2(e->ReadOnly && e->RightAligned && !e->TabStop, e->Name.c_str());
    }
}

void GasesLayoutTest::lawButtons_data() {
    QTest::addColumn<QString>("hint");
    QTest::newRow("rbBoyle") << "V = k ·1/P)";
    QTest::newRow("rbAmontons") << "P = k·T";
    QTest::newRow("rbCharles") << "V = k·T";
    QTest::newRow("rbAvogadro") << "V = k·n";
    QTest::newRow("rbIdeal") << "P·V = n·R·T";
}

void GasesLayoutTest::lawButtons() {
    QFETCH(QString, hint);
    Window w;
    // dynamic_cast of a null pointer gives null, so the check below covers both a missing control
    // and one of another type.
    auto* rb = dynamic_cast<const RadioButton*>(Find(w.f, QTest::currentDataTag()));
    QVERIFY(rb);
    QCOMPARE(QString::fromStdString(rb->Hint), hint);
    QVERIFY(rb->ShowHint);
    QVERIFY(!rb->Checked());
    // Checks only that a handler is attached. What it does is not exercised here, because running
    // it would change the freshly loaded state.
    QVERIFY(rb->OnChange);
    // All five share the window's group, so checking one unchecks the others.
    const auto& group = w.f.Laws.Buttons();
    QVERIFY(std::find(group.begin(), group.end(), rb) != group.end());
    // The size completes the membership check: over the five rows, five different buttons are
    // found in a group of five, so the group holds no other button.
    QCOMPARE(group.size(), std::size_t(5));
}

// The rows come from slider_rows.h. They have to supply the five int columns fetched below and use
// the sliders' names as tags, because the test looks each slider up by its tag.
void GasesLayoutTest::sliders_data() { AddLayoutSliderRows(); }

void GasesLayoutTest::sliders() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, lineSize);
    QFETCH(int, pageSize);

    Window w;
    auto* tb = dynamic_cast<const TrackBar*>(Find(w.f, QTest::currentDataTag()));
    QVERIFY(tb);
    QCOMPARE(tb->Min(), min);
    QCOMPARE(tb->Max(), max);
    // The position is checked together with both limits, since the slider must start at its stored
    // place and not merely somewhere within the range.
    QCOMPARE(tb->Position(), position);
    QCOMPARE(tb->LineSize, lineSize);
    QCOMPARE(tb->PageSize, pageSize);
    QVERIFY(tb->TabStop);
    QVERIFY(tb->OnChange);
}

void GasesLayoutTest::memos() {
    Window w;
    QCOMPARE(w.f.memoLaw.Background, Rgb(255, 251, 240));
    // Unlike the law box, which has a colour of its own, the description box takes the form's
    // colour and so blends into the window.
    QCOMPARE(w.f.memoDescription.Background, clForm);
    for (const Memo* m : {&w.f.memoLaw, &w.f.memoDescription}) {
        QVERIFY(m->ReadOnly);
        QVERIFY(!m->TabStop);
        QVERIFY(m->WordWrap);
        QCOMPARE(m->Scroll, Memo::ScrollBars::None);
        // An empty list, not a list with one empty string. Text() gives an empty result as well,
        // which is what the memo rows of the controls table expect.
        QVERIFY(m->Lines.empty());
    }
}

void GasesLayoutTest::calculationControls() {
    Window w;
    const PickList& cb = w.f.cbResult;
    QCOMPARE(cb.Items(),
             (std::vector<std::string>{"Volume", "Pressure", "Temperature", "Gas quantity"}));
    // -1 means that nothing is chosen yet, in line with the empty text that the cbResult row
    // expects. Code that uses the index has to allow for this state.
    QCOMPARE(cb.ItemIndex(), -1);
    QCOMPARE(cb.ItemHeight, 20);
    QVERIFY(cb.TabStop);
    QVERIFY(cb.OnChange);
    QVERIFY(w.f.btCalc.TabStop);
    QVERIFY(w.f.btCalc.OnClick);

    QStringList names;
    // ResultNames is compared with the same four literals as the list's items. The two must agree
    // in text and in order, so that an index means the same quantity in both.
    for (const char* name : ResultNames) names << name;
    QCOMPARE(names, (QStringList{"Volume", "Pressure", "Temperature", "Gas quantity"}));
}

void GasesLayoutTest::gaugeShapes() {
    Window w;
    for (const Shape* s : {&w.f.shT0, &w.f.shP0, &w.f.shT, &w.f.shP}) {
        QCOMPARE(s->Kind, Shape::Form::Rectangle);
        // White has 255 in all three bytes, so this value reads the same whichever end red is
        // stored at.
        QCOMPARE(s->Brush, Rgb(255, 255, 255));  // 16777215
        QCOMPARE(s->Pen, Rgb(0, 0, 0));
    }
    // Painted in creation order, so each bar lies on its frame.
    QStringList painted;
    w.f.ForEachGraphic([&](const Control& c) { painted << QString::fromStdString(c.Name); });
    // imVOverflow is visited although it is hidden, so the walk does not filter on Visible and
    // whoever paints has to test it. Labels are absent from the walk.
    QCOMPARE(painted, (QStringList{"shT0", "shP0", "shT", "shP", "imVOverflow"}));
}

void GasesLayoutTest::creationOrder() {
    Window w;
    const QStringList expected{
        "Label1", "edVolume", "Label2", "edPressure", "Label3", "edTemperature", "Label4",
        "edGas", "Label5", "Label6", "Label7", "Label8", "edPressureATM", "Label9",
        "edTemperatureC", "Label10", "Label11", "edGas1", "Label12", "edPressure1", "Label13",
        "Label14", "edGas2", "Label15", "edPressure2", "Label16", "shT0", "Label17", "shP0",
        "Label18", "shT", "shP", "rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro",
        "tbTemperature", "tbPressure", "laVolume", "laPressure", "laTemperature", "tbVolume",
        "tbGas2", "laGas1", "laGas2", "tbGas1", "rbIdeal", "cbResult", "Label24", "btCalc",
        "Label19", "Label20", "Label21", "Label22", "Label23", "Label25", "memoLaw",
        "memoDescription", "imVOverflow"};
    // The braces build the vector of const pointers that Names takes. Comparing whole lists also
    // catches a control that was added or removed without a row in the controls table, which looks
    // up only the names it lists.
    QCOMPARE(Names({w.f.Controls().begin(), w.f.Controls().end()}), expected);
}

void GasesLayoutTest::tabOrder() {
    Window w;
    // The map sorts by tab index, so walking it gives the tab order whatever order the controls
    // were created in.
    std::map<int, const Control*> byOrder;
    for (const Control* c : w.f.Controls()) {
        // A negative TabOrder marks a control outside the tab sequence; labels, shapes and the
        // picture do not appear in the expected list.
        if (c->TabOrder < 0) continue;
        // emplace reports false when the index is already taken. Without this check a second
        // control with the same TabOrder would be dropped silently from the map.
        QVERIFY2(byOrder.emplace(c->TabOrder, c).second, c->Name.c_str());
    }
    QStringList order;
    std::vector<const Control*> reached;
    for (const auto& [index, c] : byOrder) {
        // The index is written beside the name, so a gap in the numbering fails too, even if the
        // sequence of names is still right.
        order << QString("%1 %2").arg(QString::fromStdString(c->Name)).arg(index);
        // TabOrder and TabStop are independent: a control can hold a place in the order and still
        // be passed over. Here edVolume has index 1, yet Tab goes from btCalc straight to rbBoyle
        // at 11.
        if (c->TabStop) reached.push_back(c);
    }
    QCOMPARE(order, (QStringList{"btCalc 0", "edVolume 1", "edPressure1 2", "edPressureATM 3",
                                 "edTemperatureC 4", "edPressure 5", "edTemperature 6",
                                 "edGas1 7", "edPressure2 8", "edGas 9", "edGas2 10",
                                 "rbBoyle 11", "rbAmontons 12", "rbCharles 13", "rbAvogadro 14",
                                 "tbTemperature 15", "tbPressure 16", "tbVolume 17",
                                 "tbGas2 18", "tbGas1 19", "rbIdeal 20", "cbResult 21",
                                 "memoDescription 22", "memoLaw 23"}));
    // The Tab key skips the edits and the memos.
    QCOMPARE(Names(reached),
             (QStringList{"btCalc", "rbBoyle", "rbAmontons", "rbCharles", "rbAvogadro",
                          "tbTemperature", "tbPressure", "tbVolume", "tbGas2", "tbGas1",
                          "rbIdeal", "cbResult"}));
}

void GasesLayoutTest::menus() {
    Window w;
    // The menu is flattened to one string per entry, with two leading spaces for an item inside a
    // menu and " click" where a handler is attached. One comparison then covers names, captions,
    // nesting, order and wiring.
    QStringList tree;
    for (const MenuItem* menu : w.f.mMain.Items) {
        tree << QString("%1 \"%2\"%3")
                    .arg(QString::fromStdString(menu->Name), QString::fromStdString(menu->Caption),
                         menu->OnClick ? " click" : "");
        for (const MenuItem* item : menu->Items) {
            tree << QString("  %1 \"%2\"%3")
                        .arg(QString::fromStdString(item->Name),
                             QString::fromStdString(item->Caption), item->OnClick ? " click" : "");
            // The walk goes only two levels deep, so a submenu would not show in the tree. This
            // check makes one fail instead.
            QVERIFY(item->Items.empty());
        }
    }
    // The View menu's zoom commands are the view's: the logic holds its two windows.
    QCOMPARE(tree, (QStringList{"mFile \"File\"", "  mFileReset \"Reset\" click",
                                "  mFileExit \"Exit\" click", "mView \"View\"",
                                "  mViewDiagram \"Diagram\" click",
                                "  mViewMeasurements \"Measurements\" click", "mHelp \"Help\"",
                                "  mHelpHelp \"Help\" click", "  mHelpAbout \"About\" click"}));
    QCOMPARE(w.f.mMain.Name, std::string("mMain"));
    // The usual keys; File › Reset has none.
    QCOMPARE(w.f.mFileExit.ShortCut, std::string("Ctrl+Q"));
    QCOMPARE(w.f.mHelpHelp.ShortCut, std::string("F1"));
    QCOMPARE(w.f.mViewDiagram.ShortCut, std::string("Ctrl+D"));
    QCOMPARE(w.f.mViewMeasurements.ShortCut, std::string("Ctrl+M"));
    for (const MenuItem* item : {&w.f.mFileReset, &w.f.mHelpAbout}) {
        QVERIFY2(item->ShortCut.empty(), item->Name.c_str());
    }
}

void GasesLayoutTest::aboutNotifier() {
    Window w;
    const PopupNotifier& n = w.f.popAbout;
    // Color 14483455 is stored with red in the low byte.
    constexpr int stored = 14483455;
    QCOMPARE(n.Background, Rgb(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF));
    // Worked out: 14483455 = 220·65536 + 255·256 + 255, so the low byte gives red 255, the middle
    // one green 255 and the high one blue 220. Reading it with red in the high byte would swap 220
    // and the first 255.
    QCOMPARE(n.Background, Rgb(255, 255, 220));
    QCOMPARE(n.Name, std::string("popAbout"));
    QCOMPARE(n.Title, std::string("The Ideal Gas Law"));
    // This is only the text stored in the layout. The About command replaces it when it shows the
    // notice, which help_test.cpp checks.
    QCOMPARE(n.Text, std::string("Text"));
    QVERIFY(!n.Visible);
    QVERIFY(!n.OnClose);
}

void GasesLayoutTest::window() {
    Window w;
    QCOMPARE(w.f.Name, std::string("fGases"));
    QCOMPARE(w.f.Caption, std::string("The Ideal Gas Law"));
    QCOMPARE(w.f.Left, 40);
    QCOMPARE(w.f.Top, 13);
    // The client area has to contain the whole layout: the rightmost edge of the memos and btCalc
    // is 1138, and btCalc ends lowest, at 704 + 31 = 735.
    QCOMPARE(w.f.ClientWidth, 1150);
    QCOMPARE(w.f.ClientHeight, 745);
    QVERIFY(!w.f.Visible);
}

// Loading the layout set every stored value without running a handler: nothing that the
// handlers write has been written.
void GasesLayoutTest::loadingRunsNoHandler() {
    Window w;
    const TfGases& f = w.f;
    QCOMPARE(f.Laws.Checked(), nullptr);
    for (const Control* c : f.Controls()) {
        // Captions come from the layout, so the kinds that carry one may have text. Any text in an
        // edit, a memo or the pick list would mean that a handler had run.
        QVERIFY2(TextOf(*c).isEmpty() || c->Kind() == ControlKind::Label ||
                     c->Kind() == ControlKind::Button || c->Kind() == ControlKind::RadioButton,
                 c->Name.c_str());
        if (auto* l = dynamic_cast<const Label*>(c)) QCOMPARE(l->FontColor, clDefault);
    }
    // QCOMPARE on doubles uses a relative tolerance, which shrinks to nothing against 0.0. Even a
    // tiny calculated residue would therefore fail.
    QCOMPARE(f.State().Volume, 0.0);
    QCOMPARE(f.State().Pressure, 0.0);
    QCOMPARE(f.State().Temperature, 0.0);
    QCOMPARE(f.State().Quantity, 0.0);
    QCOMPARE(f.State().Quantity1, 0.0);
    QCOMPARE(f.State().Quantity2, 0.0);
    QVERIFY(f.Molecules1().empty());
    QVERIFY(f.Molecules2().empty());
    // Full height is the layout's value. Drawing the zero pressure of this state would have set
    // the bar to height 0, as the "0 kPa" row in gauges_test.cpp shows, so 250 tells that no gauge
    // was drawn.
    QCOMPARE(f.shT.Height, 250);
    QCOMPARE(f.shP.Height, 250);
    QVERIFY(f.btCalc.Visible && f.btCalc.Enabled);
    QVERIFY(f.cbResult.Enabled);
    QVERIFY(f.tbVolume.Enabled);
    // The global reference is filled by CreateForm, which Window bypasses by constructing the form
    // itself. Code that reaches the window through fGases therefore cannot be called in these
    // tests.
    QCOMPARE(fGases, nullptr);
}

// This main creates no Qt application object and starts no event loop; the tests work on the
// window's own data and call it directly.
QTEST_APPLESS_MAIN(GasesLayoutTest)
#include "gases_layout_test.moc"
