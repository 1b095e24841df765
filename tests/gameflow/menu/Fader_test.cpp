// The fader over alpha groups, stepped frame by frame on the engine's clock: the groups that
// are active when it starts take turns, each fully shown between fades, and a group that was
// inactive is never shown; with fewer than two active groups nothing changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameflow/menu/engine/FaderKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "support/EngineTest.h"

namespace {

using vandrel::menu::engine::FaderKBehavior;

class Fader : public testsupport::EngineTest {
protected:
    // A fader over groups named by the letters; the inactive ones are switched off first.
    FaderKBehavior* MakeFader(const std::string& a_groups, const std::string& a_inactive) {
        platform::SceneObject* root = Engine().CreateObject("Fader");
        root->SetActive(false);
        auto* fader = root->AddBehavior<FaderKBehavior>();
        fader->SetFadeTime(0.1F);
        fader->SetWaitTime(0.2F);
        fader->SetAnimateWhenEnabled(true);
        for (const char letter : a_groups) {
            platform::SceneObject* object = Engine().CreateObject(std::string(1, letter), root);
            auto* group = object->AddBehavior<platform::AlphaGroup>();
            group->SetAlpha(0.5F);
            fader->AddGroup(group);
            m_groups.push_back(group);
            if (a_inactive.find(letter) != std::string::npos) {
                object->SetActive(false);
            }
        }
        root->SetActive(true);
        return fader;
    }

    // The groups fully shown, in order, over the frames (a group counted once per showing).
    std::string Shown(int a_frames) {
        std::string order;
        platform::AlphaGroup* last = nullptr;
        for (int frame = 0; frame < a_frames; ++frame) {
            StepFrames(1);
            for (platform::AlphaGroup* group : m_groups) {
                if (group->Alpha() >= 1.0F && group != last) {
                    order += group->Object().Name();
                    last = group;
                }
            }
        }
        return order;
    }

    std::vector<platform::AlphaGroup*> m_groups;
};

TEST_F(Fader, ShowsTheActiveGroupsInTurnAndNeverAnInactiveOne) {
    struct Case {
        const char* groups;
        const char* inactive;
        const char* shown;
    };
    // A showing lasts 0.1 s in, 0.2 s shown and 0.1 s out, about 25 frames; 95 frames show four.
    for (const Case& run : {Case{"abc", "", "abca"}, Case{"abc", "b", "acac"}}) {
        SCOPED_TRACE(run.groups + std::string(" without ") + run.inactive);
        m_groups.clear();
        (void)MakeFader(run.groups, run.inactive);
        EXPECT_EQ(Shown(95), run.shown);
    }
}

TEST_F(Fader, WithFewerThanTwoActiveGroupsLeavesTheAlphas) {
    (void)MakeFader("ab", "b");
    StepFrames(60);
    EXPECT_FLOAT_EQ(m_groups[0]->Alpha(), 0.5F);
    EXPECT_FLOAT_EQ(m_groups[1]->Alpha(), 0.5F);
}

TEST_F(Fader, EachFadeTakesTheFadeTimeAndEachShowingTheWaitTime) {
    FaderKBehavior* fader = MakeFader("ab", "");
    EXPECT_FLOAT_EQ(m_groups[0]->Alpha(), 0.0F) << "every active group starts hidden";
    EXPECT_FLOAT_EQ(m_groups[1]->Alpha(), 0.0F);
    StepFrames(3);  // 0.05 s of 0.1 s
    EXPECT_NEAR(m_groups[0]->Alpha(), 0.5F, 0.1F);
    StepFrames(3 + 10);  // in, then half of the wait
    EXPECT_FLOAT_EQ(m_groups[0]->Alpha(), 1.0F);
    EXPECT_EQ(fader->Current(), m_groups[0]);
    StepFrames(2 + 12 + 6);  // the rest of the wait, out, then the next fade in
    EXPECT_FLOAT_EQ(m_groups[0]->Alpha(), 0.0F);
    EXPECT_EQ(fader->Current(), m_groups[1]);
}

}  // namespace
