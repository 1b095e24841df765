#include "core/basic/SlotDelegate.h"

#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using objecttest::MockKObject;

namespace {

struct Plain {
    void On(const BasicSignalParameterPtr&) { ++calls; }
    void Look(const BasicSignalParameterPtr&) const { ++looks; }
    int calls = 0;
    mutable int looks = 0;
};

}  // namespace

TEST(SlotDelegate, SlotsOnTheSameObjectAndMemberFunctionAreEqualAndClosuresOnlyToThemselves) {
    auto a = KObject::Make<MockKObject>();
    auto b = KObject::Make<MockKObject>();
    auto plain = std::make_shared<Plain>();
    const auto noop = [](const BasicSignalParameterPtr&) {};
    const SlotDelegate closure(noop);
    const SlotDelegate closureCopy = closure;

    struct Case {
        const char* what;
        SlotDelegate left;
        SlotDelegate right;
        bool equal;
    } cases[] = {
        {"same object and method", SlotDelegate(a.get(), &MockKObject::OnSignal),
         SlotDelegate(a.get(), &MockKObject::OnSignal), true},
        {"shared and plain handle of one object",
         SlotDelegate(std::static_pointer_cast<MockKObject>(a), &MockKObject::OnSignal),
         SlotDelegate(a.get(), &MockKObject::OnSignal), true},
        {"same object, other method", SlotDelegate(a.get(), &MockKObject::OnSignal),
         SlotDelegate(a.get(), &MockKObject::OnOther), false},
        {"other object, same method", SlotDelegate(a.get(), &MockKObject::OnSignal),
         SlotDelegate(b.get(), &MockKObject::OnSignal), false},
        {"plain object through shared_ptr", SlotDelegate(plain, &Plain::On),
         SlotDelegate(plain, &Plain::On), true},
        {"const method", SlotDelegate(plain, &Plain::Look), SlotDelegate(plain, &Plain::On), false},
        {"closure and its copy", closure, closureCopy, true},
        {"two closures on the same code", SlotDelegate(noop), SlotDelegate(noop), false},
        {"two absent slots", SlotDelegate(), SlotDelegate(), true},
        {"absent and present", SlotDelegate(), closure, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        if (c.equal) {
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode()) << c.what;
        }
    }
}

TEST(SlotDelegate, CallsItsTargetAndPrintsItsTypeName) {
    auto plain = std::make_shared<Plain>();
    const SlotDelegate on(plain, &Plain::On);
    const SlotDelegate look(plain, &Plain::Look);
    on(nullptr);
    look(nullptr);
    EXPECT_EQ(plain->calls, 1);
    EXPECT_EQ(plain->looks, 1);
    EXPECT_EQ(on.ToString(), "KEL.Lib.Basic.SlotDelegate");
    EXPECT_EQ(SlotDelegate().ToString(), "");
    SlotDelegate()(nullptr);  // the absent slot does nothing
}

TEST(SlotDelegate, AMemberSlotNeverKeepsItsTargetAlive) {
    auto plain = std::make_shared<Plain>();
    const std::weak_ptr<Plain> watch = plain;
    const SlotDelegate on(plain, &Plain::On);
    EXPECT_TRUE(on.IsAlive());
    plain.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(on.IsAlive());
    on(nullptr);  // skipped: the sanitizer build reports a call on the dead target
}
