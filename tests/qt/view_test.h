// The set-up that the Qt Test classes of the view share: a fresh program for each test.
#pragma once

#include <QObject>

#include <optional>

#include "view_fixture.h"

// A Qt Test class whose tests each run on a new ViewFixture, made before the test and gone
// after it; the toolkit is prepared once for the class.
class ViewTest : public QObject {
    Q_OBJECT

public:
    // How each test finds the program: the windows built as at start-up and none shown yet, or
    // the main window on screen.
    enum class Start { Built, Shown };

protected:
    explicit ViewTest(Start start = Start::Built) : start_(start) {}

    // What each test of the class starts from beyond the fixture; runs after the fixture is
    // made (and the main window shown), and a failure here skips the test.
    virtual void prepare() {}

    std::optional<ViewFixture> f;

    // Qt Test finds these by name in the derived classes too; a class with a set-up of its own
    // declares its own slot of the same name, which hides this one.
protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    Start start_;
};
