// The main window as built from its layout: every control, the orders, the menus, the notice.
#include <QTest>

#include <algorithm>
#include <map>

#include "color_text.h"
#include "designed_layout.h"
#include "diagram.h"
#include "gases.h"
#include "measurements.h"

using namespace kinetra;

namespace {

// Returns the first control with this name, or null when there is none. Since dynamic_cast of a
// null pointer gives null too, the tests that cast the result need just one QVERIFY after the cast
// to catch both a missing control and one of the wrong class.
const Control* Find(const TfGases& f, const QString& name) {
    for (const Control* c : f.Controls()) {
        if (QString::fromStdString(c->Name) == name) return c;
    }
    return nullptr;
}

// These strings must match the kind texts in the designed rows: controls() compares the two, and
// the data slots for edits and radio buttons pass the same words to AddControlRows.
QString KindName(ControlKind kind) {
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
    // Reached for a value outside the listed kinds; it then differs from the designed kind instead
    // of leaving the function without a return value.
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
    // Sliders, shapes and images end up here. A null QString compares equal to an empty one, so
    // they match a designed row whose caption is empty.
    return {};
}

// Keeps the order of its input, so comparing two such lists checks the sequence as well as the
// members.
QStringList Names(const std::vector<const Control*>& controls) {
    QStringList names;
    for (const Control* c : controls) names << QString::fromStdString(c->Name);
    return names;
}

// The main window is built alone here: without the application, no creation event runs.
struct Window {
    // Must stay declared before the form: members are built in this order and destroyed in
    // reverse, so the application the form refers to outlives it.
    Application app;
    TfGases f{app};
};

}  // namespace

// Qt Test runs the slots in the order declared. One ending in _data fills a table first, and the
// slot of the same name then runs once for each row, here with a new window each time.
class GasesLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void readouts_data();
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

void GasesLayoutTest::controls_data() { designed::AddControlRows(); }

void GasesLayoutTest::controls() {
    QFETCH(int, control);
    // The row carries just an index into kControls, so the designed values are read from there and
    // not from separate columns.
    const designed::Control& d = designed::kControls[control];

    Window w;
    const Control* c = Find(w.f, d.name);
    // A failed QVERIFY returns from the slot, so the lines below never follow a null pointer.
    QVERIFY(c);
    QCOMPARE(KindName(c->Kind()), QString(d.kind));
    QCOMPARE(c->Left, d.box.left);
    QCOMPARE(c->Top, d.box.top);
    QCOMPARE(c->Width, d.box.width);
    QCOMPARE(c->Height, d.box.height);
    QCOMPARE(TextOf(*c), QString::fromUtf8(d.caption));
    QCOMPARE(c->FontHeight, d.font.height);
    QCOMPARE(c->FontBold, d.font.bold);
    QCOMPARE(c->TabOrder, d.tab.order);
    QCOMPARE(c->TabStop, d.tab.stop);
    QCOMPARE(QString::fromStdString(c->Hint), QString::fromUtf8(d.hint));
    // A hint is shown exactly where the design has a text for it. The first character is read
    // directly, so a control without a hint needs an empty string there, not a null pointer.
    QCOMPARE(c->ShowHint, *d.hint != '\0');
    QCOMPARE(c->Visible, d.visible);
    QVERIFY(c->Enabled);
}

void GasesLayoutTest::readouts_data() { designed::AddControlRows("Edit"); }

void GasesLayoutTest::readouts() {
    QFETCH(int, control);
    Window w;
    auto* e = dynamic_cast<const Edit*>(Find(w.f, designed::kControls[control].name));
    QVERIFY(e);
    QVERIFY(e->ReadOnly);
    QVERIFY(e->RightAligned);
}

void GasesLayoutTest::lawButtons_data() { designed::AddControlRows("RadioButton"); }

void GasesLayoutTest::lawButtons() {
    QFETCH(int, control);
    Window w;
    auto* rb = dynamic_cast<const RadioButton*>(Find(w.f, designed::kControls[control].name));
    QVERIFY(rb);
    QVERIFY(!rb->Checked());
    QVERIFY(rb->OnChange);
    // All five share the window's group, so checking one unchecks the others.
    const auto& group = w.f.Laws.Buttons();
    QVERIFY(std::find(group.begin(), group.end(), rb) != group.end());
    QCOMPARE(group.size(), std::size_t(5));
}

void GasesLayoutTest::sliders_data() { designed::AddSliderRows(); }

void GasesLayoutTest::sliders() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, position);
    QFETCH(int, lineSize);
    QFETCH(int, pageSize);

    Window w;
    // The row's tag doubles as the slider's name, so renaming a row also changes which control is
    // looked up.
    auto* tb = dynamic_cast<const TrackBar*>(Find(w.f, QTest::currentDataTag()));
    QVERIFY(tb);
    QCOMPARE(tb->Min(), min);
    QCOMPARE(tb->Max(), max);
    QCOMPARE(tb->Position(), position);
    QCOMPARE(tb->LineSize, lineSize);
    QCOMPARE(tb->PageSize, pageSize);
    QVERIFY(tb->OnChange);
}

void GasesLayoutTest::memos() {
    Window w;
    const auto [red, green, blue] = designed::kLawMemoBackground;
    QCOMPARE(w.f.memoLaw.Background, Rgb(red, green, blue));
    QCOMPARE(w.f.memoDescription.Background, clForm);
    for (const Memo* m : {&w.f.memoLaw, &w.f.memoDescription}) {
        QVERIFY(m->ReadOnly);
        QVERIFY(m->WordWrap);
        QCOMPARE(m->Scroll, Memo::ScrollBars::None);
        QVERIFY(m->Lines.empty());
    }
}

void GasesLayoutTest::calculationControls() {
    Window w;
    const PickList& cb = w.f.cbResult;
    // Copied into the type that Items() is compared with, so the strings are compared by content
    // and in order.
    const std::vector<std::string> items(std::begin(designed::kResultItems),
                                         std::end(designed::kResultItems));
    QCOMPARE(cb.Items(), items);
    QCOMPARE(cb.ItemIndex(), -1);
    QCOMPARE(cb.ItemHeight, 20);
    QVERIFY(cb.OnChange);
    QVERIFY(w.f.btCalc.OnClick);

    QStringList names, expected;
    // The program's own result names must agree with the designed items entry for entry;
    // reordering just one of the two lists fails here.
    for (const char* name : ResultNames) names << name;
    for (const char* item : designed::kResultItems) expected << item;
    QCOMPARE(names, expected);
}

void GasesLayoutTest::gaugeShapes() {
    Window w;
    // The two bars start white like their frames; silver or red appears on them once a gauge is
    // drawn.
    for (const Shape* s : {&w.f.shT0, &w.f.shP0, &w.f.shT, &w.f.shP}) {
        QCOMPARE(s->Kind, Shape::Form::Rectangle);
        QCOMPARE(s->Brush, Rgb(255, 255, 255));  // 16777215
        QCOMPARE(s->Pen, Rgb(0, 0, 0));
    }
    // Painted in creation order, so each bar lies on its frame.
    QStringList painted;
    w.f.ForEachGraphic([&](const Control& c) { painted << QString::fromStdString(c.Name); });
    QCOMPARE(painted, (QStringList{"shT0", "shP0", "shT", "shP", "imVOverflow"}));
}

void GasesLayoutTest::creationOrder() {
    Window w;
    QCOMPARE(Names({w.f.Controls().begin(), w.f.Controls().end()}), designed::CreationOrder());
}

void GasesLayoutTest::tabOrder() {
    Window w;
    // The map sorts by tab index, so walking it gives the tab sequence whatever the creation order
    // was.
    std::map<int, const Control*> byOrder;
    for (const Control* c : w.f.Controls()) {
        // A negative index marks a control with no place in the tab order.
        if (c->TabOrder < 0) continue;
        // emplace reports false when the index is already taken. Without this check the second
        // control would silently drop out of both lists; with it, the failure names that control.
        QVERIFY2(byOrder.emplace(c->TabOrder, c).second, c->Name.c_str());
    }
    std::vector<const Control*> ordered, reached;
    for (const auto& [index, c] : byOrder) {
        ordered.push_back(c);
        if (c->TabStop) reached.push_back(c);
    }
    QCOMPARE(Names(ordered), designed::TabOrder());
    // The Tab key skips the edits and the memos.
    QCOMPARE(Names(reached), designed::TabOrder(true));
}

namespace {

// One line per menu and item: its name, caption, whether it has a handler, and its key.
QString MenuLine(const MenuItem& m, const char* indent) {
    // All five values go into one arg() call, so a percent sign and digit inside a caption is not
    // taken for a placeholder. An item a with caption B, a handler and key F1 gives: a "B" click
    // F1, after its indent.
    return QString("%1%2 \"%3\"%4%5")
        .arg(indent, QString::fromStdString(m.Name), QString::fromStdString(m.Caption),
             m.OnClick ? " click" : "",
             m.ShortCut.empty() ? QString() : " " + QString::fromStdString(m.ShortCut));
}

}  // namespace

void GasesLayoutTest::menus() {
    // The View menu lists the windows that add their entries to it as they are created.
    Application app;
    // Created first, so it is the main window and its View menu exists before the other two
    // windows add their entries.
    app.CreateForm(fGases);
    TfDiagram* diagram = nullptr;
    TfMeasurements* measurements = nullptr;
    app.CreateForm(diagram);
    app.CreateForm(measurements);
    QCOMPARE(fGases->mMain.Name, std::string(designed::kMenuBar));
    QStringList tree;
    for (const MenuItem* menu : fGases->mMain.Items) {
        tree << MenuLine(*menu, "");
        for (const MenuItem* item : menu->Items) {
            tree << MenuLine(*item, "  ");
            // The tree lists two levels only, so a nested submenu must fail here or it would go
            // unnoticed.
            QVERIFY(item->Items.empty());
        }
    }
    // Every item has a handler and no menu has one. The View menu's zoom commands are the
    // view's: the logic holds its two windows.
    QStringList expected;
    for (const designed::Menu& menu : designed::kMenus) {
        if (menu.viewOnly) continue;
        expected << QString("%1 \"%2\"").arg(menu.name, designed::Unmarked(menu.caption));
        for (const designed::MenuItem& item : designed::kMenuItems) {
            // Converting to QString makes this a comparison of text, not of two character
            // pointers.
            if (item.viewOnly || QString(item.menu) != menu.name) continue;
            expected << QString("  %1 \"%2\" click%3")
                            .arg(item.name, designed::Unmarked(item.caption),
                                 *item.shortcut ? QString(" ") + item.shortcut : QString());
        }
    }
    QCOMPARE(tree, expected);
}

void GasesLayoutTest::aboutNotifier() {
    Window w;
    const PopupNotifier& n = w.f.popAbout;
    // Color 14483455 is stored with red in the low byte.
    constexpr int stored = 14483455;
    // 14483455 is 0xDCFFFF: the low byte gives red 255, the middle one green 255 and the high one
    // 0xDC, blue 220.
    QCOMPARE(n.Background, Rgb(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF));
    QCOMPARE(n.Background, Rgb(255, 255, 220));
    QCOMPARE(n.Name, std::string("popAbout"));
    QCOMPARE(n.Title, std::string("The Ideal Gas Law"));
    QCOMPARE(n.Text, std::string("Text"));
    QVERIFY(!n.Visible);
    QVERIFY(!n.OnClose);
}

void GasesLayoutTest::window() {
    Window w;
    QCOMPARE(w.f.Name, std::string(designed::kWindow.name));
    QCOMPARE(w.f.Caption, std::string(designed::kWindow.caption));
    QCOMPARE(w.f.Left, designed::kWindow.left);
    QCOMPARE(w.f.Top, designed::kWindow.top);
    QCOMPARE(w.f.ClientWidth, designed::kWindow.clientWidth);
    QCOMPARE(w.f.ClientHeight, designed::kWindow.clientHeight);
    QVERIFY(!w.f.Visible);
}

// Loading the layout set every stored value without running a handler: nothing that the
// handlers write has been written.
void GasesLayoutTest::loadingRunsNoHandler() {
    Window w;
    const TfGases& f = w.f;
    QCOMPARE(f.Laws.Checked(), nullptr);
    for (const Control* c : f.Controls()) {
        // Captions come from the layout, so labels, buttons and radio buttons may have text.
        // Edits, memos and the pick list must still be empty, as must controls without text.
        QVERIFY2(TextOf(*c).isEmpty() || c->Kind() == ControlKind::Label ||
                     c->Kind() == ControlKind::Button || c->Kind() == ControlKind::RadioButton,
                 c->Name.c_str());
        if (auto* l = dynamic_cast<const Label*>(c)) QCOMPARE(l->FontColor, clDefault);
    }
    // The sliders already stand at their stored positions, tbVolume at 224 for example, so zeros
    // here show that placing them did not pass through to the state.
    QCOMPARE(f.State().Volume, 0.0);
    QCOMPARE(f.State().Pressure, 0.0);
    QCOMPARE(f.State().Temperature, 0.0);
    QCOMPARE(f.State().Quantity, 0.0);
    QCOMPARE(f.State().Quantity1, 0.0);
    QCOMPARE(f.State().Quantity2, 0.0);
    QVERIFY(f.Molecules1().empty());
    QVERIFY(f.Molecules2().empty());
    // Both bars still have the full height of their frames. Drawing would have changed that: 0 C,
    // for instance, gives a thermometer height of 50.
    QCOMPARE(f.shT.Height, 250);
    QCOMPARE(f.shP.Height, 250);
    QVERIFY(f.btCalc.Visible && f.btCalc.Enabled);
    QVERIFY(f.cbResult.Enabled);
    QVERIFY(f.tbVolume.Enabled);
    // Window builds the form directly, not through CreateForm(fGases), so the global is not set
    // here. As menus() ran earlier and did set it, this also requires the pointer to be null again
    // once that application is gone.
    QCOMPARE(fGases, nullptr);
}

// Runs the slots without creating a QApplication, so the forms and controls tested here must not
// need one.
QTEST_APPLESS_MAIN(GasesLayoutTest)
#include "gases_layout_test.moc"
