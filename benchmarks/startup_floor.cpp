// The floor of the start-up: a bare QMainWindow with the main window's size, menu bar and
// number and kinds of standard widgets, showing the same captions in the same fonts and doing
// nothing else.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "first_paint.h"

namespace {

// Selects the Qt class that Make creates for a row of kWidgets; the kind also decides whether the
// row's text is used and which font the widget gets.
enum class Kind { Label, Edit, Memo, Radio, Slider, List, Button };

// One row of the table. It is a plain aggregate of numbers and a literal's pointer, so the whole
// table can be constexpr.
struct Widget {
    Kind kind;
    // Pixels relative to the central widget, which begins below the menu bar, so a top of 0 is not
    // the top of the window.
    int left, top, width, height;
    // UTF-8, as Make decodes it. Sliders and the list leave it empty because Make never passes it
    // to them.
    const char* text;
};

// The main window's widgets, with the texts they show after start-up.
constexpr Widget kWidgets[] = {
    {Kind::Label, 832, 24, 50, 20, "Volume"},        {Kind::Label, 832, 72, 54, 20, "Pressure"},
    {Kind::Label, 832, 120, 84, 20, "Temperature"},  {Kind::Label, 832, 168, 60, 20, "Total gas"},
    {Kind::Label, 1000, 24, 7, 20, "L"},             {Kind::Label, 1000, 72, 22, 20, "kPa"},
    {Kind::Label, 1000, 120, 9, 20, "K"},            {Kind::Label, 1000, 168, 26, 20, "mol"},
    {Kind::Label, 1112, 72, 26, 20, "atm"},          {Kind::Label, 1112, 120, 15, 20, "\u00b0C"},
    {Kind::Label, 832, 240, 79, 20, "Gas 1 (blue)"}, {Kind::Label, 1000, 240, 26, 20, "mol"},
    {Kind::Label, 1112, 240, 22, 20, "kPa"},         {Kind::Label, 832, 288, 88, 20, "Gas 2 (green)"},
    {Kind::Label, 1000, 288, 26, 20, "mol"},         {Kind::Label, 1112, 288, 22, 20, "kPa"},
    {Kind::Label, 704, 288, 8, 20, "T"},             {Kind::Label, 744, 288, 8, 20, "P"},
    {Kind::Label, 665, 255, 23, 15, "-250"},         {Kind::Label, 664, 20, 24, 15, "1000"},
    {Kind::Label, 682, 214, 6, 15, "0"},             {Kind::Label, 768, 255, 6, 15, "0"},
    {Kind::Label, 768, 20, 6, 15, "5"},              {Kind::Label, 991, 496, 147, 20, "Value to be calculated"},
    {Kind::Label, 768, 214, 6, 15, "1"},             {Kind::Label, 10, 501, 71, 20, "Volume (L)"},
    {Kind::Label, 10, 545, 94, 20, "Pressure (atm)"},
    {Kind::Label, 10, 587, 113, 20, "Temperature (\u00b0C)"},
    {Kind::Label, 484, 501, 76, 20, "Gas 1 (mol)"},  {Kind::Label, 484, 550, 76, 20, "Gas 2 (mol)"},
    {Kind::Edit, 928, 20, 64, 28, "22.4"},           {Kind::Edit, 928, 68, 64, 28, "101.33"},
    {Kind::Edit, 1040, 68, 64, 28, "1"},             {Kind::Edit, 928, 116, 64, 28, "273.15"},
    {Kind::Edit, 1040, 116, 64, 28, "0"},            {Kind::Edit, 928, 164, 64, 28, "1"},
    {Kind::Edit, 928, 236, 64, 28, "0.9"},           {Kind::Edit, 928, 284, 64, 28, "0.1"},
    {Kind::Edit, 1040, 236, 64, 28, "91.19"},        {Kind::Edit, 1040, 284, 64, 28, "10.13"},
    {Kind::Radio, 10, 376, 106, 24, " Boyle\u2019s law"},
    {Kind::Radio, 183, 376, 137, 24, "Amontons\u2019s law"},
    {Kind::Radio, 387, 376, 114, 24, "Charles\u2019s law"},
    {Kind::Radio, 568, 376, 132, 24, "Avogadro\u2019s law"},
    {Kind::Radio, 767, 376, 114, 24, "Ideal gas law"},
    {Kind::Slider, 136, 496, 280, 31, ""},           {Kind::Slider, 136, 540, 280, 31, ""},
    {Kind::Slider, 136, 582, 280, 31, ""},           {Kind::Slider, 576, 496, 280, 31, ""},
    {Kind::Slider, 576, 540, 280, 28, ""},
    {Kind::Memo, 10, 416, 1128, 48,
     "Ideal gas law: A relation between the pressure, volume, temperature, and number of "
     "moles of an ideal gas, obtained by combining Boyle\u2019s, Amontons\u2019s, "
     "Charles\u2019s and Avogadro\u2019s laws."},
    {Kind::Memo, 10, 632, 1128, 48,
     "In the \"Value to be calculated\" combobox, choose the gas property you want to "
     "determine. Use the track bars to assign values to the other gas properties. When done, "
     "push the \"Calculate\" button to do the calculation."},
    {Kind::List, 1029, 535, 109, 28, ""},            {Kind::Button, 1044, 704, 94, 31, "Calculate"},
};

// Builds one row's widget as a child of parent, which owns and deletes it, so callers may ignore
// the returned pointer. Each Kind needs a case in the switch: without one, widget stays null and
// the setGeometry call dereferences it.
QWidget* Make(const Widget& w, QWidget* parent) {
    const QString text = QString::fromUtf8(w.text);
    QWidget* widget = nullptr;
    switch (w.kind) {
    case Kind::Label: widget = new QLabel(text, parent); break;
    case Kind::Edit: widget = new QLineEdit(text, parent); break;
    case Kind::Memo: widget = new QPlainTextEdit(text, parent); break;
    case Kind::Radio: widget = new QRadioButton(text, parent); break;
    case Kind::Slider: widget = new QSlider(Qt::Horizontal, parent); break;
    case Kind::Button: widget = new QPushButton(text, parent); break;
    case Kind::List: {
        auto* list = new QComboBox(parent);
        // Adding items to an empty combo box selects the first, so the closed list shows "Volume"
        // without a further call.
        list->addItems({"Volume", "Pressure", "Temperature", "Gas quantity"});
        widget = list;
        break;
    }
    }
    widget->setGeometry(w.left, w.top, w.width, w.height);
    // The designed fonts: 15-pixel characters, 12 for the gauges' scale marks, bold laws.
    if (w.kind != Kind::Slider) {
        QFont font = widget->font();
        // The height tells the two sorts of label apart: the scale mark "-250" is 15 high and gets
        // 12-pixel characters, while "kPa" is 20 high and gets 15. A caption label given a height
        // of 15 would shrink too.
        font.setPixelSize(w.kind == Kind::Label && w.height == 15 ? 12 : 15);
        font.setBold(w.kind == Kind::Radio);
        widget->setFont(font);
    }
    return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
    // QApplication keeps a reference to this count, so it must outlive toolkit. At 1 it shows Qt
    // the program name alone, and command-line options have no effect on the run.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication toolkit(toolkitArgc, argv);
    QMainWindow window;
    window.menuBar()->setFixedHeight(25);
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Reset"));
    file->addAction(QStringLiteral("Exit"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    auto* client = new QWidget(&window);
    // The window takes ownership of client and sizes it to the space the menu bar leaves: with a
    // bar of 25, about 745 of the 770 pixels of height.
    window.setCentralWidget(client);
    // Children made before show() appear together with the window; ones added later would each
    // need a show() of their own.
    for (const Widget& w : kWidgets) Make(w, client);
    window.resize(1150, 770);
    // Installed before show() so that the first paint cannot slip past the filter. The window is
    // its parent and deletes it.
    new QuitAtFirstPaint(&window);
    window.show();
    // Returns the 0 that the filter passes to exit() after the first paint.
    return QApplication::exec();
}
