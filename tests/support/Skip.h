#pragma once

#include <QtGlobal>

namespace zepra::test {

// scripts/test sets ZEPRA_NO_SKIP: it has installed and started everything
// the tests need, so a test that finds something missing fails rather than
// passing as skipped with nothing tested.
inline bool skipsAreFailures()
{
    return !qEnvironmentVariableIsEmpty("ZEPRA_NO_SKIP");
}

} // namespace zepra::test

// Ends the current test as skipped, with the reason (a stream expression),
// or as failed where skipping is not allowed.
#define ZEPRA_SKIP(reason)                                                \
    do {                                                                  \
        if (::zepra::test::skipsAreFailures())                            \
            GTEST_FAIL() << "cannot run here: " << reason;                \
        else                                                              \
            GTEST_SKIP() << reason;                                       \
    } while (false)
