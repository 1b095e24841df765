// Cutscenes: a chain of steps made from templates, initialised ahead of play up to the load
// depth, played one after another with actions that end inside their Play or frames later;
// a branching step and its selector; the intro scene's entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/cutscene/BranchSelector.h"
#include "battlefield/cutscene/BranchedCutsceneAction.h"
#include "battlefield/cutscene/CutsceneAction.h"
#include "battlefield/cutscene/CutsceneController.h"
#include "battlefield/cutscene/CutsceneControllerSceneEntry.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "support/EngineTest.h"
#include "ui/scene/SceneStack.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::cutscene::BranchedCutsceneAction;
using kel::cutscene::BranchSelectorEntry;
using kel::cutscene::CutsceneAction;
using kel::cutscene::CutsceneController;
using kel::cutscene::CutsceneControllerSceneEntry;
using kel::cutscene::ListBranchSelector;
using kel::structure::Key;
using Journal = std::vector<std::string>;

// A step's action: writes "Init <name>" and "Play <name>" into the journal and completes
// inside its Play or the given number of frames later.
class JournalAction : public kel::game::actionsystem::engine::ActionKBehavior {
public:
    // A count of 0 frames selects completion inside Play; any other count goes through the
    // routine.
    JournalAction(std::shared_ptr<Journal> a_journal, std::string a_name, int a_frames)
        : m_journal(std::move(a_journal)), m_name(std::move(a_name)), m_frames(a_frames) {}

    void Init() override { m_journal->push_back("Init " + m_name); }
    void Play() override {
        m_journal->push_back("Play " + m_name);
        if (m_frames == 0) {
            // Completes while the caller is still inside Play, so whatever follows a step's
            // completion runs within this call. The instant timing exists to cover that path.
            complete();
        } else {
            (void)StartRoutine(wait());
        }
    }

private:
    // Yields once per frame for m_frames frames and then completes, so completion arrives from the
    // engine's frame update and not from Play.
    platform::Routine wait() {
        for (int i = 0; i < m_frames; ++i) {
            co_yield platform::NextFrame{};
        }
        complete();
    }

    // Shared with the fixture and with every other action made from the templates, so one list
    // shows the order of events across all steps.
    std::shared_ptr<Journal> m_journal;
    std::string m_name;
    int m_frames;
};

// Runs each test with both stub timings, since a chain must behave the same whether its actions
// end inside Play or frames later. Tests describe steps as templates, load them through the
// controller and then read the journal: "Made" for each instantiation, "Init" and "Play" from the
// actions.
class Cutscenes : public testsupport::EngineTest, public ::testing::WithParamInterface<StubTiming> {
protected:
    Cutscenes() : parent(Engine().CreateObject("Stage")) {}

    int Frames() const { return GetParam().kind == StubTiming::Kind::Instant ? 0 : GetParam().frames; }
    // A step template: a step whose action is a child "Action", followed by `a_next`.
    std::shared_ptr<platform::Template> Step(const std::string& a_name,
                                             std::shared_ptr<const platform::Template> a_next) {
        // The body runs at every instantiation, not here, so the number of "Made" lines tells how
        // often a template was used. The captured a_next keeps the following template alive for as
        // long as this one exists.
        return AddTemplate(a_name, [this, a_name, a_next](platform::SceneObject& a_root) {
            journal->push_back("Made " + a_name);
            auto* step = a_root.AddBehavior<CutsceneAction>();
            platform::SceneObject* action = Engine().CreateObject("Action", &a_root);
            step->SetDecoratedAction(action->AddBehavior<JournalAction>(journal, a_name, Frames()));
            // A null template marks the last step of a chain.
            step->SetNextTemplate(a_next);
        });
    }
    // A chain of steps "0" to "count - 1" as the cutscene "Chain".
    void Chain(int a_count) {
        std::shared_ptr<platform::Template> next;
        // Built from the back, because a step needs the template of its successor. Chain(3) makes
        // "2" with no successor, then "1" leading to "2", and last the first step leading to "1".
        // With Chain(1) the loop does not run and the first step has no successor.
        for (int i = a_count - 1; i > 0; --i) {
            next = Step(std::to_string(i), next);
        }
        const std::shared_ptr<const platform::Template> second = next;
        // The first step carries the address that the controller derives from Key("Chain"), which
        // is why it shows up in the journal under this name and not as "0".
        Step("Chain.CutscenePrefab", second);
    }
    [[nodiscard]] long Count(const std::string& a_prefix) const {
        // Matches the start of the line: "Play" counts the plays of all steps, while "Play 1"
        // would also count "Play 10". Longer chains therefore count by the bare verb.
        return std::count_if(journal->begin(), journal->end(), [&a_prefix](const std::string& a_line) {
            return a_line.rfind(a_prefix, 0) == 0;
        });
    }
    [[nodiscard]] std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& line : *journal) {
            if (line.rfind("Play ", 0) == 0) {
                // Cuts off the five characters of "Play " and keeps the step's name.
                plays.push_back(line.substr(5));
            }
        }
        return plays;
    }
    // Branched steps are included, as they are CutsceneActions too. A result of 0 shows that no
    // step object was left behind.
    [[nodiscard]] std::size_t StepsLeft() {
        return Engine().FindObjectsOfType<CutsceneAction>().size();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Must stay declared before the controller, whose initialiser reads it; members are
    // initialised in the order of their declaration.
    platform::SceneObject* parent;
    std::shared_ptr<CutsceneController> controller =
        KObject::Make<CutsceneController>(parent);
};

TEST_P(Cutscenes, AChainOfThreeStepsPlaysInOrderAndLeavesNoStepBehind) {
    Chain(3);
    controller->Load(Key("Chain"));
    EXPECT_TRUE(journal->empty()) << "the template loads in a later frame";
    ASSERT_TRUE(StepUntil([&] { return Count("Play 2") == 1; }, 60));
    // Gives the last action time to end, plus two frames for the cutscene to finish and the step
    // objects to go.
    StepFrames(Frames() + 2);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Chain.CutscenePrefab", "1", "2"}));
    EXPECT_EQ(Count("Init"), 3);
    EXPECT_EQ(controller->CurrentCutscene(), nullptr) << "the cutscene has ended";
    EXPECT_EQ(StepsLeft(), 0U) << "each step destroyed itself after its action";
    EXPECT_EQ(parent->ChildCount(), 0U);
}

TEST_P(Cutscenes, AChainOf150StepsIsInitialisedAheadToTheLoadDepthAndAgainAfterThe100thStep) {
    Chain(150);
    controller->Load(Key("Chain"));
    // One frame loads the template and starts the first step. With instant actions the whole chain
    // of 150 also plays within this frame, which is why the checks on the stages in between apply
    // to the other timing alone.
    StepFrames(1);
    if (Frames() > 0) {
        EXPECT_EQ(Count("Init"), 101) << "depths 0 to 100";
        // Depths 0 to 100 are 101 steps, and the one at depth 100 has already made the step after
        // it. That last one exists but is not initialised yet, hence one more "Made" than "Init".
        EXPECT_EQ(Count("Made"), 102) << "the step at depth 100 made its successor";
        EXPECT_EQ(Count("Play"), 1);
        ASSERT_TRUE(StepUntil([&] { return Count("Play") == 101; }, 150 * (Frames() + 2)));
        // 101 steps were initialised at the start; the remaining 49 followed in a second pass,
        // which ended early because the chain did.
        EXPECT_EQ(Count("Init"), 150) << "from step 101 on, once the 100th had finished";
        // The depth counts played steps since the last pass of initialising, so it is back at 0
        // here.
        EXPECT_EQ(controller->CurrentPlayDepth(), 0U);
        // 49 steps are left, and the limit allows for 60 of them.
        ASSERT_TRUE(StepUntil([&] { return Count("Play") == 150; }, 60 * (Frames() + 2)));
        StepFrames(Frames() + 2);
    }
    std::vector<std::string> expected = {"Chain.CutscenePrefab"};
    for (int i = 1; i < 150; ++i) {
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(Plays(), expected);
    EXPECT_EQ(Count("Init"), 150) << "each step initialised once";
    EXPECT_EQ(Count("Made"), 150) << "and made once: no orphan step";
    EXPECT_EQ(controller->CurrentCutscene(), nullptr);
    // Destroyed steps can still be found until the frame is over, so one more frame passes before
    // they are counted.
    StepFrames(1);
    EXPECT_EQ(StepsLeft(), 0U);
}

TEST_P(Cutscenes, TwoLoadsEachInstantiateTheTemplateAfresh) {
    Chain(1);
    controller->Load(Key("Chain"));
    StepFrames(Frames() + 3);
    controller->Load(Key("Chain"));
    StepFrames(Frames() + 3);
    // The template writes its "Made" line on each instantiation, so two lines mean that the second
    // load did not reuse the objects of the first.
    EXPECT_EQ(Count("Made Chain.CutscenePrefab"), 2);
    EXPECT_EQ(Count("Play"), 2);
}

// A step "Ask" whose selector offers "Left" (steps L1, L2) and "Right" (steps R1, R2), after
// the step "Intro".
class Branching : public Cutscenes {
protected:
    Branching() {
        // The inner call makes the second step of the alternative, which ends there; the outer one
        // makes the first step leading to it.
        const auto left = Step("L1", Step("L2", nullptr));
        const auto right = Step("R1", Step("R2", nullptr));
        // Built by hand instead of through Step, because this step needs the branched type and a
        // selector in addition to its action.
        const auto ask = AddTemplate("Ask", [this, left, right](platform::SceneObject& a_root) {
            journal->push_back("Made Ask");
            auto* step = a_root.AddBehavior<BranchedCutsceneAction>();
            platform::SceneObject* action = Engine().CreateObject("Action", &a_root);
            step->SetDecoratedAction(action->AddBehavior<JournalAction>(journal, "Ask", Frames()));
            // Created after "Action", which makes it child 1 of the step. The test fetches it by
            // that index, so the order of the two must stay.
            platform::SceneObject* choice = Engine().CreateObject("Choice", &a_root);
            auto* selector = choice->AddBehavior<ListBranchSelector>();
            // Starts hidden; the test takes its becoming active as the sign that the selector is
            // being played.
            choice->SetActive(false);
            std::vector<BranchSelectorEntry*> entries;
            // Entries are made in the order left, right, so child 0 of the choice stands for L1
            // and child 1 for R1. Results and branch list use the same two templates.
            for (const auto& result : {left, right}) {
                auto* entry = Engine().CreateObject("Entry", choice)->AddBehavior<BranchSelectorEntry>();
                entry->SetResult(result);
                entries.push_back(entry);
            }
            selector->SetEntries(entries);
            step->SetSelector(selector);
            step->SetBranch({left, right});
        });
        Step("Branch.CutscenePrefab", ask);
    }
    // Returns the first branched step found, or null when none exists. The pointer must not be
    // used after the step has been destroyed, so the test finishes with it before the chosen steps
    // play.
    BranchedCutsceneAction* Ask() {
        for (CutsceneAction* step : Engine().FindObjectsOfType<CutsceneAction>()) {
            if (auto* branching = dynamic_cast<BranchedCutsceneAction*>(step)) {
                return branching;
            }
        }
        return nullptr;
    }
};

TEST_P(Branching, TheChosenAlternativeGoesOnAndTheOtherIsDestroyedWithItsSteps) {
    controller->Load(Key("Branch"));
    ASSERT_TRUE(StepUntil([&] { return Count("Play Ask") == 1; }, 60));
    BranchedCutsceneAction* ask = Ask();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Branch().size(), 2U);
    // Nothing has been chosen yet, so both alternatives are prepared in advance, down to their
    // second steps.
    EXPECT_EQ(Count("Init L1"), 1) << "each alternative's first step initialised once";
    EXPECT_EQ(Count("Init L2"), 1);
    StepFrames(Frames() + 1);
    platform::SceneObject* choice = ask->Object().Child(1);
    ASSERT_TRUE(choice->ActiveSelf()) << "the selector plays once the step's action is done";
    EXPECT_EQ(Count("Play L1") + Count("Play R1"), 0);

    // Child 1 is the entry for the right alternative, so R1 and R2 must play and L1 and L2 must
    // not.
    choice->Child(1)->GetBehavior<BranchSelectorEntry>()->Select();
    ASSERT_TRUE(StepUntil([&] { return Count("Play R2") == 1; }, 60));
    StepFrames(Frames() + 2);
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Branch.CutscenePrefab", "Ask", "R1", "R2"}));
    // The six are the opening step, "Ask", L1, L2, R1 and R2: the left steps were made as well,
    // although they did not play.
    EXPECT_EQ(Count("Made"), 6) << "every step made once";
    EXPECT_EQ(StepsLeft(), 0U) << "the left steps went with the choice";
    EXPECT_EQ(parent->ChildCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Timings, Cutscenes, ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const ::testing::TestParamInfo<StubTiming>& a_info) {
                             return a_info.param.Name();
                         });
// Branching is a test suite of its own, so the instantiation for Cutscenes does not cover its
// tests.
INSTANTIATE_TEST_SUITE_P(Timings, Branching, ::testing::ValuesIn(battlefieldtest::BothTimings()),
                         [](const ::testing::TestParamInfo<StubTiming>& a_info) {
                             return a_info.param.Name();
                         });

// Takes no timing parameter: the tests here either use a fixed action of 10 frames or play no
// step.
class IntroScene : public testsupport::EngineTest {};

TEST_F(IntroScene, PushingTheIntroSceneShowsItsEntryWhichPlaysTheIntroUnderTheCutsceneParent) {
    auto journal = std::make_shared<Journal>();
    AddTemplate("Council.Room.Headquarter.DadidOdiro.Cutscene.Intro.CutscenePrefab",
                [this, journal](platform::SceneObject& a_root) {
                    auto* step = a_root.AddBehavior<CutsceneAction>();
                    platform::SceneObject* action = Engine().CreateObject("Action", &a_root);
                    step->SetDecoratedAction(
                        action->AddBehavior<JournalAction>(journal, "Intro", 10));
                });
    // Both are filled in when the scene is built during the push. The builder captures them by
    // reference, so they have to live until that has happened.
    CutsceneControllerSceneEntry* entry = nullptr;
    platform::SceneObject* stage = nullptr;
    AddScene("HeadquarterIntro", [&entry, &stage](platform::Scene& a_scene) {
        platform::SceneObject* object = a_scene.CreateObject("Entry");
        stage = a_scene.CreateObject("Stage");
        entry = object->AddBehavior<CutsceneControllerSceneEntry>();
        // The key in this holder equals the one the scene is pushed with, and that is how the
        // stack finds the entry.
        entry->SetId(object->AddBehavior<kel::structure::KeyHolderWriter>(Key("HeadquarterIntro")));
        entry->SetCutsceneParent(stage);
    });
    kel::scene::SceneStack& stack = *kel::scene::SceneStack::Instance();
    const auto pushed =
        stack.Push(Key("HeadquarterIntro"), false, kel::scene::SceneStack::PushMode::Single);
    ASSERT_TRUE(StepUntil([&] { return pushed->Completed(); }, 60));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(stack.Top(), entry) << "the entry is found by its key holder's key";
    ASSERT_NE(entry->Controller(), nullptr) << "shown by the push";
    ASSERT_TRUE(StepUntil([&] { return journal->size() == 2; }, 10));
    EXPECT_EQ(*journal, (Journal{"Init Intro", "Play Intro"}));
    EXPECT_EQ(stage->ChildCount(), 1U) << "the cutscene is made under the parent";
    // Covers the 10 frames of the action and two more for the step to be removed from the stage.
    StepFrames(12);
    EXPECT_EQ(stage->ChildCount(), 0U);

    entry->Hide();
    entry->Unload();
    EXPECT_TRUE(entry->Load()->Completed());
    EXPECT_EQ(journal->size(), 2U) << "hide, unload and load leave the cutscene alone";
}

TEST_F(IntroScene, ATemplateThatIsMissingOrHoldsNoStepPlaysNothing) {
    AddTemplate("Empty.CutscenePrefab", [](platform::SceneObject&) {});
    // No parent is given, which the controller has to accept.
    const auto controller = KObject::Make<CutsceneController>(nullptr);
    controller->Load(Key("Missing"));
    controller->Load(Key("Empty"));
    StepFrames(2);
    EXPECT_EQ(controller->CurrentCutscene(), nullptr);
    // The message names the full address, the cutscene's key with "CutscenePrefab" behind it. For
    // the missing template the test asks only that no cutscene results.
    EXPECT_EQ(testsupport::EngineLogCount(
                  "CutsceneController: the cutscene Empty.CutscenePrefab has no CutsceneAction on "
                  "its root"),
              1U);
}

}  // namespace
