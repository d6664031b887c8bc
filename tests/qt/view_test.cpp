// A fresh program for each test of a Qt Test class, made and dropped around the test.
#include "view_test.h"

#include <QTest>

void ViewTest::initTestCase() { kinetra::PrepareToolkit(); }

void ViewTest::init() {
    f.emplace();
    if (start_ == Start::Shown) QVERIFY(f->showMain());
    prepare();
}

void ViewTest::cleanup() { f.reset(); }
