#pragma once

namespace zepra::report {

// Lambdas joined into one visitor for std::visit over the page model's items.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace zepra::report
