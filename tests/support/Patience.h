#pragma once

// How long a test waits for something that must happen: a window to show, a
// statement to reach the server, a cancelled one to end. Every wait returns
// as soon as the awaited thing happens, so a passing test never waits this
// long; the bound only ends a test whose event never comes. It is generous
// because a loaded machine with two cores can hold a test back for seconds:
// tests assert that something happened, never how quickly.

#include <chrono>

namespace zepra::test {

inline constexpr std::chrono::milliseconds kPatience{60000};
inline constexpr int kPatienceMs = int(kPatience.count());

} // namespace zepra::test
