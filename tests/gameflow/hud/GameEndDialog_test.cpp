// The end of a match's dialog: its message, colour and outcome list by the mission's state,
// and its return button going back to the main scene.

#include "gameflow/hud/GameEndDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentUITest.h"
#include "core/basic/EmptyCommand.h"
#include "core/basic/KObject.h"
#include "core/stats/StatInt.h"
#include "gameflow/hud/engine/HudViews.h"
#include "gameflow/missionsystem/AbstractMission.h"
#include "gameflow/missionsystem/Keys.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace {

using kel::basic::KObject;
using kel::structure::Key;
using vandrel::hud::GameEndDialog;
using vandrel::missionsystem::AbstractMission;

// Supplies what the dialog reads: the texts behind its labels, and missions that have already been
// decided. The texts are installed in the constructor, before a test makes its dialog.
class GameEndDialogTest : public contenttest::ContentUITest {
protected:
    GameEndDialogTest() {
        // Each row is language, group, key and text. The keys in the "Mission" group are the
        // state's path and the mission's type, so a mission in the state "Failed" gives the
        // message "Mission lost" and its type "Story" gives the title.
        Texts({{"English", "Mission", "Failed", "Mission lost"},
               {"English", "Mission", "Succeeded", "Mission won"},
               {"English", "Mission", "Story", "Story"},
               {"English", "UI", "Button.Return", "Return"}});
    }
    // A Story mission with a Rad gain of 400 and a Rad pain of 50, decided as asked.
    static vandrel::missionsystem::AbstractMissionPtr Decided(bool a_failed) {
        // One empty command fills both command arguments, so deciding the mission runs nothing
        // that could disturb the test.
        auto command = KObject::Make<kel::basic::EmptyCommand>(Key("Mission.Test"));
        auto mission = KObject::Make<vandrel::missionsystem::StoryMission>(
            Key("Mission.Test"), Key("Story"), std::vector<AbstractMission::MissionPlayer>{},
            command, command, nullptr);
        (void)mission->AddStat(std::make_shared<kel::stats::StatInt>(Key("Gain.Rad"), 400));
        (void)mission->AddStat(std::make_shared<kel::stats::StatInt>(Key("Pain.Rad"), 50));
        // Decided last, when both stats are already in place. Both are added whatever the outcome,
        // so it is the dialog that has to pick the one that fits.
        a_failed ? mission->Fail() : mission->Succeed();
        return mission;
    }
};

TEST_F(GameEndDialogTest, TheOutcomeReadsTheMissionsStateInItsColourWithItsStats) {
    struct Case {
        bool failed;
        const char* state;
        const char* message;
        const char* color;
        const char* outcome;
    };
    // A failed mission holds Gain.Rad 400 as well as Pain.Rad 50, yet its outcome list must name
    // Pain.Rad alone; a won one must name Gain.Rad alone.
    const Case cases[] = {
        {true, "Failed", "Mission lost", "Color.Orange", "Pain.Rad"},
        {false, "Succeeded", "Mission won", "Color.Green", "Gain.Rad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto dialog = KObject::Make<GameEndDialog>(Key("GameEndWindow"));
        const auto mission = Decided(c.failed);
        // Stops the test if the mission is not in the expected state, since every later check on
        // the dialog follows from it.
        ASSERT_EQ(mission->State().FullPath(), c.state);
        dialog->Load(mission);
        EXPECT_EQ(dialog->Failed(), c.failed);
        EXPECT_EQ(dialog->HeaderTitle()->Text(), "Story");
        EXPECT_EQ(dialog->Message()->Text(), c.message);
        EXPECT_EQ(dialog->Message()->ColorKey().FullPath(), c.color);
        std::vector<std::string> outcome;
        for (const auto& item : dialog->OutcomeModel()->Values()) {
            outcome.push_back(item->Id().FullPath());
        }
        // Comparing whole vectors checks the number of entries too: a failed mission that also
        // listed its gain would not match.
        EXPECT_EQ(outcome, std::vector<std::string>{c.outcome});
        EXPECT_EQ(dialog->ApplyButton()->Label()->Text(), "Return");
    }
}

TEST_F(GameEndDialogTest, ReturnGoesBackToTheMainSceneAloneAndNoneLoadsNothing) {
    auto dialog = KObject::Make<GameEndDialog>(Key("GameEndWindow"));
    // Loading no mission is allowed: the message stays empty and the return button still works.
    dialog->Load(nullptr);
    EXPECT_EQ(dialog->Mission(), nullptr);
    EXPECT_EQ(dialog->Message()->Text(), "");
    contenttest::Release(*dialog->ApplyButton());
    // The whole list of requests is compared, so the button must ask for exactly one scene, and
    // loading nothing must ask for none.
    EXPECT_EQ(SceneRequests(), std::vector<std::string>{"push Main configured single"});
}

TEST_F(GameEndDialogTest, ItsViewShowsTheMessageAndTheOutcomeListAndLetsThemGo) {
    auto dialog = KObject::Make<GameEndDialog>(Key("GameEndWindow"));
    dialog->Load(Decided(true));
    auto* view = Engine()
                     .CreateObject("GameEndWindow")
                     ->AddBehavior<vandrel::hud::engine::GameEndDialogKBehavior>();
    auto* message =
        Engine().CreateObject("Message")->AddBehavior<kel::ui::engine::LabelKBehavior>();
    auto* outcome = Engine()
                        .CreateObject("OutcomeList")
                        ->AddBehavior<kel::ui::engine::AbstractListControlKBehavior>();
    // The label and the list are handed to the view before the dialog is, so that SetComponent
    // finds them and can pass each its part of the dialog.
    view->SetMessageLabel(message);
    view->SetPartView(vandrel::hud::engine::GameEndDialogKBehavior::OutcomeList, outcome);
    view->SetComponent(dialog);
    EXPECT_EQ(view->Shown(), dialog);
    EXPECT_EQ(message->KComponent(), dialog->Message());
    EXPECT_EQ(outcome->KComponent(), dialog->OutcomeList());
    // Removing the dialog must also empty the views of its parts, or they would go on showing a
    // dialog the view has let go.
    view->RemoveComponent();
    EXPECT_EQ(message->KComponent(), nullptr);
    EXPECT_EQ(outcome->KComponent(), nullptr);

    // A plain Dialog has no message or outcome list for this view to show, so the view must stay
    // empty and leave its parts unbound.
    view->SetComponent(KObject::Make<kel::ui::Dialog>(Key("Other")));
    EXPECT_EQ(view->Shown(), nullptr) << "a dialog of another kind is refused";
    EXPECT_EQ(outcome->KComponent(), nullptr);
}

}  // namespace
