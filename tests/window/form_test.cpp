// Application and windows: creation into a reference, the main window, and closing.
#include <QTest>

#include <stdexcept>
#include <vector>

#include "form.h"

using namespace kinetra;

namespace {

std::vector<std::string> events;

// A window that records what it finds while it is built and when its creation event runs.
class Probe : public Form {
public:
    static inline Probe* ref = nullptr;
    static inline Probe* other = nullptr;

    explicit Probe(Application& app) : Form(app, "probe", "Probe", 1, 2, 30, 40) {
        events.push_back(ref == this || other == this ? "built, ref set" : "built, ref not set");
        AddControl(ok);
    }
    ~Probe() override { events.push_back("destroyed " + Name); }
    void DoCreate() override {
        events.push_back(std::string("created, main ") + (App().MainForm() == this ? "me" : "other"));
    }

    Button ok{"btOk", 0, 0, 10, 10, "OK"};
};

// A window that answers the question before the program ends as it is told, and counts it.
class Keeper : public Form {
public:
    explicit Keeper(Application& app) : Form(app, "keeper", "", 0, 0, 1, 1) {}
    bool MayEnd() override {
        ++asked;
        return agrees;
    }
    bool agrees = true;
    int asked = 0;
};

class Failing : public Form {
public:
    explicit Failing(Application& app) : Form(app, "failing", "", 0, 0, 1, 1) {
        throw std::runtime_error("layout missing");
    }
};

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        events.clear();
        Probe::ref = Probe::other = nullptr;
    }
    void createFormSetsReferenceFirst();
    void closeMainEndsOtherHides();
    void otherWindowsMayKeepTheProgram_data();
    void otherWindowsMayKeepTheProgram();
    void showMakesVisible();
    void failedConstructionLeavesNoWindow();
};

void FormTest::createFormSetsReferenceFirst() {
    {
        Application app;
        QCOMPARE(app.MainForm(), nullptr);
        app.CreateForm(Probe::ref);
        QVERIFY(Probe::ref);
        QCOMPARE(app.MainForm(), Probe::ref);
        QCOMPARE(events, (std::vector<std::string>{"built, ref set", "created, main me"}));

        // A setup step runs on the built window, before its creation event.
        events.clear();
        app.CreateForm(Probe::other, [](Probe& w) {
            events.push_back("setup");
            w.Name = "second";
        });
        QVERIFY(Probe::other != Probe::ref);
        Probe::ref->Name = "first";
        QCOMPARE(app.MainForm(), Probe::ref);  // the first window stays the main one
        QCOMPARE(events,
                 (std::vector<std::string>{"built, ref set", "setup", "created, main other"}));

        // Windows start hidden, hold their controls and keep their stored place and size.
        const Probe& w = *Probe::ref;
        QVERIFY(!w.Visible);
        QCOMPARE(w.Controls().size(), std::size_t(1));
        QCOMPARE(w.Controls().front(), &w.ok);
        QCOMPARE(w.Left, 1);
        QCOMPARE(w.Top, 2);
        QCOMPARE(w.ClientWidth, 30);
        QCOMPARE(w.ClientHeight, 40);
        events.clear();
    }
    // The application destroys its windows, the last created first.
    QCOMPARE(events, (std::vector<std::string>{"destroyed second", "destroyed first"}));
}

void FormTest::closeMainEndsOtherHides() {
    Application app;
    app.CreateForm(Probe::ref);
    app.CreateForm(Probe::other);
    Probe& main = *Probe::ref;
    Probe& help = *Probe::other;
    main.Show();
    help.Show();

    help.Close();
    QVERIFY(!help.Visible);
    QVERIFY(!app.Terminated());
    help.Close();  // closing a hidden window changes nothing
    QVERIFY(!help.Visible);
    QVERIFY(!app.Terminated());

    help.Show();
    main.Close();
    QVERIFY(app.Terminated());
    // The main window is not hidden first, and no other window keeps the program alive.
    QVERIFY(main.Visible);
    QVERIFY(help.Visible);
    main.Close();
    QVERIFY(app.Terminated());
}

void FormTest::otherWindowsMayKeepTheProgram_data() {
    QTest::addColumn<bool>("firstAgrees");
    QTest::addColumn<bool>("secondAgrees");
    QTest::addColumn<int>("secondAsked");
    QTest::newRow("both agree: the program ends") << true << true << 1;
    QTest::newRow("the first keeps it: the second is not asked") << false << true << 0;
    QTest::newRow("the second keeps it") << true << false << 1;
}

// Closing the main window asks every other window, in the order they were created, until one
// keeps the program running; closing another window asks nothing.
void FormTest::otherWindowsMayKeepTheProgram() {
    QFETCH(bool, firstAgrees);
    QFETCH(bool, secondAgrees);
    QFETCH(int, secondAsked);
    Application app;
    app.CreateForm(Probe::ref);
    Keeper* first = nullptr;
    Keeper* second = nullptr;
    app.CreateForm(first);
    app.CreateForm(second);
    first->agrees = firstAgrees;
    second->agrees = secondAgrees;
    first->Show();
    first->Close();
    QCOMPARE(first->asked, 0);
    QCOMPARE(app.MayEnd(), firstAgrees && secondAgrees);
    QCOMPARE(first->asked, 1);
    first->asked = second->asked = 0;

    Probe::ref->Close();
    QCOMPARE(app.Terminated(), firstAgrees && secondAgrees);
    QCOMPARE(first->asked, 1);
    QCOMPARE(second->asked, secondAsked);
}

void FormTest::showMakesVisible() {
    Application app;
    app.CreateForm(Probe::ref);
    Probe& w = *Probe::ref;
    QCOMPARE(w.ShowCount, 0u);
    w.Show();
    QVERIFY(w.Visible);
    w.Show();  // showing a shown window brings it forward again
    QCOMPARE(w.ShowCount, 2u);
}

void FormTest::failedConstructionLeavesNoWindow() {
    Application app;
    Failing* ref = reinterpret_cast<Failing*>(&app);  // any stale value
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, app.CreateForm(ref));
    QCOMPARE(ref, nullptr);
    QCOMPARE(app.MainForm(), nullptr);
    // The next window still becomes the main one.
    app.CreateForm(Probe::ref);
    QCOMPARE(app.MainForm(), Probe::ref);
}

QTEST_APPLESS_MAIN(FormTest)
#include "form_test.moc"
