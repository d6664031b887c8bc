// The five sliders as the window's layout gives them, one named row each, for the tests of
// the control objects and of their widgets alike.
#pragma once

#include <QTest>

inline void AddLayoutSliderRows() {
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
