// The help window's layout and text.
#include "help.h"

#include "text_mark.h"

namespace kinetra {

// Builds the help window out of a constant table of paragraphs, then shows and hides that same
// window on request. The constructor registers the controls, fills the memo once and wires the
// button, so a later showing needs no rebuilding. Application::CreateForm assigns this pointer
// after the constructor has returned and before DoCreate, so constructor code must not reach the
// window through it. Closing leaves the pointer set; destroying the window clears it, so code that
// runs at shutdown can test it for null.
TfHelp* fHelp = nullptr;

namespace {

// Six paragraphs, one line each (the memo wraps them), and a final empty line.
constexpr const char* kHelpLines[] = {
    KT_TEXT("Kinetra", "Kinetra is a chemistry application about the ideal gas laws. It "
                       "calculates the value of the gas properties (volume, pressure, "
                       "temperature and quantity) and shows graphically how varying one of them "
                       "affects the others."),

    KT_TEXT("Kinetra", "The first four options of the radio buttons each concern the "
                       "proportionality between two gas properties, while the other two "
                       "properties are held constant. Move the slider of one of the two variable "
                       "properties: the new value of the other one is calculated and the drawing "
                       "changes accordingly. The fifth option concerns the combined formula of "
                       "the ideal gas law, \"P\u00b7V\u00a0=\u00a0n\u00b7R\u00b7T\", where R is "
                       "the universal gas constant, "
                       "\"8.314\u00a0kPa\u00b7L\u00b7mol\u207b\u00b9\u00b7K\u207b\u00b9\". In "
                       "this mode, "
                       "choose in the drop-down list the property to calculate, set the other "
                       "three properties "
                       "with the sliders and push the \"Calculate\" button to do the calculation."),

    // No-break spaces keep each number with its unit and the conditions whole; a literal
    // ends after a no-break space before a digit, which lupdate would read into the escape.
    KT_TEXT("Kinetra", "The limits of the sliders are chosen so that, starting from standard "
                       "conditions (\"T\u00a0=\u00a0" "273.15\u00a0K and P\u00a0=\u00a0"
                       "101.325\u00a0kPa, 22.4\u00a0L contain 1\u00a0mol of gas\"), the limits of the slider of one of two proportional properties "
                       "correspond to the limits of the slider of the other one. So that this "
                       "holds for all four basic laws, the limits of the temperature slider "
                       "change when you pass from one law to another. The \"Reset\" command in "
                       "the \"File\" menu returns the gas to standard conditions. Away from "
                       "standard conditions, the value of a property may fall outside the limits "
                       "of its slider: the label of the slider then turns red, meaning that the "
                       "position of the slider no longer matches the value. This affects neither "
                       "the other sliders, nor the calculation, nor the drawing; but clicking a "
                       "slider with a red label makes the value of its property jump to the "
                       "minimum or maximum of the slider."),

    KT_TEXT("Kinetra", "The drawing has limits too. When the temperature or the pressure goes "
                       "below the minimum or above the maximum of the thermometer or the "
                       "barometer, a red bar is shown. When the volume becomes too large for the "
                       "molecules to fit in the area set aside on the window, or the number of "
                       "molecules exceeds a fixed maximum, an error icon is shown. In all these "
                       "cases only the drawing is affected: the calculations go on normally and "
                       "the values shown are the correct ones."),

    KT_TEXT("Kinetra", "Kinetra includes no help text about ideal gases as such. Resting the "
                       "mouse pointer on a radio button shows the formula of its law, and a "
                       "brief description of the law is shown in the box below the radio "
                       "buttons. For details, see a chemistry book, for example a general "
                       "chemistry textbook: its broad coverage, its many exercises and its "
                       "examples of chemistry in everyday life make it a good companion."),

    KT_TEXT("Kinetra", "View \u203a Moving Molecules sets the molecules moving: each circle "
                       "flies in a straight line and bounces off the walls of the box, which is "
                       "then outlined. Their speeds follow the temperature as the "
                       "Maxwell\u2013" "Boltzmann distribution says, for a molar mass of 28 g/mol "
                       "for gas 1 (blue, as nitrogen) and 44 g/mol for gas 2 (green, as carbon "
                       "dioxide): the heavier green molecules are slower. The thin bar beside the "
                       "barometer shows the push of the molecules on the walls, averaged over the "
                       "last two seconds; it follows the pressure in every law. View \u203a "
                       "Molecule Speeds shows their speeds as a chart. The motion changes no "
                       "value: the calculations and the read-outs are the same with it or "
                       "without it."),

    "",
};

}  // namespace

// The size and the control boxes in help.h belong together: the memo ends at 14 + 1014 = 1028 and
// the button at 934 + 94 = 1028, which leaves 14 of the 1042 client width as the right margin. The
// button's bottom, 544 + 31 = 575, leaves the same 14 under it. A change to one size needs the
// others adjusted.
TfHelp::TfHelp(Application& app)
    : Form(app, "fHelp", KT_TEXT("Kinetra", "The Ideal Gas Laws"), 414, 189, 1042, 589) {
    // The order of these two calls is the creation and stacking order that Controls() reports. The
    // form stores plain pointers, which stay valid because both controls are members of this
    // window.
    AddControl(memoHelp);
    AddControl(btClose);
    memoHelp.ReadOnly = true;
    memoHelp.TabStop = true;  // its keys scroll the long text
    // First in the tab order, ahead of the button's 1, so the keyboard reaches the text before
    // Close.
    memoHelp.TabOrder = 0;
    memoHelp.FontHeight = -15;
    // Vertical scrolling is enough, as long paragraphs wrap to the memo's width.
    memoHelp.Scroll = Memo::ScrollBars::AutoVertical;
    // Each table entry becomes one memo line, so a paragraph must stay a single entry however many
    // literals it is joined from; the last, empty entry gives the blank line at the end.
    for (const char* line : kHelpLines) memoHelp.Lines.emplace_back(line);
    btClose.TabOrder = 1;
    btClose.TabStop = true;
    // Capturing this is sound because the button is a member and goes with the window, and a Form
    // can be neither copied nor assigned, so the address stays right.
    btClose.OnClick = [this] { btCloseClick(); };
}

TfHelp::~TfHelp() {
    // CreateForm may have been used again on the same pointer, which then names a newer window;
    // the test keeps the older one's destruction from clearing it.
    if (fHelp == this) fHelp = nullptr;
}

// Close hides a window other than the main one but terminates the application for the main one, so
// this relies on another window having been created first.
void TfHelp::btCloseClick() { Close(); }

void TfHelp::ShowKeys() {
    // Counted before Show, so the request is already on record when the window comes up. A counter
    // rather than a flag lets a second request be noticed even while the window is still open.
    ++KeysAsked;
    Show();
}

}  // namespace kinetra
