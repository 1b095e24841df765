// The Rad views and dialogs over a built headquarters state and a fake progress client: the
// balance followed, costs and gains, the progress frame's ticks and cancel, the instant finish
// with exact Rad, too little Rad, and the finish dialog coming back after a purchase.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/game/stat/iap/RadAmountManager.h"
#include "core/basic/Keys.h"
#include "core/structure/KeyHolderWriter.h"
#include "headquarters/ui/BaseRadViewFrame.h"
#include "headquarters/ui/InstantFinishDialog.h"
#include "headquarters/ui/InsufficientDialog.h"
#include "headquarters/ui/ProgressBuildingFrame.h"
#include "headquarters/ui/RadViewFrame.h"
#include "headquarters/ui/RadViewsTest.h"
#include "headquarters/ui/engine/ProgressBuildingFrameKBehavior.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace radviewstest {
namespace {

using kel::game::stat::iap::RadAmountManager;
using vandrel::ui::BaseRadViewFrame;
using vandrel::ui::InstantFinishDialog;
using vandrel::ui::InstantFinishDialogPtr;
using vandrel::ui::InsufficientDialog;
using vandrel::ui::InsufficientDialogPtr;
using vandrel::ui::ProgressBuildingFrame;
using vandrel::ui::RadViewFrame;

// Five minutes, so one elapsed second leaves 299 seconds, read as 04:59, and fills the bar by
// 1/300. The frame test's expected texts and bar values depend on this length.
constexpr std::chrono::seconds kBuildTime{300};

// A progress frame as a screen makes one: it loads a running build and starts the timer; its
// buttons show the finish dialog for the build and the cancel dialog.
class TestFrame : public ProgressBuildingFrame {
public:
    // The frame shares the client that runs the build with the dialog it is given, so a finish
    // asked for in the dialog and a cancel asked for in the frame act on the same progress.
    TestFrame(Key a_id, kel::progresssystem::ProgressClientManagerPtr a_client,
              InstantFinishDialogPtr a_finishDialog)
        : ProgressBuildingFrame(std::move(a_id), std::move(a_client), std::move(a_finishDialog)) {}

    // The build is stored before the frame is shown and the timer started, because the timer's
    // tick and the finish button both read it.
    void Load(kel::progresssystem::ProgressPtr a_progress) {
        m_buildProgress = std::move(a_progress);
        Show();
        m_timer->Start(true);
    }
    // Calls the tick handler directly, so a test can check one refresh without waiting for the
    // timer. The null parameter stands for the signal's argument.
    void TickNow() { onTimerTick(nullptr); }

protected:
    // Needs a loaded build, since it dereferences the stored progress for its id. The fixed cost
    // of 100 and the name "One" stand in for what a real screen would work out.
    void showInstantFinishDialogSlot(const kel::basic::BasicSignalParameterPtr&) override {
        FinishDialog()->Show(m_buildProgress->Id(), 100, "One");
    }
    void showCancelDialogSlot(const kel::basic::BasicSignalParameterPtr&) override {
        CancelDialog()->Show();
    }
};

// The helpers work on the state and client that BuildWithClient sets, so a test calls that first.
// Dialogs keep the client and account they were made with and have to be made again after a
// rebuild.
class RadViewsCase : public RadViewsTest {
protected:
    // Sets the balance (written back to the file).
    void SetRad(std::int32_t a_rad) const {
        // The account offers consuming and generating but no setter here, so the balance is
        // emptied first and then filled. From 300 to 99 this takes 300 and adds 99. Both calls
        // have to succeed for zero as well, because some cases ask for a balance of 0.
        const auto& rad = state->RadManager();
        ASSERT_TRUE(rad->ConsumeRad(rad->Rad()));
        ASSERT_TRUE(rad->GenerateRad(a_rad));
    }
    // A running build of the fake client, started for nothing; one left from before goes.
    kel::progresssystem::ProgressPtr StartBuild(const Key& a_id = Key("Build.One")) {
        // A rebuilt client may already be running a progress, and that one has to end before the
        // new build takes its place.
        if (client->IsProgressing()) {
            client->CancelCurrentProgress();
        }
        // The cost is 0 so that the balance a test has just set stays exact. Tests that check a
        // charge at the start call the state themselves.
        return state->StartBuild(*client, a_id, kBuildTime, 0);
    }
    // Makes the finish dialog in one of its two forms, over the whole state or over the Rad
    // account alone. Each call also replaces the insufficient dialog, so a test's later checks
    // look at the one belonging to the latest finish dialog.
    InstantFinishDialogPtr MakeFinishDialog(bool a_overState) {
        insufficient = KObject::Make<InsufficientDialog>(Key("InsufficientRadDialog"));
        return a_overState ? KObject::Make<InstantFinishDialog>(Key("FinishDialog"), insufficient,
                                                                client, state)
                           : KObject::Make<InstantFinishDialog>(Key("FinishDialog"), insufficient,
                                                                client, state->RadManager());
    }

    InsufficientDialogPtr insufficient;
};

TEST(RadViewFrame, follows_the_loaded_holders_balance_and_leaves_the_one_before) {
    auto frame = KObject::Make<RadViewFrame>(Key("RadViewFrame"));
    auto first = KObject::Make<RadAmountManager>(Key("First"), 10);
    auto second = KObject::Make<RadAmountManager>(Key("Second"), 20);

    frame->Load(first);
    EXPECT_EQ(frame->RadLabel()->Text(), "10");
    // No second Load happens here: the label moves from 10 to 15 because the frame listens to the
    // holder's changes.
    ASSERT_TRUE(first->GenerateRad(5));
    EXPECT_EQ(frame->RadLabel()->Text(), "15");

    frame->Load(second);
    EXPECT_EQ(frame->RadLabel()->Text(), "20");
    ASSERT_TRUE(first->GenerateRad(5));
    EXPECT_EQ(frame->RadLabel()->Text(), "20");
    // Spending all 20 shows "0" rather than an empty label, and proves the frame now follows the
    // second holder.
    ASSERT_TRUE(second->ConsumeRad(20));
    EXPECT_EQ(frame->RadLabel()->Text(), "0");
}

TEST(RadViewFrame, hide_costs_shows_the_last_gain_again_only_in_gain_mode) {
    using Step = std::function<void(RadViewFrame&)>;
    const Step gain5 = [](RadViewFrame& a_frame) { a_frame.ShowGenerate(5); };
    const Step gain7 = [](RadViewFrame& a_frame) { a_frame.ShowGenerate(7); };
    const Step cost20 = [](RadViewFrame& a_frame) { a_frame.ShowCosts(20); };
    const Step hideCosts = [](RadViewFrame& a_frame) { a_frame.HideCosts(); };
    const Step hideAll = [](RadViewFrame& a_frame) { a_frame.HideAll(); };
    // A case is a sequence of calls on a fresh frame and the state expected at its end. Each
    // sequence contains the cost of 20, which is why the cost label is checked with the same text
    // for all of them.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool costShown;
        bool gainShown;
        const char* gainText;
    };
    // Hiding a container does not clear its label. After hide all the gain text is still "5", yet
    // the later HideCosts does not bring the gain back, because the gain mode has ended.
    const Case cases[] = {
        {"a cost is shown alone", {gain5, cost20}, true, false, "5"},
        {"never a gain: only the cost goes", {cost20, hideCosts}, false, false, ""},
        {"the last gain comes back", {gain5, cost20, hideCosts}, false, true, "5"},
        {"the later gain is the one remembered",
         {gain5, gain7, cost20, hideCosts},
         false,
         true,
         "7"},
        {"hide all ends the gain mode", {gain5, hideAll, cost20, hideCosts}, false, false, "5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto frame = KObject::Make<RadViewFrame>(Key("RadViewFrame"));
        for (const Step& step : test.steps) {
            step(*frame);
        }
        EXPECT_EQ(frame->CostContainer()->ObjectEnabled(), test.costShown);
        EXPECT_EQ(frame->GenerateContainer()->ObjectEnabled(), test.gainShown);
        EXPECT_EQ(frame->GenerateLabel()->Text(), test.gainText);
        EXPECT_EQ(frame->CostLabel()->Text(), "20 Rad");
    }
}

TEST(BaseRadViewFrame, shows_the_income_cycle_in_its_progress_container) {
    auto frame = KObject::Make<BaseRadViewFrame>(Key("TopBar.RadViewFrame"));
    // The progress container's id is built from the frame's own id, while the Rad label keeps a
    // fixed id whatever the frame is called.
    EXPECT_EQ(frame->ProgressContainer()->Id().FullPath(), "TopBar.RadViewFrame.ProgressContainer");
    EXPECT_EQ(frame->RadLabel()->Id().FullPath(), "RadAmountLabel");

    frame->ShowProgress(5, 0.25F);
    EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->CostContainer()->ObjectEnabled());
    EXPECT_EQ(frame->ProgressRadLabel()->Text(), "5");
    EXPECT_FLOAT_EQ(frame->ProgressMask()->Fill(), 0.25F);

    // A cost covers the progress display without ending its mode, so HideCosts brings the progress
    // back. ShowGenerate replaces the mode, and HideAll then leaves neither container shown.
    frame->ShowCosts(30);
    EXPECT_FALSE(frame->ProgressContainer()->ObjectEnabled());
    frame->HideCosts();
    EXPECT_TRUE(frame->ProgressContainer()->ObjectEnabled());
    frame->ShowGenerate(5);
    EXPECT_FALSE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_TRUE(frame->GenerateContainer()->ObjectEnabled());
    frame->HideAll();
    EXPECT_FALSE(frame->ProgressContainer()->ObjectEnabled());
    EXPECT_FALSE(frame->GenerateContainer()->ObjectEnabled());
}

TEST(ProgressBuildingFrame, time_left_reads_days_hours_minutes_seconds_in_a_fixed_width_run) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    // The cases cover the edges of the format: 26 hours carry over into 1 day and 2 hours, 100
    // days widen the day field to three digits, and a negative span is held at zero instead of
    // printing a minus sign.
    const struct {
        kel::progresssystem::TimeSpan span;
        const char* text;
    } cases[] = {
        {seconds(299), "<mspace=0.6em>00.00:04:59</mspace>"},
        {hours(26) + minutes(3) + seconds(4), "<mspace=0.6em>01.02:03:04</mspace>"},
        {hours(24 * 100), "<mspace=0.6em>100.00:00:00</mspace>"},
        {seconds(-5), "<mspace=0.6em>00.00:00:00</mspace>"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ProgressBuildingFrame::TimeLeftText(test.span), test.text);
    }
}

TEST_F(RadViewsCase, the_progress_frame_ticks_its_build_and_hides_once_it_completed) {
    BuildWithClient();
    const auto progress = StartBuild();
    ASSERT_NE(progress, nullptr);
    auto frame = KObject::Make<TestFrame>(Key("Frame"), client, MakeFinishDialog(true));
    EXPECT_EQ(frame->FinishButton()->Id().FullPath(), "Frame.FinishButton");
    EXPECT_EQ(frame->FinishButton()->Label()->Text(), "Finish");
    frame->Load(progress);
    // Before the build's first tick the whole duration is left.
    frame->TickNow();
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:05:00</mspace>");

    // Order matters here: the clock moves, the build's own tick takes up the new time, and then
    // the frame reads the build. This time the frame is reached through the running timer and not
    // through TickNow.
    Clock().AdvanceSeconds(1);
    progress->Tick();
    Tick();
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:04:59</mspace>");
    EXPECT_FLOAT_EQ(frame->Progressbar()->Value(), 1.0F / 300.0F);

    // Hidden without Hide, a tick changes nothing.
    frame->SetObjectEnabled(false);
    // By now 61 seconds have passed for the build, but the label has to stay at 04:59, since the
    // handler leaves a disabled frame alone.
    Clock().AdvanceSeconds(60);
    progress->Tick();
    frame->TickNow();
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:04:59</mspace>");
    frame->SetObjectEnabled(true);

    // Completed between two ticks: shown full at the next, then hidden.
    Clock().AdvanceSeconds(400);
    // In total 461 seconds have passed for a build of 300. The time left stops at zero and the bar
    // at 1, and the frame lets go of the build and stops its timer.
    progress->Tick();
    Tick();
    EXPECT_FLOAT_EQ(frame->Progressbar()->Value(), 1.0F);
    EXPECT_EQ(frame->TimeLeftLabel()->Text(), "<mspace=0.6em>00.00:00:00</mspace>");
    EXPECT_FALSE(frame->ObjectEnabled());
    EXPECT_EQ(frame->BuildProgress(), nullptr);
    EXPECT_FALSE(frame->Timer()->Running());
}

TEST_F(RadViewsCase, cancelling_deletes_the_build_returns_no_rad_and_hides_the_frame) {
    BuildWithClient();
    SetRad(500);
    if (client->IsProgressing()) {
        client->CancelCurrentProgress();
    }
    // Started through the state with a cost of 200, so 500 Rad become 300. The balance still being
    // 300 after the cancel shows that the price is not returned.
    const auto progress = state->StartBuild(*client, Key("Build.One"), kBuildTime, 200);
    ASSERT_NE(progress, nullptr);
    auto frame = KObject::Make<TestFrame>(Key("Frame"), client, MakeFinishDialog(true));
    frame->Load(progress);

    // Cancelling takes two releases: the frame's button merely opens the dialog, and the dialog's
    // apply button ends the build.
    Release(*frame->CancelButton());
    ASSERT_TRUE(frame->CancelDialog()->ObjectEnabled());
    Release(*frame->CancelDialog()->ApplyButton());

    EXPECT_FALSE(frame->CancelDialog()->ObjectEnabled());
    EXPECT_FALSE(frame->ObjectEnabled());
    EXPECT_EQ(frame->BuildProgress(), nullptr);
    // A cancelled progress counts as completed without success, so code waiting on it has to check
    // both.
    EXPECT_TRUE(progress->Completed());
    EXPECT_FALSE(progress->Success());
    EXPECT_FALSE(client->IsProgressing());
    EXPECT_EQ(StoredProgresses(Key("Fake")), 0);
    EXPECT_EQ(state->RadManager()->Rad(), 300);
    EXPECT_EQ(StoredRad(), 300);
}

TEST_F(RadViewsCase, finishing_takes_exactly_the_cost_or_opens_the_insufficient_dialog) {
    // With a cost of 100, exactly 100 is enough and leaves 0, 250 leaves 150, while 99 falls one
    // short and stays untouched.
    const struct {
        std::int32_t balance;
        bool finishes;
        std::int32_t radAfter;
    } cases[] = {{100, true, 0}, {250, true, 150}, {99, false, 99}, {0, false, 0}};
    // Both forms of the dialog run through the same balances and have to agree. Each case rebuilds
    // the client, so its list of finished ids starts empty.
    for (const bool overState : {true, false}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::string(overState ? "over the state, " : "over the account, ") +
                         std::to_string(test.balance) + " Rad");
            BuildWithClient();
            const auto dialog = MakeFinishDialog(overState);
            SetRad(test.balance);
            const auto progress = StartBuild();
            ASSERT_NE(progress, nullptr);

            dialog->Show(Key("Build.One"), 100, "One");
            EXPECT_TRUE(dialog->ObjectEnabled());
            EXPECT_EQ(dialog->Message()->Text(), "Finish One for 100 RAD?");
            Release(*dialog->ApplyButton());

            EXPECT_FALSE(dialog->ObjectEnabled());
            EXPECT_EQ(progress->Success(), test.finishes);
            // The count of 1 or 0 yields either one "Build.One" or an empty list, so a second
            // finish of the same build would fail as well.
            EXPECT_EQ(client->finished,
                      std::vector<std::string>(test.finishes ? 1 : 0, "Build.One"));
            EXPECT_EQ(state->RadManager()->Rad(), test.radAfter);
            // The stored balance is compared next to the one in memory, so a charge that was not
            // written back is noticed.
            EXPECT_EQ(StoredRad(), test.radAfter);
            EXPECT_EQ(insufficient->ObjectEnabled(), !test.finishes);
            if (!test.finishes) {
                EXPECT_EQ(insufficient->Message()->Text(), "You need 100 RAD");
                EXPECT_EQ(insufficient->ApplyButton()->Label()->Text(), "Instant RAD");
            }
        }
    }
}

TEST_F(RadViewsCase, over_the_state_a_refused_finish_or_a_negative_cost_charges_nothing) {
    BuildWithClient();
    const auto dialog = MakeFinishDialog(true);
    SetRad(300);
    ASSERT_NE(StartBuild(), nullptr);

    // Not the build running, and a negative cost: neither charges, neither asks for Rad.
    for (const std::int32_t cost : {100, -5}) {
        // With 300 Rad the first case could be paid, so the refusal comes from the id that is not
        // running. The second names the running build, so there the cost of -5 is the reason.
        dialog->Show(Key(cost > 0 ? "Build.Other" : "Build.One"), cost, "Other");
        Release(*dialog->ApplyButton());

        EXPECT_FALSE(dialog->ObjectEnabled());
        // The fake client records an id before passing the call on, so an empty list means the
        // dialog did not ask it to finish anything.
        EXPECT_TRUE(client->finished.empty());
        EXPECT_EQ(state->RadManager()->Rad(), 300);
        EXPECT_EQ(StoredRad(), 300);
        EXPECT_FALSE(insufficient->ObjectEnabled());
    }
}

TEST_F(RadViewsCase, the_finish_dialog_comes_back_only_after_a_succeeded_purchase) {
    const struct {
        bool succeeded;
        bool shopLoadsLater;
    } cases[] = {{true, false}, {false, false}, {true, true}};
    for (const auto& test : cases) {
        const bool succeeded = test.succeeded;
        SCOPED_TRACE(std::string(succeeded ? "Succeeded" : "Failed") +
                     (test.shopLoadsLater ? ", the shop loading later" : ""));
        BuildWithClient();
        FakeShop& shop = OpenableShop(test.shopLoadsLater);
        const auto dialog = MakeFinishDialog(true);
        SetRad(40);
        const auto progress = StartBuild();
        dialog->Show(Key("Build.One"), 100, "One");
        Release(*dialog->ApplyButton());
        ASSERT_TRUE(insufficient->ObjectEnabled());

        Release(*insufficient->ApplyButton());
        EXPECT_FALSE(insufficient->ObjectEnabled());
        EXPECT_EQ(SceneRequests().back(), "push RadBuyWindow configured additive");
        if (test.shopLoadsLater) {
            EXPECT_EQ(shop.observer, nullptr);
            ShopLoad()->Succeed();
        }
        // The shop has to hold the very object the insufficient dialog waits on, since completing
        // that object is what carries the result back. Stopping here on a mismatch also keeps a
        // null observer from being used below.
        ASSERT_EQ(shop.observer, insufficient->AfterBuy());

        // The shop credits the purchase, then completes the observer with its result.
        if (succeeded) {
            // The Rad is credited before the observer completes, so the balance is already 540
            // when the finish dialog returns.
            ASSERT_TRUE(state->RadManager()->GenerateRad(500));
            shop.observer->SignalizeComplete();
        } else {
            shop.observer->SignalizeFail();
        }
        EXPECT_EQ(dialog->ObjectEnabled(), succeeded);
        if (!succeeded) {
            // A failed purchase leaves the build running and the finish dialog closed, so there is
            // nothing further to press in this case.
            EXPECT_FALSE(progress->Completed());
            continue;
        }
        // The dialog returns with the same name and cost without being shown again by the test.
        // Applying it takes 100 from 540 and leaves 440.
        EXPECT_EQ(dialog->Message()->Text(), "Finish One for 100 RAD?");
        Release(*dialog->ApplyButton());
        EXPECT_TRUE(progress->Success());
        EXPECT_EQ(state->RadManager()->Rad(), 440);
        EXPECT_EQ(StoredRad(), 440);
    }
}

TEST_F(RadViewsCase, a_shop_that_takes_no_observer_fails_the_after_buy_result) {
    BuildWithClient();
    auto dialog = KObject::Make<InsufficientDialog>(Key("InsufficientRadDialog"));
    const auto afterBuy = dialog->Show(30);
    Release(*dialog->ApplyButton());

    EXPECT_TRUE(afterBuy->Completed());
    EXPECT_EQ(afterBuy->State(), kel::basic::Keys::CompleteableState().Failed);
    EXPECT_FALSE(LinesWith("InsufficientDialog cannot hand the purchase to RadBuyWindow").empty());
    // A new Show replaces the result: only the latest caller is told.
    EXPECT_NE(dialog->Show(30), afterBuy);
}

TEST_F(RadViewsCase, the_progress_frame_view_binds_its_parts_and_borrows_a_cancel_dialog) {
    using kel::ui::engine::ApplyRevertDialogKBehavior;
    using vandrel::ui::engine::ProgressBuildingFrameKBehavior;
    // The show system with a dialog area, and the apply-revert dialog's template.
    AddTemplate("UI.Canvas", [](platform::SceneObject& a_root) {
        platform::SceneObject* area = a_root.GetEngine().CreateObject("Dialogs", &a_root);
        area->AddBehavior<platform::RectTransform>();
        // This key is how the dialog system's Init below finds the area, so the two names have to
        // match.
        area->AddBehavior<kel::structure::KeyHolderWriter>(Key("Dialogs"));
        area->AddBehavior<kel::game::ui::UIArea>();
    });
    AddTemplate("UI.Dialog.ApplyRevert.Landscape", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::RectTransform>();
        a_root.AddBehavior<ApplyRevertDialogKBehavior>();
    });
    // The width exceeds the height, which fits the template registered with the Landscape suffix.
    Engine().Screen().SetSize(1920, 1080);
    const auto shows =
        kel::game::ui::UIDynamicShowSystem::Instance()->Init(Key("Canvas"), Key("UI"));
    // The show system has to finish before the dialog system starts, because the dialog area lives
    // on the canvas it brings up. Loading takes several steps, so the test advances until it
    // completes or the limit is reached.
    ASSERT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
    const auto dialogs = kel::game::ui::UIDialogSystem::Instance()->Init(
        Key("Dialogs"), Key("UI"), {Key("Dialog.ApplyRevert")});
    ASSERT_TRUE(StepUntil([&] { return dialogs->Completed(); }, 10));

    BuildWithClient();
    platform::SceneObject* root = Engine().CreateObject("Frame");
    root->AddBehavior<platform::RectTransform>();
    auto* view = root->AddBehavior<ProgressBuildingFrameKBehavior>();
    platform::SceneObject* name = Engine().CreateObject("Frame.Name", root);
    name->AddBehavior<platform::RectTransform>();
    auto* nameView = name->AddBehavior<kel::ui::engine::LabelKBehavior>();
    // The part is assigned before the component, so that SetComponent can pass the frame's name
    // label on to it.
    view->SetPartView(ProgressBuildingFrameKBehavior::NameLabel, nameView);
    auto frame = KObject::Make<TestFrame>(Key("Frame"), client, MakeFinishDialog(true));

    view->SetComponent(frame);
    EXPECT_EQ(nameView->KComponent(), frame->NameLabel());
    ApplyRevertDialogKBehavior* cancel = view->CancelDialogView();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->KComponent(), frame->CancelDialog());

    // Removing the component has to unbind the parts and give the borrowed dialog back. The
    // pointer taken earlier shows that the dialog view itself was cleared, not merely forgotten by
    // the frame's view.
    view->RemoveComponent();
    EXPECT_EQ(nameView->KComponent(), nullptr);
    EXPECT_EQ(cancel->KComponent(), nullptr);
    EXPECT_EQ(view->CancelDialogView(), nullptr);
}

}  // namespace
}  // namespace radviewstest
