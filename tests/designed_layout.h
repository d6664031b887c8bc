// The main window as designed: its frame, its 61 controls in the order they are created, their
// places, texts, fonts and tab order, the sliders, and the menu tree. Written from the design,
// for the tests of the control objects and of their widgets alike.
#pragma once

#include <QStringList>
#include <QTest>

#include <iterator>
#include <map>
#include <string_view>

namespace designed {

struct Box {
    int left, top, width, height;  // in the client area at 100 %
};
struct Font {
    int height;  // as stored: -15 is a character height of 15 pixels, 0 the default font
    bool bold;
};
struct Tab {
    int order;  // the place in the tab order, -1 for a control that takes no keyboard focus
    bool stop;  // whether the Tab key reaches it
};

inline constexpr Font kText{-15, false};
inline constexpr Font kLaw{-15, true};
inline constexpr Font kScale{-12, false};  // the gauges' scale marks
inline constexpr Font kDefault{0, false};
inline constexpr Tab kNoFocus{-1, false};

struct Control {
    const char* name;
    const char* kind;     // the control object's kind, by name
    Box box;
    const char* caption;  // the designed caption or text, "" for none
    Font font;
    Tab tab;
    const char* hint = "";  // shown when the pointer rests on it
    bool visible = true;
};

// In creation order, which is also the order the gauges' shapes are painted in.
inline constexpr Control kControls[] = {
    {"Label1", "Label", {832, 24, 50, 20}, "Volume", kText, kNoFocus},
    {"edVolume", "Edit", {928, 20, 64, 28}, "", kText, {0, true}},
    {"Label2", "Label", {832, 72, 54, 20}, "Pressure", kText, kNoFocus},
    {"edPressure", "Edit", {928, 68, 64, 28}, "", kText, {1, true}},
    {"Label3", "Label", {832, 120, 84, 20}, "Temperature", kText, kNoFocus},
    {"edTemperature", "Edit", {928, 116, 64, 28}, "", kText, {3, true}},
    {"Label4", "Label", {832, 168, 60, 20}, "Total gas", kText, kNoFocus},
    {"edGas", "Edit", {928, 164, 64, 28}, "", kText, {5, true}},
    {"Label5", "Label", {1000, 24, 7, 20}, "L", kText, kNoFocus},
    {"Label6", "Label", {1000, 72, 22, 20}, "kPa", kText, kNoFocus},
    {"Label7", "Label", {1000, 120, 9, 20}, "K", kText, kNoFocus},
    {"Label8", "Label", {1000, 168, 26, 20}, "mol", kText, kNoFocus},
    {"edPressureATM", "Edit", {1040, 68, 64, 28}, "", kText, {2, true}},
    {"Label9", "Label", {1112, 72, 26, 20}, "atm", kText, kNoFocus},
    {"edTemperatureC", "Edit", {1040, 116, 64, 28}, "", kText, {4, true}},
    {"Label10", "Label", {1112, 120, 15, 20}, "°C", kText, kNoFocus},
    {"Label11", "Label", {832, 240, 79, 20}, "Gas 1 (blue)", kText, kNoFocus},
    {"edGas1", "Edit", {928, 236, 64, 28}, "", kText, {6, true}},
    {"Label12", "Label", {1000, 240, 26, 20}, "mol", kText, kNoFocus},
    {"edPressure1", "Edit", {1040, 236, 64, 28}, "", kText, {7, true}},
    {"Label13", "Label", {1112, 240, 22, 20}, "kPa", kText, kNoFocus},
    {"Label14", "Label", {832, 288, 88, 20}, "Gas 2 (green)", kText, kNoFocus},
    {"edGas2", "Edit", {928, 284, 64, 28}, "", kText, {8, true}},
    {"Label15", "Label", {1000, 288, 26, 20}, "mol", kText, kNoFocus},
    {"edPressure2", "Edit", {1040, 284, 64, 28}, "", kText, {9, true}},
    {"Label16", "Label", {1112, 288, 22, 20}, "kPa", kText, kNoFocus},
    {"shT0", "Shape", {696, 20, 25, 250}, "", kDefault, kNoFocus},
    {"Label17", "Label", {704, 288, 8, 20}, "T", kText, kNoFocus},
    {"shP0", "Shape", {736, 20, 25, 250}, "", kDefault, kNoFocus},
    {"Label18", "Label", {744, 288, 8, 20}, "P", kText, kNoFocus},
    {"shT", "Shape", {696, 20, 25, 250}, "", kDefault, kNoFocus},
    {"shP", "Shape", {736, 20, 25, 250}, "", kDefault, kNoFocus},
    {"rbBoyle", "RadioButton", {10, 376, 106, 24}, "Boyle’s law", kLaw, {10, true},
     "V = k·1/P"},
    {"rbAmontons", "RadioButton", {183, 376, 137, 24}, "Amontons’s law", kLaw, {11, true},
     "P = k·T"},
    {"rbCharles", "RadioButton", {387, 376, 114, 24}, "Charles’s law", kLaw, {12, true},
     "V = k·T"},
    {"rbAvogadro", "RadioButton", {568, 376, 132, 24}, "Avogadro’s law", kLaw, {13, true},
     "V = k·n"},
    {"tbTemperature", "TrackBar", {136, 582, 280, 31}, "", kDefault, {18, true}},
    {"tbPressure", "TrackBar", {136, 540, 280, 31}, "", kDefault, {17, true}},
    {"laVolume", "Label", {10, 501, 71, 20}, "Volume (L)", kText, kNoFocus},
    {"laPressure", "Label", {10, 545, 94, 20}, "Pressure (atm)", kText, kNoFocus},
    {"laTemperature", "Label", {10, 587, 113, 20}, "Temperature (°C)", kText, kNoFocus},
    {"tbVolume", "TrackBar", {136, 496, 280, 31}, "", kDefault, {16, true}},
    {"tbGas2", "TrackBar", {576, 540, 280, 28}, "", kDefault, {20, true}},
    {"laGas1", "Label", {484, 501, 76, 20}, "Gas 1 (mol)", kText, kNoFocus},
    {"laGas2", "Label", {484, 550, 76, 20}, "Gas 2 (mol)", kText, kNoFocus},
    {"tbGas1", "TrackBar", {576, 496, 280, 31}, "", kDefault, {19, true}},
    {"rbIdeal", "RadioButton", {767, 376, 114, 24}, "Ideal gas law", kLaw, {14, true},
     "P·V = n·R·T"},
    {"cbResult", "PickList", {1029, 535, 109, 28}, "", kText, {21, true}},
    {"Label24", "Label", {991, 496, 147, 20}, "Value to be calculated", kText, kNoFocus},
    {"btCalc", "Button", {1044, 704, 94, 31}, "Calculate", kText, {23, true}},
    {"Label19", "Label", {665, 255, 23, 15}, "-250", kScale, kNoFocus},
    {"Label20", "Label", {664, 20, 24, 15}, "1000", kScale, kNoFocus},
    {"Label21", "Label", {682, 214, 6, 15}, "0", kScale, kNoFocus},
    {"Label22", "Label", {768, 255, 6, 15}, "0", kScale, kNoFocus},
    {"Label23", "Label", {768, 20, 6, 15}, "5", kScale, kNoFocus},
    {"Label25", "Label", {768, 214, 6, 15}, "1", kScale, kNoFocus},
    {"Label26", "Label", {672, 36, 16, 15}, "°C", kScale, kNoFocus},
    {"Label27", "Label", {768, 36, 20, 15}, "atm", kScale, kNoFocus},
    {"memoLaw", "Memo", {10, 416, 1128, 48}, "", kText, {15, true}},
    {"memoDescription", "Memo", {10, 632, 1128, 48}, "", kText, {22, true}},
    // The molecule area's overflow picture, shown only when the circles do not fit.
    {"imVOverflow", "Image", {291, 91, 128, 128}, "", kDefault, kNoFocus, "", false},
};

// The window's frame: its place on the screen and its client area at 100 %.
struct Window {
    const char* name;
    const char* caption;
    int left, top, clientWidth, clientHeight;
};
inline constexpr Window kWindow{"fGases", "The Ideal Gas Law", 40, 13, 1150, 745};

inline constexpr const char* kResultItems[] = {"Volume", "Pressure", "Temperature",
                                               "Gas quantity"};
inline constexpr int kLawMemoBackground[] = {255, 251, 240};  // red, green, blue

// The menu bar's menus, and their items in order.
inline constexpr const char* kMenuBar = "mMain";
struct Menu {
    const char* name;
    const char* caption;    // as shown, its access key marked with &
    bool viewOnly = false;  // the view's own menu, which the window logic does not hold
};
inline constexpr Menu kMenus[] = {
    {"mFile", "&File"}, {"mEdit", "&Edit", true}, {"mView", "&View"}, {"mHelp", "&Help"}};

struct MenuItem {
    const char* menu;
    const char* name;      // "-" for a separator
    const char* caption;   // as shown, its access key marked with &
    const char* shortcut;  // as Qt's portable text, "" for none
    bool viewOnly;         // the view's own command, which the window logic does not hold
};
inline constexpr MenuItem kMenuItems[] = {
    // Record, the measurements' command, first and apart from the file's own commands.
    {"mFile", "acRecord", "Re&cord", "Ctrl+R", true},
    {"mFile", "-", "", "", true},
    {"mFile", "mFileReset", "&Reset", "", false},
    {"mFile", "mFileExit", "&Exit", "Ctrl+Q", false},
    // The undo history's, Redo also on Ctrl+Y.
    {"mEdit", "mEditUndo", "&Undo", "Ctrl+Z", true},
    {"mEdit", "mEditRedo", "&Redo", "Ctrl+Shift+Z", true},
    // The windows and their arrangement, then, after a separator, the present zoom and the
    // zoom commands, and after another the moving molecules.
    {"mView", "mViewDiagram", "&Diagram", "Ctrl+D", false},
    {"mView", "mViewMeasurements", "&Measurements", "Ctrl+M", false},
    // Put in the menu by their own windows' forms, not held by the main window's.
    {"mView", "mViewLargeReadouts", "Large &Read-outs", "Ctrl+L", true},
    {"mView", "mViewMoleculeSpeeds", "M&olecule Speeds", "", true},
    // The view's own, below the windows that it places.
    {"mView", "mViewArrangeWindows", "Arrange &Windows", "", true},
    {"mView", "-", "", "", true},
    {"mView", "mViewZoom", "Zoom: 100 %", "", true},
    {"mView", "mViewZoomIn", "&Zoom In", "Ctrl++", true},
    {"mView", "mViewZoomOut", "Zoom O&ut", "Ctrl+-", true},
    {"mView", "mViewActualSize", "&Actual Size", "Ctrl+0", true},
    {"mView", "mViewFitToScreen", "&Fit to Screen", "", true},
    {"mView", "mViewFullScreen", "Fu&ll Screen", "F11", true},
    {"mView", "-", "", "", true},
    {"mView", "mViewMovingMolecules", "Mo&ving Molecules", "Ctrl+Shift+M", true},
    {"mHelp", "mHelpHelp", "&Help", "F1", false},
    {"mHelp", "mHelpKeys", "&Keyboard Shortcuts", "", false},
    {"mHelp", "mHelpAbout", "&About", "", false},
};

// The caption without its access-key mark, as the window logic holds it.
inline QString Unmarked(const char* caption) { return QString::fromUtf8(caption).remove('&'); }

inline const Control* Find(std::string_view name) {
    for (const Control& c : kControls) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

// One data row per control (of the given kind, or of every kind), named after it, holding its
// index in kControls.
inline void AddControlRows(std::string_view kind = {}) {
    QTest::addColumn<int>("control");
    for (int i = 0; i < int(std::size(kControls)); ++i) {
        if (kind.empty() || kind == kControls[i].kind) QTest::newRow(kControls[i].name) << i;
    }
}

inline QStringList CreationOrder() {
    QStringList names;
    for (const Control& c : kControls) names << c.name;
    return names;
}

// The controls that take the keyboard focus, in the tab order; with stopsOnly, just those that
// the Tab key reaches.
inline QStringList TabOrder(bool stopsOnly = false) {
    std::map<int, const char*> byOrder;
    for (const Control& c : kControls) {
        if (c.tab.order >= 0 && (c.tab.stop || !stopsOnly)) byOrder.emplace(c.tab.order, c.name);
    }
    QStringList names;
    for (const auto& [order, name] : byOrder) names << name;
    return names;
}

// The five sliders' ranges, positions and steps, one named row each.
inline void AddSliderRows() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("lineSize");
    QTest::addColumn<int>("pageSize");

    QTest::newRow("tbVolume") << 100 << 800 << 224 << 10 << 50;
    QTest::newRow("tbPressure") << 28 << 224 << 100 << 1 << 10;
    QTest::newRow("tbTemperature") << -197 << 702 << 0 << 1 << 10;
    QTest::newRow("tbGas1") << 45 << 200 << 90 << 1 << 10;
    QTest::newRow("tbGas2") << 0 << 157 << 10 << 1 << 10;
}

}  // namespace designed
