// The moving molecules: bounces off the walls, the push that they give the walls in every law,
// the speeds' distribution, and a change of temperature.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <QtTest>

#include "molecule_motion.h"
#include "speed_distribution.h"
#include "wall_push.h"

using namespace kinetra;

namespace {

// A still picture of n1 + n2 circles scattered over a box of height d as the box scatters
// them: left from 20 to W − size + 19, top from 20 to d − size + 19.
std::vector<PlacedCircle> Picture(int d, int n1, int n2, std::uint32_t seed) {
    std::mt19937 g(seed);
    std::vector<PlacedCircle> circles;
    for (int i = 0; i < n1 + n2; ++i) {
        const int size = i < n1 ? 20 : 30;
        std::uniform_int_distribution<int> left(20, 2 * d - size + 19), top(20, d - size + 19);
        circles.push_back({i < n1 ? 1 : 2, size, left(g), top(g)});
    }
    return circles;
}

// The Kolmogorov–Smirnov distance between the sample and the two-dimensional speed
// distribution 1 − exp(−v² / 2σ²), written out here rather than taken from the code.
double KolmogorovDistance(std::vector<double> speeds, double spread) {
    std::sort(speeds.begin(), speeds.end());
    const double n = double(speeds.size());
    double distance = 0.0;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const double f = 1.0 - std::exp(-speeds[i] * speeds[i] / (2.0 * spread * spread));
        distance = std::max({distance, f - double(i) / n, double(i + 1) / n - f});
    }
    return distance;
}

}  // namespace

Q_DECLARE_METATYPE(MovingMolecule)

class MoleculeMotionTest : public QObject {
    Q_OBJECT

private slots:
    void bouncesReverseTheComponentAndPushTheWall_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<MovingMolecule>("before");
        QTest::addColumn<MovingMolecule>("after");
        QTest::addColumn<double>("momentum");  // kg/mol · px/s, 2·m·|v| per bounce
        QTest::newRow("free flight, no wall reached")
            << 100 << MovingMolecule{1, 20, 100, 50, 50, -20}
            << MovingMolecule{1, 20, 150, 30, 50, -20} << 0.0;
        QTest::newRow("right wall, gas 1")
            << 100 << MovingMolecule{1, 20, 195, 50, 10, 0}
            << MovingMolecule{1, 20, 195, 50, -10, 0} << 2 * 0.028 * 10;
        QTest::newRow("top-left corner, gas 2, both walls")
            << 100 << MovingMolecule{2, 30, 5, 5, -10, -20}
            << MovingMolecule{2, 30, 5, 15, 10, 20} << 2 * 0.044 * (10 + 20);
        QTest::newRow("narrow box crossed twice in one step")
            << 30 << MovingMolecule{1, 20, 30, 10, 0, 70}
            << MovingMolecule{1, 20, 30, 20, 0, 70} << 2 * 2 * 0.028 * 70;
    }
    void bouncesReverseTheComponentAndPushTheWall() {
        QFETCH(int, d);
        QFETCH(MovingMolecule, before);
        QFETCH(MovingMolecule, after);
        QFETCH(double, momentum);
        MoleculeMotion motion;
        motion.Place(d, {before}, 273.15);
        motion.Step(1.0);
        const MovingMolecule& m = motion.Molecules()[0];
        QCOMPARE(m.x, after.x);
        QCOMPARE(m.y, after.y);
        QCOMPARE(m.vx, after.vx);
        QCOMPARE(m.vy, after.vy);
        QCOMPARE(motion.WallMomentum(), momentum);
    }

    // Bounces only reverse components: every speed, the kinetic energy, and the sum of the
    // molecules' momentum and the walls' is what it was.
    void bouncesKeepEnergyAndMomentum() {
        MoleculeMotion motion(7);
        motion.Start(105, Picture(105, 300, 100, 3), 973.15);
        const std::vector<MovingMolecule> first = motion.Molecules();
        const double energy = motion.KineticEnergy();
        double reversed = 0.0;  // momentum lost by the molecules at walls
        for (int step = 0; step < 3000; ++step) {
            const std::vector<MovingMolecule> before = motion.Molecules();
            motion.Step(1.0 / 60.0);
            for (std::size_t i = 0; i < before.size(); ++i) {
                const MovingMolecule& m = motion.Molecules()[i];
                const double mass = m.gas == 1 ? 0.028 : 0.044;
                reversed += mass * (std::abs(m.vx - before[i].vx) + std::abs(m.vy - before[i].vy));
            }
        }
        for (std::size_t i = 0; i < first.size(); ++i) {
            QCOMPARE(std::abs(motion.Molecules()[i].vx), std::abs(first[i].vx));
            QCOMPARE(std::abs(motion.Molecules()[i].vy), std::abs(first[i].vy));
        }
        QCOMPARE(motion.KineticEnergy(), energy);
        QVERIFY(reversed > 0.0);
        QVERIFY(std::abs(motion.WallMomentum() - reversed) <= 1e-9 * reversed);
    }

    // The push over 1000 simulated seconds with the box's own circles (one per 0.01 mol),
    // against P = n·R·T / V; the pictures' rounding of d and the counts is within 0.7 %.
    void pushFollowsThePressureInEveryLaw_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<double>("kPa");
        QTest::newRow("standard, 22.4 L") << 149 << 90 << 10 << 273.15 << 101.3825;
        QTest::newRow("Boyle, compressed to 11.2 L") << 105 << 90 << 10 << 273.15 << 202.7651;
        QTest::newRow("Boyle, expanded to 44.8 L") << 211 << 90 << 10 << 273.15 << 50.6913;
        QTest::newRow("Boyle, expanded to 80 L") << 282 << 90 << 10 << 273.15 << 28.3871;
        QTest::newRow("Amontons, cooled to -100 C") << 149 << 90 << 10 << 173.15 << 64.2665;
        QTest::newRow("Amontons, heated to 100 C") << 149 << 90 << 10 << 373.15 << 138.4986;
        QTest::newRow("Amontons, heated to 700 C") << 149 << 90 << 10 << 973.15 << 361.1950;
        QTest::newRow("Charles, cooled to 11.2 L") << 105 << 90 << 10 << 136.575 << 101.3825;
        QTest::newRow("Charles, heated to 30.6 L") << 174 << 90 << 10 << 373.15 << 101.3846;
        QTest::newRow("Charles, heated to 44.8 L") << 211 << 90 << 10 << 546.3 << 101.3825;
        QTest::newRow("Avogadro, 0.5 mol in 11.2 L") << 105 << 45 << 5 << 273.15 << 101.3825;
        QTest::newRow("Avogadro, 2 mol in 44.8 L") << 211 << 180 << 20 << 273.15 << 101.3825;
        QTest::newRow("Avogadro, 4 mol in 89.6 L") << 298 << 360 << 40 << 273.15 << 101.3825;
    }
    void pushFollowsThePressureInEveryLaw() {
        QFETCH(int, d);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(double, kelvin);
        QFETCH(double, kPa);
        MoleculeMotion motion(11);
        motion.Start(d, Picture(d, n1, n2, 5), kelvin);
        for (int step = 0; step < 20000; ++step) motion.Step(0.05);
        QVERIFY2(std::abs(motion.AveragePush() / kPa - 1.0) < 0.05,
                 qPrintable(QString::number(motion.AveragePush())));
        // The bar's two-second average stays near it too, within the hits' noise.
        QVERIFY2(std::abs(motion.Push() / kPa - 1.0) < 0.25,
                 qPrintable(QString::number(motion.Push())));
    }

    // Speeds of 800 + 200 molecules after a minute of flight against the distribution for
    // each gas: the Kolmogorov–Smirnov distance below its 1 % critical value 1.628 / √n.
    void speedsFollowMaxwellBoltzmann_data() {
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<double>("spread1");  // 0.42·√(R·T/M), px/s
        QTest::addColumn<double>("spread2");
        QTest::newRow("0 C") << 273.15 << 119.61231261872665 << 95.41761668390363;
        QTest::newRow("700 C") << 973.15 << 225.76945172011202 << 180.10171805500255;
        QTest::newRow("-100 C") << 173.15 << 95.23279545408714 << 75.96948987467391;
    }
    void speedsFollowMaxwellBoltzmann() {
        QFETCH(double, kelvin);
        QFETCH(double, spread1);
        QFETCH(double, spread2);
        MoleculeMotion motion(13);
        motion.Start(282, Picture(282, 800, 200, 9), kelvin);
        for (int step = 0; step < 600; ++step) motion.Step(0.1);
        std::vector<double> speeds[2];
        for (const MovingMolecule& m : motion.Molecules()) {
            speeds[m.gas - 1].push_back(std::hypot(m.vx, m.vy));
        }
        QVERIFY(KolmogorovDistance(speeds[0], spread1) < 1.628 / std::sqrt(800.0));
        QVERIFY(KolmogorovDistance(speeds[1], spread2) < 1.628 / std::sqrt(200.0));
        QCOMPARE(SpeedSpread(1, kelvin), spread1);
        QCOMPARE(SpeedSpread(2, kelvin), spread2);
    }

    void circlesStartWhereThePictureHasThemAndTouchTheWalls() {
        MoleculeMotion motion;
        const std::vector<PlacedCircle> picture = {
            {1, 20, 20, 20}, {1, 20, 297, 148}, {2, 30, 137, 88}, {2, 30, 287, 138}};
        motion.Start(149, picture, 273.15);
        for (std::size_t i = 0; i < picture.size(); ++i) {
            QVERIFY(std::abs(motion.Left(i) - picture[i].left) < 1e-9);
            QVERIFY(std::abs(motion.Top(i) - picture[i].top) < 1e-9);
        }
        // A molecule on the right or bottom wall has its circle's edge on that wall.
        motion.Place(149, {{2, 30, 298, 149, 0, 0}, {1, 20, 0, 0, 0, 0}}, 273.15);
        QCOMPARE(motion.Left(0) + 30, 20.0 + 298);
        QCOMPARE(motion.Top(0) + 30, 20.0 + 149);
        QCOMPARE(motion.Left(1), 20.0);
        QCOMPARE(motion.Top(1), 20.0);
    }

    // Heating multiplies every speed by √(T_new / T_old) at once; cooling to 0 K stops the
    // molecules, and warming again starts them with drawn speeds.
    void temperatureScalesTheSpeeds() {
        MoleculeMotion motion;
        motion.Start(149, Picture(149, 90, 10, 1), 273.15);
        const std::vector<MovingMolecule> before = motion.Molecules();
        motion.SetTemperature(4 * 273.15);
        for (std::size_t i = 0; i < before.size(); ++i) {
            QVERIFY(std::abs(motion.Molecules()[i].vx - 2 * before[i].vx) <=
                    1e-12 * std::abs(before[i].vx));
            QVERIFY(std::abs(motion.Molecules()[i].vy - 2 * before[i].vy) <=
                    1e-12 * std::abs(before[i].vy));
        }
        motion.SetTemperature(0.0);
        QCOMPARE(motion.KineticEnergy(), 0.0);
        motion.Step(1.0);
        QCOMPARE(motion.WallMomentum(), 0.0);
        motion.SetTemperature(273.15);
        // The drawn sample has exactly the energy of the temperature: N·c²·R·T in all.
        const double energy = 100 * 0.42 * 0.42 * 8.314 * 273.15;
        QVERIFY(std::abs(motion.KineticEnergy() / energy - 1.0) < 1e-12);
    }

    void pushAveragesTheLastTwoSeconds() {
        WallPush push;
        QCOMPARE(push.PerSecond(), 0.0);
        for (int i = 0; i < 30; ++i) push.Add(0.1, 0.5);  // 5 per second for 3 s
        QCOMPARE(push.PerSecond(), 5.0);
        for (int i = 0; i < 20; ++i) push.Add(0.1, 0.1);  // then 1 per second for 2 s
        QVERIFY(std::abs(push.PerSecond() - 1.0) < 1e-12);
        QVERIFY(std::abs(push.Seconds() - 2.0) < 1e-9);
        push.Add(0.0, 100.0);  // no time, no push
        QVERIFY(std::abs(push.PerSecond() - 1.0) < 1e-12);
    }
};

QTEST_APPLESS_MAIN(MoleculeMotionTest)
#include "molecule_motion_test.moc"
