#pragma once
// TestAbort: what a suite throws when it cannot go on with a test function (a missing
// object, a read past the end). The executor records it on the function's result like
// every exception, with its message, and goes on with the next function.
//
// Checked and CheckedAt are the suites' access to things that may be missing: they give
// the object or element, or throw a TestAbort naming what was missing.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kel::testing {

class TestAbort : public std::runtime_error {
public:
    explicit TestAbort(const std::string& a_message) : std::runtime_error(a_message) {}
};

// Throws a TestAbort "<what> is none".
[[noreturn]] void AbortMissing(std::string_view a_what);
// Throws a TestAbort "<what>: index <index> is out of range (count <count>)".
[[noreturn]] void AbortOutOfRange(std::string_view a_what, std::size_t a_index,
                                  std::size_t a_count);

// The object a pointer (raw or smart) points to; throws a TestAbort when it points to none.
template <class P>
decltype(auto) Checked(const P& a_pointer, std::string_view a_what) {
    if (a_pointer == nullptr) {
        AbortMissing(a_what);
    }
    return *a_pointer;
}

// The element at the index; throws a TestAbort when the index is past the end.
template <class C>
decltype(auto) CheckedAt(C& a_container, std::size_t a_index, std::string_view a_what) {
    if (a_index >= a_container.size()) {
        AbortOutOfRange(a_what, a_index, a_container.size());
    }
    return a_container[a_index];
}

}  // namespace kel::testing
