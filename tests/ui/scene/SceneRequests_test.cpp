// Scene requests reach the installed scene stack while it lives; without one, each request is
// logged and a push gives nothing to wait for.

#include "ui/scene/SceneRequests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/CompletedCompleteable.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::scene::InstalledSceneRequests;
using kel::scene::PopMode;
using kel::scene::PushMode;
using kel::scene::SceneRequests;
using kel::structure::Key;

// Stands in for the real scene stack and records each request as a line of text. Modes are written
// as their enum numbers, so the expected lines contain 1 for Additive and 2 for Hide; reordering
// those enums would break the comparison.
class Stack : public kel::scene::ISceneRequests {
public:
    std::shared_ptr<kel::basic::ICompleteable> Push(const Key& a_id, bool a_configure,
                                                    PushMode a_mode) override {
        calls.push_back("push " + a_id.FullPath() + (a_configure ? " configured " : " plain ") +
                        std::to_string(static_cast<int>(a_mode)));
        // Already completed but not null, so a push that reached the stack can be told from one
        // that found none.
        return kel::basic::CompletedCompleteable::Make();
    }
    void Pop(const Key& a_id, PopMode a_mode) override {
        calls.push_back("pop " + a_id.FullPath() + " " + std::to_string(static_cast<int>(a_mode)));
    }
    void SetActive(const Key& a_scene) override {
        calls.push_back("activate " + a_scene.FullPath());
    }
    [[nodiscard]] Key TopId() override { return Key("MissionMap"); }

    std::vector<std::string> calls;
};

TEST(SceneRequests, RequestsReachTheInstalledStackWhileItLives) {
    auto stack = std::make_shared<Stack>();
    // The scope takes the plain pointer together with the shared one, and stays in place until the
    // test ends, even after the stack is gone.
    const InstalledSceneRequests::Scope installed({stack.get(), stack});
    EXPECT_NE(SceneRequests::Push(Key("AbilityDetailWindow"), true, PushMode::Additive), nullptr);
    SceneRequests::Pop(Key("AbilityDetailWindow"), PopMode::Hide);
    SceneRequests::SetActive(Key("HeroSelection"));
    EXPECT_EQ(stack->calls,
              (std::vector<std::string>{"push AbilityDetailWindow configured 1",
                                        "pop AbilityDetailWindow 2", "activate HeroSelection"}));
    EXPECT_EQ(SceneRequests::TopId(), Key("MissionMap"));
    const std::weak_ptr<Stack> gone = stack;
    stack.reset();
    // The test gave up its own pointer, so this holds only if the installation does not keep the
    // stack alive.
    ASSERT_TRUE(gone.expired());

    // From here the scope is still installed but its stack is dead, and each request must be
    // logged and dropped.
    testsupport::ClearEngineLog();
    EXPECT_EQ(SceneRequests::Push(Key("Main"), true, PushMode::Single), nullptr);
    SceneRequests::Pop(Key("Main"), PopMode::Unload);
    SceneRequests::SetActive(Key("Main"));
    // With no stack to ask, the top is an empty key.
    EXPECT_FALSE(SceneRequests::TopId().HasValue());
    EXPECT_TRUE(testsupport::EngineLogContains("SceneRequests cannot read the top of"));
    for (const char* request : {"push", "pop", "activate"}) {
        EXPECT_TRUE(testsupport::EngineLogContains(std::string("SceneRequests cannot ") + request +
                                                   " Main: no scene stack is installed"))
            << request;
    }
}

}  // namespace
