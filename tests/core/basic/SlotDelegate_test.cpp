/*
 * Checks when two slot delegates count as equal, what calling one does, and that a member slot
 * does not own its target. Equality is tested with a table of pairs, where equal pairs must also
 * share a hash code. The other tests bind methods of a plain counting object held by shared_ptr,
 * call the delegates, and read the counters or the liveness after the last owner lets go.
 */
#include "core/basic/SlotDelegate.h"

#include <gtest/gtest.h>

#include <memory>

#include "ObjectMocks.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using objecttest::MockKObject;

namespace {

// Does not derive from KObject, so the tests bind it through a shared_ptr, from which a delegate
// can learn whether the object still exists. looks is mutable so that the const method can count
// too.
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
    // Captures nothing, so two delegates built from it run the same code without state. They must
    // still differ: a closure is identified by the delegate it was first put in and by copies of
    // that one.
    const auto noop = [](const BasicSignalParameterPtr&) {};
    const SlotDelegate closure(noop);
    const SlotDelegate closureCopy = closure;

    // The form of binding must not matter: a slot bound at run time, at compile time, through a
    // raw pointer or through a shared_ptr is the same slot if object and method match. A caller
    // can therefore disconnect with another form than it connected with.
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
        {"method bound at compile time and at run time",
         SlotDelegate::Member<&MockKObject::OnSignal>(a.get()),
         SlotDelegate(a.get(), &MockKObject::OnSignal), true},
        {"bound at compile time, shared and plain handle",
         SlotDelegate::Member<&MockKObject::OnSignal>(std::static_pointer_cast<MockKObject>(a)),
         SlotDelegate::Member<&MockKObject::OnSignal>(a.get()), true},
        {"bound at compile time, other method", SlotDelegate::Member<&MockKObject::OnSignal>(a.get()),
         SlotDelegate::Member<&MockKObject::OnOther>(a.get()), false},
        {"bound at compile time, other object", SlotDelegate::Member<&MockKObject::OnSignal>(a.get()),
         SlotDelegate(b.get(), &MockKObject::OnSignal), false},
        {"bound at compile time, const method", SlotDelegate::Member<&Plain::Look>(plain),
         SlotDelegate(plain, &Plain::Look), true},
        {"closure and its copy", closure, closureCopy, true},
        {"two closures on the same code", SlotDelegate(noop), SlotDelegate(noop), false},
        {"two absent slots", SlotDelegate(), SlotDelegate(), true},
        {"absent and present", SlotDelegate(), closure, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        // Hash codes are compared for equal pairs only, because unequal delegates may collide.
        if (c.equal) {
            EXPECT_EQ(c.left.GetHashCode(), c.right.GetHashCode()) << c.what;
        }
    }
}

TEST(SlotDelegate, CallsItsTargetAndPrintsItsTypeName) {
    auto plain = std::make_shared<Plain>();
    const SlotDelegate on(plain, &Plain::On);
    const SlotDelegate look(plain, &Plain::Look);
    // The null parameter is fine here because the methods of Plain never look at it.
    on(nullptr);
    look(nullptr);
    SlotDelegate::Member<&Plain::On>(plain)(nullptr);
    // A pointer to a const object is enough to bind a const method.
    SlotDelegate::Member<&Plain::Look>(std::shared_ptr<const Plain>(plain))(nullptr);
    // Two calls each: one through the run-time binding and one through the compile-time binding.
    EXPECT_EQ(plain->calls, 2);
    EXPECT_EQ(plain->looks, 2);
    EXPECT_EQ(on.ToString(), "KEL.Lib.Basic.SlotDelegate");
    // An absent slot prints as empty text instead of the type name.
    EXPECT_EQ(SlotDelegate().ToString(), "");
    SlotDelegate()(nullptr);  // the absent slot does nothing
}

TEST(SlotDelegate, AMemberSlotNeverKeepsItsTargetAlive) {
    auto plain = std::make_shared<Plain>();
    // Observes the object without owning it, so it expires only if neither delegate holds a strong
    // reference.
    const std::weak_ptr<Plain> watch = plain;
    const SlotDelegate on(plain, &Plain::On);
    const SlotDelegate bound = SlotDelegate::Member<&Plain::On>(plain);
    EXPECT_TRUE(on.IsAlive());
    EXPECT_TRUE(bound.IsAlive());
    // Drops the test's only owner while both delegates still exist.
    plain.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(on.IsAlive());
    EXPECT_FALSE(bound.IsAlive());
    on(nullptr);  // skipped: the sanitizer build reports a call on the dead target
    bound(nullptr);
}
