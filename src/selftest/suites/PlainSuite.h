#pragma once
// PlainSuite<Base>: a suite component (Base is Test, UnitTest or SystemTest) whose hooks
// do nothing; it only registers its functions in Init.

#include "selftest/Test.h"

namespace kel::testing {

template <class Base>
class PlainSuite : public Base {
public:
    void Prepare() override {}
    void PrepareTest() override {}
    void CleanupTest() override {}
    void Cleanup() override {}

protected:
    PlainSuite() = default;
};

}  // namespace kel::testing
