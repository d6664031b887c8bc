// The help window, the About notice, and the menu commands that toggle them or end the run.
#include <QTest>

#include <memory>

#include "gases.h"
#include "help.h"

using namespace kinetra;

namespace {

// Both windows created as the program creates them: the main window first, then help.
struct Program {
    // Held by pointer so that a test can destroy the application while Program is still in scope,
    // as referencesClearedAtEnd does. The initializer runs before the constructor's body, so app
    // is ready for CreateForm.
    std::unique_ptr<Application> app = std::make_unique<Application>();
    Program() {
        // The order matters: the first window created becomes the main one, and closing that one
        // ends the program. With the two calls swapped, closing help would terminate it.
        app->CreateForm(fGases);
        app->CreateForm(fHelp);
    }
};

// Lines are counted from 0. at() throws for an index past the end, so a text that is too short
// fails the test instead of reading outside the vector.
QString Line(const TfHelp& h, int i) { return QString::fromStdString(h.memoHelp.Lines.at(i)); }

}  // namespace

// Each run of a test creates a new Program, which sets fGases and fHelp. When it goes out of scope
// the application clears both again, so the globals carry nothing into the next test.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void creation();
    void helpWindowLayout();
    void helpText_data();
    void helpText();
    void helpTextLines();
    void helpToggles();
    void helpNotInFrontComesForward_data();
    void helpNotInFrontComesForward();
    void aboutToggles();
    void aboutText();
    void exitEndsWhateverShows_data();
    void exitEndsWhateverShows();
    void referencesClearedAtEnd();
};

void HelpTest::creation() {
    Program p;
    QVERIFY(fGases && fHelp);
    QCOMPARE(p.app->MainForm(), static_cast<Form*>(fGases));
    QVERIFY(!fHelp->Visible);
    QVERIFY(!fGases->Visible);  // shown only when the event loop starts
}

void HelpTest::helpWindowLayout() {
    Program p;
    const TfHelp& h = *fHelp;
    QCOMPARE(h.Name, std::string("fHelp"));
    QCOMPARE(h.Caption, std::string("The Ideal Gas Laws"));
    QCOMPARE(h.Left, 414);
    QCOMPARE(h.Top, 189);
    QCOMPARE(h.ClientWidth, 1042);
    QCOMPARE(h.ClientHeight, 589);
    QCOMPARE(h.Controls().size(), std::size_t(2));
    QCOMPARE(h.Controls()[0], static_cast<const Control*>(&h.memoHelp));
    QCOMPARE(h.Controls()[1], static_cast<const Control*>(&h.btClose));

    const Memo& m = h.memoHelp;
    QCOMPARE(m.Name, std::string("memoHelp"));
    QCOMPARE((QList<int>{m.Left, m.Top, m.Width, m.Height}), (QList<int>{14, 10, 1014, 510}));
    QVERIFY(m.ReadOnly);
    QVERIFY(m.TabStop);  // its keys scroll the text
    QCOMPARE(m.TabOrder, 0);
    QCOMPARE(m.FontHeight, -15);
    QCOMPARE(m.Scroll, Memo::ScrollBars::AutoVertical);
    QVERIFY(m.WordWrap);

    const Button& b = h.btClose;
    QCOMPARE(b.Name, std::string("btClose"));
    QCOMPARE((QList<int>{b.Left, b.Top, b.Width, b.Height}), (QList<int>{934, 544, 94, 31}));
    QCOMPARE(b.Caption, std::string("Close"));
    QCOMPARE(b.FontHeight, 0);
    QCOMPARE(b.TabOrder, 1);
    QVERIFY(b.TabStop);  // the one control of the help window that Tab reaches
}

void HelpTest::helpText_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("introduction names the program") << 0 << "Kinetra";
    // No-break spaces (U+00A0) keep a formula whole and each number with its unit.
    QTest::newRow("the ideal gas formula") << 1 << "\"P·V\u00a0=\u00a0n·R·T\"";
    QTest::newRow("the gas constant with superscript exponents")
        << 1 << "\"8.314\u00a0kPa·L·mol⁻¹·K⁻¹\"";
    QTest::newRow("the Calculate button") << 1 << "\"Calculate\"";
    QTest::newRow("standard conditions")
        << 2 << "\"T\u00a0=\u00a0273.15\u00a0K and P\u00a0=\u00a0101.325\u00a0kPa, 22.4\u00a0L contain "
                "1\u00a0mol of gas\"";
    QTest::newRow("the Reset command") << 2 << "\"Reset\"";
    QTest::newRow("the File menu") << 2 << "\"File\"";
    QTest::newRow("red label") << 2 << "red";
    QTest::newRow("red bar of the gauges") << 3 << "red bar";
    QTest::newRow("error icon of the molecule box") << 3 << "error icon";
    QTest::newRow("the textbook") << 4 << "chemistry";
    QTest::newRow("the molar masses of the moving molecules") << 5 << "28 g/mol for gas 1";
}

void HelpTest::helpText() {
    QFETCH(int, line);
    QFETCH(QString, phrase);
    Program p;
    // The search is case-sensitive. On failure the whole line is printed, since the phrase alone
    // would not show what the text says instead.
    QVERIFY2(Line(*fHelp, line).contains(phrase), qPrintable(Line(*fHelp, line)));
}

// Six paragraphs of one line each, which the memo wraps, and a final empty line.
void HelpTest::helpTextLines() {
    Program p;
    const auto& lines = fHelp->memoHelp.Lines;
    QCOMPARE(lines.size(), std::size_t(7));
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!Line(*fHelp, i).isEmpty());
        QVERIFY(!Line(*fHelp, i).contains('\r') && !Line(*fHelp, i).contains('\n'));
    }
    QCOMPARE(lines.back(), std::string());
    // The exponents are superscripts, the minus U+207B, not a dash and a digit.
    QVERIFY(Line(*fHelp, 1).contains(QString::fromUtf8("mol\u207b\u00b9")));
}

void HelpTest::helpToggles() {
    Program p;
    TfHelp& h = *fHelp;
    // Goes through the menu item, which proves that it is wired to the handler. The later steps
    // call the handler directly, and both ways must drive the same toggle.
    fGases->mHelpHelp.Click();
    QVERIFY(h.Visible);
    QCOMPARE(h.ShowCount, 1u);
    fGases->mHelpHelpClick();
    QVERIFY(!h.Visible);
    QVERIFY(!p.app->Terminated());

    // Shown again, then closed by its own button; the window is kept, not destroyed.
    fGases->mHelpHelpClick();
    QVERIFY(h.Visible);
    h.btClose.Click();
    QVERIFY(!h.Visible);
    // The reference still points to the same object, so the next Help command can show it again
    // without creating a window.
    QCOMPARE(fHelp, &h);
    h.btCloseClick();  // closing the hidden window keeps it hidden
    QVERIFY(!h.Visible);
    fGases->mHelpHelpClick();
    QVERIFY(h.Visible);
    // Only showing counts: the commands that found the window hidden ran Show three times, while
    // the hiding command and the Close button added nothing.
    QCOMPARE(h.ShowCount, 3u);
    QVERIFY(!p.app->Terminated());
}

void HelpTest::helpNotInFrontComesForward_data() {
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("inFront");
    QTest::addColumn<bool>("visibleAfter");
    QTest::addColumn<unsigned>("shows");  // Show calls that Help › Help made
    // Hiding is right only for a window that the user can see in front. If the command looked at
    // Visible alone, choosing Help while the window is covered would make it vanish instead of
    // appear.
    QTest::newRow("shown in front: hidden") << true << true << false << 0u;
    QTest::newRow("shown, covered or minimised: brought forward") << true << false << true << 1u;
    QTest::newRow("hidden: shown") << false << false << true << 1u;
}

void HelpTest::helpNotInFrontComesForward() {
    QFETCH(bool, visible);
    QFETCH(bool, inFront);
    QFETCH(bool, visibleAfter);
    QFETCH(unsigned, shows);
    Program p;
    TfHelp& h = *fHelp;
    // The fields are set directly, not through Show, so ShowCount is still 0 when the command runs
    // and then counts that command's calls alone.
    h.Visible = visible;
    h.InFront = inFront;
    fGases->mHelpHelp.Click();
    QCOMPARE(h.Visible, visibleAfter);
    QCOMPARE(h.ShowCount, shows);
}

void HelpTest::aboutToggles() {
    Program p;
    PopupNotifier& n = fGases->popAbout;
    fGases->mHelpAbout.Click();
    QVERIFY(n.Visible);
    QCOMPARE(n.ShowCount, 1u);
    fGases->mHelpAboutClick();
    QVERIFY(!n.Visible);
    QCOMPARE(n.ShowCount, 1u);

    // Clicked away by the user, then shown again by the next Help › About.
    fGases->mHelpAboutClick();
    // A click on the notice hides it without the menu command. The toggle must go by the notice's
    // current state and not by a memory of its own, or the next command would hide what is already
    // hidden.
    n.Click();
    QVERIFY(!n.Visible);
    fGases->mHelpAboutClick();
    QVERIFY(n.Visible);
    QCOMPARE(n.ShowCount, 3u);
    QCOMPARE(n.Title, std::string("The Ideal Gas Law"));
    QVERIFY(!fHelp->Visible);
}

void HelpTest::aboutText() {
    Program p;
    PopupNotifier& n = fGases->popAbout;
    QCOMPARE(n.Text, std::string("Text"));
    fGases->mHelpAboutClick();
    const std::string sentence =
        "Chemistry: Determination of gas properties based on the Ideal Gas Law.\r\r";
    // substr stops at the end of a shorter string, so a text that is too short fails this
    // comparison. That failure leaves the test before the next substr, which would throw if its
    // start lay past the end.
    QCOMPARE(n.Text.substr(0, sentence.size()), sentence);
    const QString version = QString::fromStdString(n.Text.substr(sentence.size()));
    QVERIFY(version.contains("1.0"));
    QVERIFY(version.contains("March 2018"));
    QVERIFY(!version.contains('\r') && !version.contains('\n'));

    // The same text every time it is shown.
    const std::string first = n.Text;
    // This call hides the notice. The text is then overwritten, and the following call, which
    // shows it again, has to write it anew.
    fGases->mHelpAboutClick();
    n.Text = "Text";
    fGases->mHelpAboutClick();
    QCOMPARE(n.Text, first);
}

void HelpTest::exitEndsWhateverShows_data() {
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("about");
    QTest::addColumn<bool>("titleBar");  // closed by its title bar instead of File › Exit

    QTest::newRow("nothing else showing") << false << false << false;
    QTest::newRow("help window showing") << true << false << false;
    QTest::newRow("About notice showing") << false << true << false;
    QTest::newRow("both showing") << true << true << false;
    QTest::newRow("title bar, both showing") << true << true << true;
}

void HelpTest::exitEndsWhateverShows() {
    QFETCH(bool, help);
    QFETCH(bool, about);
    QFETCH(bool, titleBar);

    Program p;
    // No event loop runs in the test, so the main window has to be shown by hand.
    fGases->Show();
    // The commands are toggles. Both targets start hidden, so one call shows them; a second call
    // would undo it.
    if (help) fGases->mHelpHelpClick();
    if (about) fGases->mHelpAboutClick();
    QVERIFY(!p.app->Terminated());

    if (titleBar) {
        fGases->Close();
    } else {
        fGases->mFileExit.Click();
    }
    QVERIFY(p.app->Terminated());
    QVERIFY(fGases->Visible);  // not hidden first: it goes with the application
    // Ending the program leaves the other windows as they were, so each must still match its row's
    // flag, whether it was showing or not.
    QCOMPARE(fHelp->Visible, help);
    QCOMPARE(fGases->popAbout.Visible, about);
}

void HelpTest::referencesClearedAtEnd() {
    Program p;
    // Destroys the application and, with it, both windows, while p itself lives on with an empty
    // pointer. Clearing the globals matters because they would otherwise point to destroyed
    // windows.
    p.app.reset();
    QCOMPARE(fGases, nullptr);
    QCOMPARE(fHelp, nullptr);
}

QTEST_APPLESS_MAIN(HelpTest)
#include "help_test.moc"
