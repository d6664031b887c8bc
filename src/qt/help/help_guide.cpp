// The page "Using Kinetra", written for the teacher who prepares a lesson with it; each
// paragraph is one text to translate.
#include "help_guide.h"

#include <QCoreApplication>

#include "translation.h"

namespace kinetra {

namespace {

// The guide page is held as a table of these parts and turned into rich text by GuideHtml, which
// walks the table from top to bottom. A part keeps only pointers to untranslated source texts, so
// the table can be a compile-time constant; translation waits until the page is built.
struct Part {
    // Must not be null in any row, for GuideHtml translates it without the check that it makes for
    // paragraphs.
    const char* heading;
    // Three is the most that a part can hold, and "The diagram" uses them all; a fourth text in a
    // row does not compile until this size is raised. Trailing entries left out of a row would be
    // null as well.
    const char* paragraphs[3];  // unused ones null
};

// The order here is the order on the page. QT_TRANSLATE_NOOP leaves the literal as it is and only
// marks it for the translation tools; the adjacent literals of a paragraph join into one string,
// and that whole string is the key of its translation. Changing even a comma therefore loses the
// existing translations of the paragraph until they are updated. The keys and menu names are
// written out by hand, unlike the key list, which reads them from the menus, so a changed shortcut
// has to be changed here too.
constexpr Part kParts[] = {
    {QT_TRANSLATE_NOOP("Kinetra", "Recording measurements"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "File \u203a Record (Ctrl+R, from any window) writes the present read-outs into a "
          "new row of the measurements, and a short note below the read-outs tells the row\u2019s "
          "number. View \u203a Measurements (Ctrl+M) shows the table: each row holds the law, "
          "the volume, the pressure, the temperature, the amounts of gas, and what its law "
          "keeps constant with its value, such as P\u00b7V under Boyle\u2019s law, so that the "
          "class can see it stay the same from row to row. While a value still awaits "
          "Calculate (it is shown in grey), nothing is recorded and a note says why."),
      QT_TRANSLATE_NOOP(
          "Kinetra",
          "Copy (Ctrl+C) puts the selected rows, or every row when none is selected, on the "
          "clipboard, ready to paste into a spreadsheet. Save as CSV\u2026 writes the table to "
          "a file: with commas and decimal points, or, where numbers are written with a "
          "decimal comma, with semicolons and decimal commas, as a spreadsheet in that "
          "language expects. Delete (the Del key) removes the selected rows and Clear all "
          "removes every row; both ask first when rows that were never saved would be lost, "
          "and so does File \u203a Exit."),
      nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "The diagram"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "View \u203a Diagram (Ctrl+D) draws the chosen law\u2019s curve at the present state: "
          "for Boyle\u2019s law, the pressure against the volume at the present amount and "
          "temperature. The present state is the large dot; when a value lies beyond its "
          "slider, the dot stands in red at the edge. The recorded measurements of the same "
          "law are drawn as points, so that the class sees them lie on the curve."),
      QT_TRANSLATE_NOOP(
          "Kinetra",
          "The Form list chooses how the law is drawn. Besides the curve itself, the laws "
          "have straight-line forms: Boyle\u2019s law as the pressure against 1/V, "
          "Amontons\u2019s and Charles\u2019s laws against the temperature in kelvin or in "
          "degrees Celsius, with the line drawn on down to absolute zero, and the ideal gas "
          "law as P\u00b7V against n\u00b7T, whose slope is the gas constant R. Through the "
          "points recorded at the same held values the diagram draws the best straight line "
          "(least squares), and its legend says what the line gives: P\u00b7V, P/T or V/T "
          "with the temperature at which the pressure or the volume would reach zero, V/n, "
          "or R. Points recorded at other held values get a colour and a line of their own."),
      QT_TRANSLATE_NOOP(
          "Kinetra",
          "Copy (Ctrl+C) puts the diagram on the clipboard as a picture, and Save "
          "Picture\u2026 saves it as a PNG or SVG file, for a worksheet or a presentation. "
          "Picture width sets the picture\u2019s width in pixels; \u201c" "as the window\u201d takes "
          "the size the diagram has on the screen.")}},
    {QT_TRANSLATE_NOOP("Kinetra", "Undo and Redo"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "Edit \u203a Undo (Ctrl+Z, in the main window) takes back the last change of the "
          "main window (a slider moved, a law or the value to be calculated chosen, "
          "Calculate, File \u203a Reset) exactly as it was, the picture of the molecules "
          "included, step by step back to the start of the lesson or at least the last "
          "1,000 changes; Edit \u203a Redo (Ctrl+Shift+Z or Ctrl+Y) makes it again. A "
          "pupil\u2019s slip no longer calls for File \u203a Reset. The recorded rows have "
          "their own history: in the measurements window the same keys undo and redo Record, "
          "Delete and Clear all, so that an undo in the main window never takes a row away."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "Large read-outs for the back row"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "View \u203a Large Read-outs (Ctrl+L) opens a window with the volume, the pressure, "
          "the temperature and the total amount of gas in digits as large as the window "
          "allows, for the back row of the class. It follows every change and marks the values "
          "as the main window does: slanted and grey while they await Calculate, framed in red "
          "when a slider stands at its end short of the value."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "Arranging the windows"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "View \u203a Arrange Windows places the main window and the open windows side by "
          "side or one above the other on the screen, none covering another, at the largest "
          "zoom that leaves each of them room; the windows are placed so at their first "
          "showing too. Once you move, size or zoom a window yourself, your choice stays "
          "until Arrange Windows is chosen again."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "Zoom and full screen"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "The View menu shows the present zoom. Zoom In (Ctrl++), Zoom Out (Ctrl+-), Actual "
          "Size (Ctrl+0) and Ctrl with the mouse wheel make all windows larger or smaller "
          "together; Fit to Screen chooses the largest zoom at which the main window fits on "
          "the screen. Full Screen (F11) fills the screen with the main window, which suits a "
          "projector; F11 or Esc leaves it. Zoomed larger than the screen, the main window "
          "scrolls, so that every read-out and Calculate stay within reach."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "Moving molecules and their speeds"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "View \u203a Moving Molecules (Ctrl+Shift+M) sets the circles of the box flying, "
          "faster when it is hotter, and View \u203a Molecule Speeds shows how many molecules "
          "of each gas have which speed, as bars under the Maxwell\u2013" "Boltzmann curves "
          "at the present temperature. The introduction tells more; the motion changes none "
          "of the values."),
      nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("Kinetra", "Keys"),
     {QT_TRANSLATE_NOOP(
          "Kinetra",
          "Everything can be done from the keyboard. The page Keyboard Shortcuts, which Help "
          "\u203a Keyboard Shortcuts opens, lists every key of every window."),
      nullptr, nullptr}},
};

// Looks the text up at run time by context and source text, so kTextContext has to name the same
// context as the marks in the table. Without a translation Qt hands back the source text itself,
// read as UTF-8, which the arrows, quotes and dots in the literals depend on.
QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

}  // namespace

// Translates afresh on each call, in the language installed at that moment. The help window calls
// it once, in its constructor, so the translators must be in place before that window is built;
// its page does not follow a later change.
QString GuideHtml() {
    QString html;
    // With the table as it stands, the eight parts give eight headings and eleven paragraphs; the
    // other thirteen of the 24 paragraph places are null.
    for (const Part& part : kParts) {
        // Escaped after translation and before the tags go round it, so that an ampersand or angle
        // bracket in any language shows as a character while the tags still work.
        html += QLatin1String("<h3>") + Text(part.heading).toHtmlEscaped() +
                QLatin1String("</h3>");
        for (const char* paragraph : part.paragraphs) {
            // Without this an unused place would add an empty paragraph, since translating null
            // gives an empty string. "Undo and Redo", for example, has one text and two nulls, and
            // so yields a single paragraph.
            if (!paragraph) continue;
            // A translation cannot bring markup of its own, such as bold or a link: its tags would
            // appear as plain text.
            html += QLatin1String("<p>") + Text(paragraph).toHtmlEscaped() +
                    QLatin1String("</p>");
        }
    }
    // A fragment without html or body tags, which is enough for the text browser's setHtml.
    return html;
}

}  // namespace kinetra
