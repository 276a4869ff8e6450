#pragma once

#include <exception>

namespace zepra::app {

// Ends an action that has already told the user what happened. Every
// handler lets it pass and no exception handler shows it.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

} // namespace zepra::app
