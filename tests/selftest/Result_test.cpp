// The assertions of a result: each failing call records and logs its message; none throws.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "selftest/TestResult.h"
#include "support/TestEnvironment.h"

namespace {

using kel::testing::TestFunction;
using kel::testing::TestResult;

// Holds one int property, "n" with the value 3, so that a property check can be tried with a key
// that exists and one that does not.
class Bag : public kel::basic::KObject {
public:
    Bag() { AddProperty(std::make_shared<kel::basic::Property<int>>(kel::structure::Key("n"), 3)); }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::Key("Bag"));
    }
};

// One assertion call and its expected outcome. Each check passes "m" as its message, which the
// shared test body relies on.
struct AssertionCase {
    const char* name;
    std::function<void(TestResult&)> check;
    bool passes;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in its output instead
// of the raw bytes of the struct.
void PrintTo(const AssertionCase& a_case, std::ostream* a_out) {
    *a_out << a_case.name;
}

class Assertion : public ::testing::TestWithParam<AssertionCase> {};

TEST_P(Assertion, PassesOrRecordsItsMessage) {
    TestResult result{TestFunction()};
    GetParam().check(result);
    EXPECT_EQ(result.Success(), GetParam().passes);
    // Comparing the whole list also proves that a failing call records its message once and a
    // passing call records nothing.
    EXPECT_EQ(result.ErrorMesssages(),
              GetParam().passes ? std::vector<std::string>{} : std::vector<std::string>{"m"});
}

// A typed null pointer, so that the comparison with nullptr is between two equal values and
// CompareNot has to fail.
const std::shared_ptr<int> kNone;

// The AlmostEqual cases fix the tolerance: with an error of 0.1, a difference of 0.05 passes and
// one of 0.2 fails. With an error of 0, even equal values fail, so a difference that merely equals
// the error is not enough there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Assertion,
    ::testing::Values(
        AssertionCase{"CompareEqualBools", [](TestResult& r) { r.Compare(true, true, "m"); }, true},
        AssertionCase{"CompareNotDifferentBools",
                      [](TestResult& r) { r.CompareNot(true, false, "m"); }, true},
        AssertionCase{"CompareDifferentBools", [](TestResult& r) { r.Compare(false, true, "m"); },
                      false},
        AssertionCase{"CompareNotEqualBools",
                      [](TestResult& r) { r.CompareNot(false, false, "m"); }, false},
        AssertionCase{"CompareInts", [](TestResult& r) { r.Compare(1, 2, "m"); }, false},
        AssertionCase{"CompareNotNoneWithNone",
                      [](TestResult& r) { r.CompareNot(kNone, nullptr, "m"); }, false},
        AssertionCase{"AlmostEqualWithin",
                      [](TestResult& r) { r.AlmostEqual(1.0F, 1.05F, 0.1F, "m"); }, true},
        AssertionCase{"AlmostEqualOutside",
                      [](TestResult& r) { r.AlmostEqual(1.0F, 1.2F, 0.1F, "m"); }, false},
        AssertionCase{"AlmostEqualWithErrorZero",
                      [](TestResult& r) { r.AlmostEqual(1.0F, 1.0F, 0.0F, "m"); }, false},
        AssertionCase{"VerifyPropertyEqual",
                      [](TestResult& r) {
                          // The temporary that Make returns lives until the end of the full
                          // expression, so the dereferenced object is valid during the call.
                          r.VerifyProperty<int>(*kel::basic::KObject::Make<Bag>(),
                                                kel::structure::Key("n"), 3, "m");
                      },
                      true},
        AssertionCase{"VerifyPropertyMissing",
                      [](TestResult& r) {
                          // The bag has no "x", and the absent property must count as an ordinary
                          // failure with the given message.
                          r.VerifyProperty<int>(*kel::basic::KObject::Make<Bag>(),
                                                kel::structure::Key("x"), 3, "m");
                      },
                      false}),
    [](const auto& a_info) { return std::string(a_info.param.name); });

TEST(Result, EveryFailureIsKeptAndLoggedInOrder) {
    TestResult result{TestFunction()};
    result.Verify(false, "first failure");
    result.Verify(true, "no failure");
    result.VerifyNot(true, "second failure");
    EXPECT_EQ(result.ErrorMesssages(),
              (std::vector<std::string>{"first failure", "second failure"}));
    // The passing call's text, "no failure", contains the searched word too, so a count of 2 also
    // shows that it was not logged.
    EXPECT_EQ(testsupport::EngineLogCount("failure"), 2U);
    // The file is read back directly below, so lines the logger still holds must be written out
    // first.
    kel::debug::Logger::Flush();
    const std::string file = testsupport::ReadFile(testsupport::DataFolder() / "logger_output.txt");
    // The leading bracket and the closing newline tie the match to the end of a log line, with
    // nothing after the message.
    EXPECT_NE(file.find("] TestResult : first failure\n"), std::string::npos);
    EXPECT_NE(file.find("] TestResult : second failure\n"), std::string::npos);
}

}  // namespace
