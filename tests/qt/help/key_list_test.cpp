// The list of keys against the keys the windows really have: every key of every window's
// actions and shortcuts is in the help's list and on the manual page, and the manual page
// lists no other; Help › Keyboard Shortcuts turns the help window to the list.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QShortcut>
#include <QTabBar>
#include <QTextBrowser>

#include <map>
#include <set>

#include "about_notice.h"
#include "help_window.h"
#include "key_list.h"
#include "view_test.h"

namespace {

using KeySet = std::set<QString>;

// The keys of the manual page's KEYS section: the tags of its paragraphs, a subsection's at a
// time, keyed by the subsection's title.
std::map<QString, KeySet> ManPageKeys() {
    QFile page(QStringLiteral(KINETRA_MAN_PAGE));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    std::map<QString, KeySet> keys;
    QString section, subsection;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String(".SH "))) section = line.mid(4).trimmed();
        if (section != QLatin1String("KEYS")) continue;
        if (line.startsWith(QLatin1String(".SS "))) subsection = line.mid(4).trimmed();
        if (line != QLatin1String(".TP") || i + 1 == lines.size()) continue;
        // ".B Ctrl++, Ctrl+=" with "\-" for a minus sign.
        QString tag = lines[i + 1];
        tag.remove(QRegularExpression(QStringLiteral("^\\.B\\s+")));
        tag.replace(QLatin1String("\\-"), QLatin1String("-"));
        for (const QString& key : tag.split(QLatin1String(", "))) keys[subsection].insert(key);
    }
    return keys;
}

KeySet Keys(const std::vector<kinetra::KeyRow>& rows) {
    KeySet keys;
    for (const kinetra::KeyRow& row : rows) keys.insert(row.keys.begin(), row.keys.end());
    return keys;
}

QString Listed(const KeySet& keys) {
    return QStringList(keys.begin(), keys.end()).join(QLatin1String(", "));
}

KeySet Without(const KeySet& keys, const KeySet& taken) {
    KeySet left;
    for (const QString& k : keys) {
        if (!taken.count(k)) left.insert(k);
    }
    return left;
}

}  // namespace

class KeyListTest : public ViewTest {
    Q_OBJECT

public:
    KeyListTest() : ViewTest(Start::Shown) {}

private slots:
    void everyWindowsKeysAreListed();
    void manPageListsTheSameKeys();
    void keyboardShortcutsTurnsToTheKeys();
    void tabsReachedByKeyboard();
    void readOutCopiedByKeys();
    void escapeClosesEveryWindowButTheMain();

private:
    QMenuBar* menus() const { return static_cast<QMainWindow*>(f->mainWindow())->menuBar(); }
    kinetra::HelpWindowView& help() const { return f->view->HelpWindow(); }
    QTabBar* tabs() const { return help().findChild<QTabBar*>(QStringLiteral("tbHelpPages")); }
    QWidget* keysPage() const { return help().PageWidget(kinetra::HelpWindowView::kKeys); }
    void trigger(const char* name) const {
        f->mainWindow()->findChild<QAction*>(QString::fromLatin1(name))->trigger();
    }
};

// Every window of the program open, each window's keys: its own and its children's actions
// and shortcuts, the menus' keys that it shares included. Each is in the menus' rows, the
// rows for every window, or the rows for that window.
void KeyListTest::everyWindowsKeysAreListed() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        for (kinetra::MenuItem* entry : g.mView.Items) entry->Click();
        kinetra::fHelp->Show();
        g.mHelpAbout.Click();
    });
    const std::vector<kinetra::KeyRow> rows = kinetra::AllKeyRows(*menus(), &help());
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->objectName().isEmpty()) continue;
        ++windows;
        KeySet has;
        QList<QAction*> actions = window->actions() + window->findChildren<QAction*>();
        for (const QAction* a : actions) {
            for (const QKeySequence& k : a->shortcuts()) has.insert(kinetra::PortableKey(k));
        }
        for (const QShortcut* s : window->findChildren<QShortcut*>()) {
            for (const QKeySequence& k : s->keys()) has.insert(kinetra::PortableKey(k));
        }
        KeySet listed;
        for (const kinetra::KeyRow& row : rows) {
            if (row.window.isEmpty() || row.window == window->objectName()) {
                listed.insert(row.keys.begin(), row.keys.end());
            }
        }
        const KeySet missing = Without(has, listed);
        QVERIFY2(missing.empty(), qPrintable(window->objectName() +
                                             " has keys the help does not list: " +
                                             Listed(missing)));
        // And a menu's key listed for every window works in every window (the notice,
        // which is no window of its own, apart).
        if (window == &f->view->Notice()) continue;
        for (const kinetra::KeyRow& row : rows) {
            if (!row.fromMenu || !row.window.isEmpty()) continue;
            const KeySet lacking = Without(KeySet(row.keys.begin(), row.keys.end()), has);
            QVERIFY2(lacking.empty(), qPrintable(window->objectName() + " lacks " + row.what));
        }
    }
    QVERIFY(windows >= 6);  // main, help, notice, diagram, measurements, speeds

    // The help window shows them all.
    const QString page = static_cast<QTextBrowser*>(keysPage())->toPlainText();
    for (const kinetra::KeyRow& row : rows) {
        QVERIFY2(page.contains(row.shown) && page.contains(row.what), qPrintable(row.what));
    }
    QVERIFY(page.contains(QString::fromUtf8("File \u203a Exit")));
}

// The page lists what the help lists, and its first part exactly the menus' keys.
void KeyListTest::manPageListsTheSameKeys() {
    const std::map<QString, KeySet> page = ManPageKeys();
    QVERIFY2(!page.empty(), "the manual page has no KEYS");
    KeySet onPage;
    for (const auto& [subsection, keys] : page) onPage.insert(keys.begin(), keys.end());
    const KeySet help = Keys(kinetra::AllKeyRows(*menus(), &this->help()));
    QVERIFY2(Without(help, onPage).empty(),
             qPrintable("not on the manual page: " + Listed(Without(help, onPage))));
    QVERIFY2(Without(onPage, help).empty(),
             qPrintable("on the manual page only: " + Listed(Without(onPage, help))));

    const KeySet menu = Keys(kinetra::MenuKeyRows(*menus()));
    const auto found = page.find(QStringLiteral("The menus"));
    QVERIFY(found != page.end());
    QCOMPARE(Listed(found->second), Listed(menu));
}

// Keyboard Shortcuts shows the help at the keys, the page taking the focus, whether the help
// was hidden or showed another page; in between the reader's page stays.
void KeyListTest::keyboardShortcutsTurnsToTheKeys() {
    trigger("mHelpHelp");
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kIntroduction);
    QVERIFY(!keysPage()->isVisible());

    trigger("mHelpKeys");
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kKeys);
    QVERIFY(keysPage()->isVisible());
    QVERIFY(!help().PageWidget(kinetra::HelpWindowView::kIntroduction)->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), keysPage());
    trigger("mHelpKeys");  // asked again while shown: it stays
    QVERIFY(help().isVisible());

    tabs()->setCurrentIndex(kinetra::HelpWindowView::kIntroduction);
    trigger("mHelpHelp");
    QVERIFY(help().isHidden());
    trigger("mHelpHelp");
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kIntroduction);

    trigger("mHelpHelp");
    trigger("mHelpKeys");
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kKeys);
}

// From the help window that F1 opens, Tab goes from the text to the tabs and on to Close; the
// arrow keys turn the pages, and a page that hides under the focus hands it to the next.
void KeyListTest::tabsReachedByKeyboard() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    QWidget* text = help().PageWidget(kinetra::HelpWindowView::kIntroduction);
    text->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs()));
    QTest::keyClick(tabs(), Qt::Key_Right);
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kGuide);
    QTest::keyClick(tabs(), Qt::Key_Right);
    QCOMPARE(help().ShownPage(), kinetra::HelpWindowView::kKeys);
    QTest::keyClick(tabs(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), keysPage());

    // Pages turned while the text has the focus: the page shown takes it.
    tabs()->setCurrentIndex(kinetra::HelpWindowView::kIntroduction);
    QCOMPARE(QApplication::focusWidget(), text);
}

// As the list says: Tab reaches a read-out, whose value the keys then select and copy.
void KeyListTest::readOutCopiedByKeys() {
    QApplication::setActiveWindow(f->mainWindow());
    QVERIFY(QTest::qWaitForWindowActive(f->mainWindow()));
    auto* volume = f->widget<QLineEdit>("edVolume");
    QApplication::clipboard()->clear();
    for (int presses = 0; QApplication::focusWidget() != volume; ++presses) {
        QVERIFY2(presses < 40, "Tab never reaches the volume's read-out");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(volume, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(volume, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("22.4"));
}

// As the list says, of every window that is open, whichever control has the focus.
void KeyListTest::escapeClosesEveryWindowButTheMain() {
    kinetra::TfGases& g = f->gases();
    f->dispatch([&g] {
        for (kinetra::MenuItem* entry : g.mView.Items) entry->Click();
        kinetra::fHelp->Show();
        g.mHelpAbout.Click();
    });
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == f->mainWindow()) continue;
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
        QVERIFY2(window->isHidden(), qPrintable(window->objectName() + " stays open"));
    }
    QVERIFY(f->mainWindow()->isVisible());
}

QTEST_MAIN(KeyListTest)
#include "key_list_test.moc"
