// A window's view built at its first showing: not before, once, synced and observed from then
// on, and after a failed build tried again only when the window is shown anew.
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "form.h"
#include "on_demand_view.h"

using namespace kinetra;

namespace {

struct Calls {
    int built = 0, synced = 0, observed = 0;
    int failures = 0;  // builds still to fail
};

class CountingView final : public View {
public:
    explicit CountingView(Calls& calls) : calls_(calls) {}
    void Sync() override { ++calls_.synced; }
    void Observe() override { ++calls_.observed; }

private:
    Calls& calls_;
};

OnDemandView::Builder Counting(Calls& calls) {
    return [&calls]() -> std::unique_ptr<View> {
        if (calls.failures > 0) {
            --calls.failures;
            throw std::runtime_error("the window could not be built");
        }
        ++calls.built;
        return std::make_unique<CountingView>(calls);
    };
}

}  // namespace

class OnDemandViewTest : public QObject {
    Q_OBJECT

private slots:
    void builtAtTheFirstShowing();
    void builtWhenAskedFor();
    void failedBuildTriedAgainAtTheNextShowing();

private:
    Application app;
};

void OnDemandViewTest::builtAtTheFirstShowing() {
    Form form(app, "fLater", "Later", 0, 0, 100, 100);
    Calls calls;
    OnDemandView later(form, Counting(calls));
    later.Observe();
    later.Sync();
    QCOMPARE(calls.built, 0);
    QCOMPARE(later.IfBuilt(), nullptr);

    form.Show();
    later.Sync();
    QCOMPARE(calls.built, 1);
    QCOMPARE(calls.synced, 1);
    QVERIFY(later.IfBuilt());
    // Hidden again, it is still the one view, kept up to date.
    form.Close();
    later.Observe();
    later.Sync();
    QCOMPARE(calls.built, 1);
    QCOMPARE(calls.synced, 2);
    QCOMPARE(calls.observed, 1);
}

void OnDemandViewTest::builtWhenAskedFor() {
    Form form(app, "fLater", "Later", 0, 0, 100, 100);
    Calls calls;
    OnDemandView later(form, Counting(calls));
    View* asked = &later.Built();
    QCOMPARE(calls.built, 1);
    QCOMPARE(calls.synced, 1);
    QCOMPARE(&later.Built(), asked);
    QCOMPARE(calls.built, 1);
}

void OnDemandViewTest::failedBuildTriedAgainAtTheNextShowing() {
    Form form(app, "fLater", "Later", 0, 0, 100, 100);
    Calls calls;
    calls.failures = 1;
    OnDemandView later(form, Counting(calls));
    form.Show();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, later.Sync());
    // Every later action of the same showing leaves it be, with no error to tell again.
    later.Sync();
    later.Sync();
    QCOMPARE(calls.built, 0);
    QCOMPARE(later.IfBuilt(), nullptr);
    form.Show();
    later.Sync();
    QCOMPARE(calls.built, 1);
    QCOMPARE(calls.synced, 1);
}

QTEST_GUILESS_MAIN(OnDemandViewTest)
#include "on_demand_view_test.moc"
