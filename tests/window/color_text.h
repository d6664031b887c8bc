// Readable colours in failed comparisons of the window tests.
#pragma once

#include <QtTest>

#include "color.h"

namespace kinetra {

// Found by QCOMPARE through argument-dependent lookup; the caller frees the text.
inline char* toString(const Color& c) {
    switch (c.role) {
        case Color::Role::Default: return qstrdup("default");
        case Color::Role::FormBackground: return qstrdup("form background");
        case Color::Role::Rgb: break;
    }
    return qstrdup(QByteArray("rgb(" + QByteArray::number(c.r) + ", " + QByteArray::number(c.g) +
                              ", " + QByteArray::number(c.b) + ")")
                       .constData());
}

}  // namespace kinetra
