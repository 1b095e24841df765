// The slot of a hook: empty at first, one value a type, and a scope that puts back what it
// replaced, so nested stand-ins of tests unwind in order.

#include "core/structure/Installed.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Greeter : std::function<std::string()> {
    using function::function;
};
struct OtherGreeter : std::function<std::string()> {
    using function::function;
};

using Slot = kel::structure::Installed<Greeter>;

TEST(Installed, AnInstallGivesWhatItReplacedAndEachHookTypeHasItsOwnSlot) {
    EXPECT_FALSE(Slot::Get());
    EXPECT_FALSE(Slot::Install([] { return std::string("first"); }));
    const Greeter first = Slot::Install([] { return std::string("second"); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first(), "first");
    EXPECT_EQ(Slot::Get()(), "second");
    EXPECT_FALSE(kel::structure::Installed<OtherGreeter>::Get());
    Slot::Uninstall();
    EXPECT_FALSE(Slot::Get());
}

TEST(Installed, ScopesPutBackWhatWasInstalledBeforeThem) {
    (void)Slot::Install([] { return std::string("game"); });
    {
        const Slot::Scope outer([] { return std::string("outer"); });
        {
            const Slot::Scope inner([] { return std::string("inner"); });
            EXPECT_EQ(Slot::Get()(), "inner");
        }
        EXPECT_EQ(Slot::Get()(), "outer");
    }
    EXPECT_EQ(Slot::Get()(), "game");
    Slot::Uninstall();
}

}  // namespace
