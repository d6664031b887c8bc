// The molecule box: box size, the two tests, circles kept between drawings, the overflow
// picture, and a benchmark of one redraw with 1000 circles.
#include <algorithm>
#include <memory>
#include <vector>

#include <QtTest>

#include "color_text.h"
#include "gases.h"
#include "random_source.h"

using namespace kinetra;

namespace {

struct Place {
    int left, top;
    friend bool operator==(const Place&, const Place&) = default;
};

// The draws of one drawing from the generator's current state, in their order: every gas 1
// circle, then every gas 2 circle, each left then top. Random itself is tested on its own.
std::vector<Place> ExpectedPlaces(int d, int n1, int n2) {
    std::vector<Place> places;
    const int w = 2 * d;
    for (int i = 0; i < n1 + n2; ++i) {
        const int size = i < n1 ? 20 : 30;
        const int left = 20 + static_cast<int>(Random(w - size));
        const int top = 20 + static_cast<int>(Random(d - size));
        places.push_back({left, top});
    }
    return places;
}

using Circles = std::vector<const Shape*>;

Circles Snapshot(const std::vector<std::unique_ptr<Shape>>& list) {
    Circles c;
    for (const auto& s : list) c.push_back(s.get());
    return c;
}

}  // namespace

class MoleculesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Application> app_;
    // The test is the caller here: it holds the two last-index fields, as the window holds
    // them for its handlers.
    std::int32_t last1_ = -1, last2_ = -1;

    void Draw(double volume, double quantity1, double quantity2) {
        fGases->Box.DrawMolecules(volume, quantity1, quantity2, last1_, last2_);
    }

    // The invariant on return: each list holds last + 1 existing circles.
    void CheckListsMatchLastFields() const {
        const TfGases& f = *fGases;
        QCOMPARE(static_cast<std::int32_t>(f.Molecules1().size()), last1_ + 1);
        QCOMPARE(static_cast<std::int32_t>(f.Molecules2().size()), last2_ + 1);
        for (const auto* list : {&f.Molecules1(), &f.Molecules2()}) {
            for (const auto& c : *list) QVERIFY(c != nullptr);
        }
    }

    // The drawing state: n1 blue and n2 green visible circles inside the d-high box, at the
    // places given, and no error picture.
    void CheckDrawn(int d, int n1, int n2, const std::vector<Place>& places) const {
        const TfGases& f = *fGases;
        CheckListsMatchLastFields();
        QCOMPARE(last1_, n1 - 1);
        QCOMPARE(last2_, n2 - 1);
        QVERIFY(!f.imVOverflow.Visible);
        for (int i = 0; i < n1 + n2; ++i) {
            const bool blue = i < n1;
            const Shape& c = blue ? *f.Molecules1()[i] : *f.Molecules2()[i - n1];
            const int size = blue ? 20 : 30;
            QCOMPARE(c.Kind, Shape::Form::Ellipse);
            QCOMPARE(c.Width, size);
            QCOMPARE(c.Height, size);
            QCOMPARE(c.Brush, blue ? Rgb(0, 0, 255) : Rgb(0, 255, 0));
            QCOMPARE(c.Pen, Rgb(0, 0, 0));
            QVERIFY(c.Visible);
            // Wholly inside the box: touching its left and top, one pixel short of the rest,
            // except that a circle as high as the box (Random(0)) fills it.
            QVERIFY(c.Left >= 20 && c.Left <= 2 * d - size + 19);
            QVERIFY(c.Top >= 20 && c.Top <= std::max(20, d - size + 19));
            QCOMPARE((Place{c.Left, c.Top}), places[i]);
        }
    }

private slots:
    void init() {
        app_ = std::make_unique<Application>();
        app_->CreateForm(fGases);
        last1_ = fGases->LastMolecule1();
        last2_ = fGases->LastMolecule2();
        Draw(22.4, 0.9, 0.1);  // standard conditions, whatever start-up drew
    }
    void cleanup() { app_.reset(); }

    // Known places at standard conditions for seed 0, computed in python3 from the drawing's
    // steps and the outputs of python3's own MT19937 (see random_source_test.cpp for the state).
    void standardConditionsForSeedZero() {
        RandSeed(0);
        Draw(22.4, 0.9, 0.1);
        const TfGases& f = *fGases;
        QCOMPARE(f.Molecules1().size(), std::size_t{90});
        QCOMPARE(f.Molecules2().size(), std::size_t{10});
        const auto at = [](const Shape& c) { return Place{c.Left, c.Top}; };
        QCOMPARE(at(*f.Molecules1()[0]), (Place{98, 140}));
        QCOMPARE(at(*f.Molecules1()[1]), (Place{81, 20}));
        QCOMPARE(at(*f.Molecules1()[89]), (Place{96, 104}));
        QCOMPARE(at(*f.Molecules2()[0]), (Place{168, 59}));
        QCOMPARE(at(*f.Molecules2()[9]), (Place{131, 20}));
    }

    void drawn_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("quantity1");
        QTest::addColumn<double>("quantity2");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::newRow("standard conditions: 298 x 149") << 22.4 << 0.9 << 0.1 << 149 << 90 << 10;
        QTest::newRow("10 L: 200 x 100") << 10.0 << 0.9 << 0.1 << 100 << 90 << 10;
        QTest::newRow("80 L: 564 x 282") << 80.0 << 0.9 << 0.1 << 282 << 90 << 10;
        QTest::newRow("100 L: 630 x 315, the largest") << 100.0 << 0.9 << 0.1 << 315 << 90 << 10;
        QTest::newRow("100.31 L still 315") << 100.31 << 0.9 << 0.1 << 315 << 90 << 10;
        QTest::newRow("0.878 L: d = 30, Random(0) for green tops")
            << 0.878 << 0.9 << 0.1 << 30 << 90 << 10;
        QTest::newRow("1000 circles") << 22.4 << 9.0 << 1.0 << 149 << 900 << 100;
        QTest::newRow("no gas 2: green circles destroyed") << 22.4 << 0.9 << 0.0 << 149 << 90 << 0;
        QTest::newRow("no gas 1") << 22.4 << 0.0 << 0.5 << 149 << 0 << 50;
        QTest::newRow("counts round half to even: 0.445 and 0.015 mol")
            << 22.4 << 0.445 << 0.015 << 149 << 44 << 2;
    }
    void drawn() {
        QFETCH(double, volume);
        QFETCH(double, quantity1);
        QFETCH(double, quantity2);
        QFETCH(int, d);
        QFETCH(int, n1);
        QFETCH(int, n2);
        RandSeed(12345);
        Draw(volume, quantity1, quantity2);
        RandSeed(12345);
        CheckDrawn(d, n1, n2, ExpectedPlaces(d, n1, n2));
    }

    // Every case leaves the circles of the last drawing in place, hidden, with their indices.
    void overflow_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("quantity1");
        QTest::addColumn<double>("quantity2");
        QTest::newRow("100.32 L: d = 316") << 100.32 << 0.9 << 0.1;
        QTest::newRow("0.877 L: d = 29") << 0.877 << 0.9 << 0.1;
        QTest::newRow("1001 circles") << 22.4 << 9.0 << 1.01;
        QTest::newRow("both counts zero") << 22.4 << 0.0 << 0.0;
        QTest::newRow("0.004 mol each: no circle, though the sum would round to 1")
            << 22.4 << 0.004 << 0.004;
        QTest::newRow("negative volume") << -1.0 << 0.9 << 0.1;
        QTest::newRow("huge volume") << 1e300 << 0.9 << 0.1;
        QTest::newRow("d = 2^32 + 149, which is 149 in 32 bits") << 1.8590824241481308e16 << 0.9
                                                                << 0.1;
        QTest::newRow("negative gas 2 count, sum 80") << 22.4 << 0.9 << -0.1;
        QTest::newRow("negative gas 1 count, sum 40") << 22.4 << -0.1 << 0.5;
        QTest::newRow("2000 and -1950 circles, sum 50") << 22.4 << 20.0 << -19.5;
    }
    void overflow() {
        QFETCH(double, volume);
        QFETCH(double, quantity1);
        QFETCH(double, quantity2);
        const TfGases& f = *fGases;
        const Circles blue = Snapshot(f.Molecules1()), green = Snapshot(f.Molecules2());
        std::vector<Place> places;
        for (const Shape* c : blue) places.push_back({c->Left, c->Top});

        Draw(volume, quantity1, quantity2);

        QVERIFY(f.imVOverflow.Visible);
        QCOMPARE(last1_, 89);
        QCOMPARE(last2_, 9);
        CheckListsMatchLastFields();
        QCOMPARE(Snapshot(f.Molecules1()), blue);
        QCOMPARE(Snapshot(f.Molecules2()), green);
        for (std::size_t i = 0; i < blue.size(); ++i) {
            QVERIFY(!blue[i]->Visible);
            QCOMPARE((Place{blue[i]->Left, blue[i]->Top}), places[i]);
        }
        for (const Shape* c : green) QVERIFY(!c->Visible);
    }

    void fewerCirclesDestroyOnlyTheSurplus() {
        const Circles before = Snapshot(fGases->Molecules1());
        const Circles green = Snapshot(fGases->Molecules2());
        RandSeed(7);
        Draw(22.4, 0.8, 0.1);
        RandSeed(7);
        CheckDrawn(149, 80, 10, ExpectedPlaces(149, 80, 10));
        QCOMPARE(Snapshot(fGases->Molecules1()), Circles(before.begin(), before.begin() + 80));
        QCOMPARE(Snapshot(fGases->Molecules2()), green);
    }

    // New circles of either gas are painted above every circle that existed before them.
    void newCirclesStackAboveAllOthers() {
        const TfGases& f = *fGases;
        const Circles oldBlue = Snapshot(f.Molecules1()), oldGreen = Snapshot(f.Molecules2());
        Draw(22.4, 1.0, 0.2);
        std::vector<const Control*> painted;
        f.ForEachGraphic([&](const Control& c) { painted.push_back(&c); });

        const std::vector<const Control*> layout{&f.shT0, &f.shP0, &f.shT, &f.shP,
                                                 &f.imVOverflow};
        QCOMPARE(painted.size(), layout.size() + 120);
        QVERIFY(std::equal(layout.begin(), layout.end(), painted.begin()));
        QCOMPARE(Snapshot(f.Molecules1()).size(), std::size_t{100});
        QVERIFY(std::equal(oldBlue.begin(), oldBlue.end(), f.Molecules1().begin(),
                           [](const Shape* a, const auto& b) { return a == b.get(); }));
        QVERIFY(std::equal(oldGreen.begin(), oldGreen.end(), f.Molecules2().begin(),
                           [](const Shape* a, const auto& b) { return a == b.get(); }));
        // Created in this drawing: blue 90..99, then green 10..19, at the top of the stack.
        std::vector<const Control*> created;
        for (int i = 90; i < 100; ++i) created.push_back(f.Molecules1()[i].get());
        for (int i = 10; i < 20; ++i) created.push_back(f.Molecules2()[i].get());
        QVERIFY(std::equal(created.begin(), created.end(), painted.end() - 20));
    }

    // The records of circles taken off the box serve the next new circles, of either gas:
    // each comes out as a new circle of its own gas, above every circle before it.
    void takenOffCirclesServeTheNewOnes() {
        const Circles blue = Snapshot(fGases->Molecules1());
        std::uint64_t newest = 0;
        for (const Circles& list : {blue, Snapshot(fGases->Molecules2())}) {
            for (const Shape* c : list) newest = std::max(newest, c->Serial);
        }
        RandSeed(5);
        Draw(22.4, 0.1, 0.9);
        RandSeed(5);
        CheckDrawn(149, 10, 90, ExpectedPlaces(149, 10, 90));

        const Circles green = Snapshot(fGases->Molecules2());
        Circles made(green.begin() + 10, green.end()), taken(blue.begin() + 10, blue.end());
        for (const Shape* c : made) QCOMPARE(c->Serial, ++newest);
        std::sort(made.begin(), made.end());
        std::sort(taken.begin(), taken.end());
        QCOMPARE(made, taken);
    }

    void overflowThenValidShowsTheSameCirclesAgain() {
        const Circles blue = Snapshot(fGases->Molecules1());
        const Circles green = Snapshot(fGases->Molecules2());
        Draw(100.32, 0.9, 0.1);
        RandSeed(3);
        Draw(22.4, 0.95, 0.05);
        RandSeed(3);
        CheckDrawn(149, 95, 5, ExpectedPlaces(149, 95, 5));
        const Circles nowBlue = Snapshot(fGases->Molecules1());
        QCOMPARE(Circles(nowBlue.begin(), nowBlue.begin() + 90), blue);
        QCOMPARE(Snapshot(fGases->Molecules2()), Circles(green.begin(), green.begin() + 5));
    }

    void twoCallsInARowMoveTheSameCircles() {
        const Circles blue = Snapshot(fGases->Molecules1());
        const Circles green = Snapshot(fGases->Molecules2());
        RandSeed(11);
        Draw(22.4, 0.9, 0.1);
        std::vector<Place> first;
        for (const Shape* c : blue) first.push_back({c->Left, c->Top});
        Draw(22.4, 0.9, 0.1);
        RandSeed(11);
        const std::vector<Place> expectedFirst = ExpectedPlaces(149, 90, 10);
        const std::vector<Place> expectedSecond = ExpectedPlaces(149, 90, 10);
        QCOMPARE(first, std::vector<Place>(expectedFirst.begin(), expectedFirst.begin() + 90));
        CheckDrawn(149, 90, 10, expectedSecond);
        QCOMPARE(Snapshot(fGases->Molecules1()), blue);
        QCOMPARE(Snapshot(fGases->Molecules2()), green);
        QVERIFY(expectedFirst != expectedSecond);
    }

    // One redraw once the 1000 circles exist: every circle moves, none is created.
    void benchmarkRedrawOfAThousandCircles() {
        Draw(22.4, 9.0, 1.0);
        QBENCHMARK {
            Draw(22.4, 9.0, 1.0);
        }
        QCOMPARE(last1_ + last2_ + 2, 1000);
    }
};

QTEST_APPLESS_MAIN(MoleculesTest)
#include "molecules_test.moc"
