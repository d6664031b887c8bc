// Bit-for-bit comparison of doubles for the gas model's tests (QCOMPARE would be fuzzy).
#pragma once

#include <QString>
#include <QTest>

#include <bit>
#include <cstdint>
#include <cstdio>

#include "float_error.h"

Q_DECLARE_METATYPE(kinetra::FloatError::Kind)

namespace kinetra {
// Lets a failing QCOMPARE name the kinds (found by argument-dependent lookup).
inline char* toString(FloatError::Kind kind) {
    return qstrdup(kind == FloatError::Kind::DivisionByZero     ? "DivisionByZero"
                   : kind == FloatError::Kind::InvalidOperation ? "InvalidOperation"
                                                                : "Overflow");
}
}  // namespace kinetra

// Fails unless both doubles have the same bit pattern, so +0 and -0 differ too.
#define COMPARE_EXACT(actual, expected)                                                     \
    do {                                                                                    \
        const double actual_ = (actual);                                                    \
        const double expected_ = (expected);                                                \
        if (std::bit_cast<std::uint64_t>(actual_) != std::bit_cast<std::uint64_t>(expected_)) { \
            char message_[256];                                                             \
            std::snprintf(message_, sizeof message_, "%s is %.17g (%a), expected %.17g (%a)", \
                          #actual, actual_, actual_, expected_, expected_);                 \
            QFAIL(message_);                                                                \
        }                                                                                   \
    } while (false)

// Fails unless the statement throws FloatError of the given kind with a plain message.
#define EXPECT_FLOAT_ERROR(statement, expectedKind, messageWord)                            \
    do {                                                                                    \
        try {                                                                               \
            statement;                                                                      \
        } catch (const kinetra::FloatError& error_) {                                       \
            QCOMPARE(error_.kind(), expectedKind);                                          \
            QVERIFY2(QString::fromUtf8(error_.what()).contains(messageWord, Qt::CaseInsensitive), \
                     error_.what());                                                        \
            break;                                                                          \
        }                                                                                   \
        QFAIL("no FloatError from " #statement);                                            \
    } while (false)
