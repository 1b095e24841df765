// The show system: the canvas kept for the whole run and its areas, pooled copies shown in an
// area, the timed return against a manual hide, and the loading indicator on top of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/KeyHolderWriter.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"
#include "ui/game/ui/LoadingIndicator.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIDynamicShowSystem.h"

namespace {

using kel::game::ui::LoadingIndicator;
using kel::game::ui::UIArea;
using kel::game::ui::UIDynamicShowSystem;
using kel::mvc::engine::ItemKBehavior;
using kel::mvc::engine::KComponentKBehavior;
using kel::resource::MakeResourceId;
using kel::resource::ResourceIdPtr;
using kel::structure::Key;
using kel::structure::engine::SceneObjectPoolEntry;
using platform::SceneObject;
using testsupport::EngineLogContains;
using testsupport::EngineLogCount;

// Runs the show system and the loading indicator on a test engine whose templates are built in
// code, stepping frames by hand to finish loads and to let timed returns fall due. The ShowSystem
// fixture registers the canvases and templates, and its Init must finish before a test shows
// anything, because areas and templates are unknown until then. A copy then moves between two
// states, active under an area or inactive under the system's own object, and the tests read these
// through IsShown and IsPooled. The indicator tests build on the same fixture and canvas.
void AddArea(SceneObject& a_parent, const std::string& a_id) {
    SceneObject* area = a_parent.GetEngine().CreateObject(a_id, &a_parent);
    area->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_id));
    area->AddBehavior<UIArea>();
}

class ShowSystem : public testsupport::EngineTest {
protected:
    ShowSystem() {
        // The canvas: two areas, one of them nested and inactive, as a designer may leave it.
        AddTemplate("UI.Canvas", [](SceneObject& a_root) {
            AddArea(a_root, "Messages");
            AddArea(a_root, "Loading");
            // Child 0 is the "Messages" area added first above, so the order of these calls
            // matters.
            AddArea(*a_root.Child(0), "Buttons");
            // An inactive object must still be found as an area; the first test looks up "Buttons"
            // to prove it.
            a_root.Child(0)->Child(0)->SetActive(false);
        });
        // Two areas share one id here, for the test of which one is kept.
        AddTemplate("UI.TwinCanvas", [](SceneObject& a_root) {
            AddArea(a_root, "Messages");
            AddArea(a_root, "Messages");
        });
        AddTemplate("UI.Message", [](SceneObject& a_root) {
            // This behavior is the view that the typed Show looks for; "UI.Plain" below has none,
            // so the two templates tell a found view from a missing one.
            a_root.AddBehavior<KComponentKBehavior>();
            // A nonzero offset, so that a test can see whether a copy keeps its local position
            // when it is put under an area.
            a_root.SetLocalPosition({5.0F, 0.0F, 0.0F});
        });
        AddTemplate("UI.Plain", [](SceneObject&) {});
        AddTemplate("UI.LoadingIndicator", [](SceneObject&) {});
    }

    UIDynamicShowSystem& Shows() { return *UIDynamicShowSystem::Instance(); }

    // Initialises the system with the canvas and loads the message and plain templates.
    void Init(const char* a_canvas = "Canvas") {
        // The load below starts only after the canvas is complete. A failed ASSERT leaves this
        // helper alone, not the test that called it.
        const auto init = Shows().Init(Key(a_canvas), Key("UI"));
        ASSERT_TRUE(StepUntil([&] { return init->Completed(); }, 10));
        const auto loads = Shows().Load({Message(), Plain()});
        ASSERT_TRUE(StepUntil([&] { return loads->Completed(); }, 10));
    }

    static ResourceIdPtr Message() { return MakeResourceId(Key("Message"), Key("UI")); }
    static ResourceIdPtr Plain() { return MakeResourceId(Key("Plain"), Key("UI")); }

    // A negative time means that the copy stays until it is hidden.
    SceneObjectPoolEntry* ShowMessage(float a_autoReturnIn = -1.0F) {
        return Shows().Show(Message(), Key("Messages"), a_autoReturnIn);
    }
    // Both conditions count: a copy that is active under any parent other than the "Messages" area
    // is not shown in this sense.
    bool IsShown(const SceneObjectPoolEntry* a_copy) {
        return a_copy->Object().ActiveSelf() &&
               a_copy->Object().Parent() == &Shows().Area(Key("Messages"))->Object();
    }
    // Waiting copies hang under the system's own object and not under an area.
    bool IsPooled(const SceneObjectPoolEntry* a_copy) {
        return !a_copy->Object().ActiveSelf() && a_copy->Object().Parent() == &Shows().Object();
    }
    // Steps frames of a_seconds each.
    void StepSeconds(double a_seconds, int a_frames = 1) {
        for (int i = 0; i < a_frames; ++i) {
            Engine().Step(a_seconds);
        }
    }
};

TEST_F(ShowSystem, InitCompletesOnceTheCanvasIsUnderTheSystemWithEveryAreaRecorded) {
    const auto init = Shows().Init(Key("Canvas"), Key("UI"));
    // No frame has run yet, so the load cannot be complete and no area may be known.
    EXPECT_FALSE(init->Completed());
    EXPECT_EQ(Shows().Area(Key("Messages")), nullptr);
    ASSERT_TRUE(StepUntil([&] { return init->Completed(); }, 10));

    SceneObject* canvas = Shows().Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Parent(), &Shows().Object());
    // The kept scene is what lets the canvas and the copies under it survive the loading of
    // another scene.
    EXPECT_TRUE(canvas->GetScene().IsKeptScene());
    for (const char* id : {"Messages", "Loading", "Buttons"}) {
        ASSERT_NE(Shows().Area(Key(id)), nullptr) << id;
        EXPECT_TRUE(canvas->IsAncestorOf(Shows().Area(Key(id))->Object())) << id;
    }
    EXPECT_EQ(Shows().Area(Key("Nowhere")), nullptr);

    const auto again = Shows().Init(Key("TwinCanvas"), Key("UI"));
    // The second call gives back the first call's own completion object, so a late caller can wait
    // on it although its canvas name is ignored.
    EXPECT_EQ(again, init);
    EXPECT_TRUE(EngineLogContains("Init of canvas TwinCanvas ignored"));
}

TEST_F(ShowSystem, ACanvasThatCannotBeLoadedIsLoggedAndInitCompletesWithoutAreas) {
    const auto init = Shows().Init(Key("Missing"), Key("UI"));
    ASSERT_TRUE(StepUntil([&] { return init->Completed(); }, 10));
    EXPECT_TRUE(EngineLogContains("Canvas UI.Missing cannot be loaded"));
    // A canvas object exists even after the failed load; it only lacks areas. Init still
    // completes, so that whoever waits for it is not held up for good.
    ASSERT_NE(Shows().Canvas(), nullptr);
    EXPECT_EQ(Shows().Area(Key("Messages")), nullptr);
}

TEST_F(ShowSystem, TwoAreasOfOneIdKeepTheFirstWithAnError) {
    Init("TwinCanvas");
    EXPECT_TRUE(EngineLogContains("Area Messages of UI.TwinCanvas is there twice"));
    EXPECT_EQ(Shows().Area(Key("Messages")), Shows().Canvas()->Child(0)->GetBehavior<UIArea>());
}

TEST_F(ShowSystem, ShowOfAnUnknownAreaOrTemplateAssertsAndGivesNone) {
    Init();
    struct Case {
        ResourceIdPtr resource;
        const char* area;
        const char* assertion;
    };
    const std::vector<Case> cases{
        {Message(), "Nowhere", "Cannot find area Nowhere for template UI.Message"},
        {MakeResourceId(Key("Never"), Key("UI")), "Messages", "Cannot find template for UI.Never"},
    };
    // Clearing the log for each case keeps an earlier case's messages from satisfying these
    // checks. The untyped Show logs what was missing; the typed one adds the "Cannot find
    // behavior" line, which must appear exactly once.
    for (const Case& c : cases) {
        testsupport::ClearEngineLog();
        EXPECT_EQ(Shows().Show(c.resource, Key(c.area), -1.0F), nullptr) << c.assertion;
        EXPECT_TRUE(EngineLogContains(c.assertion));
        EXPECT_EQ(Shows().Show<KComponentKBehavior>(c.resource, Key(c.area), -1.0F), nullptr);
        EXPECT_EQ(EngineLogCount("Cannot find behavior for " + c.resource->ToString()), 1U);
    }
}

TEST_F(ShowSystem, CopiesComeFromTheirPoolFirstReturnedFirstAndKeepTheirLocalPlacement) {
    Init();
    SceneObjectPoolEntry* first = ShowMessage();
    SceneObjectPoolEntry* second = ShowMessage();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsShown(first));
    EXPECT_TRUE(IsShown(second));
    EXPECT_FLOAT_EQ(first->Object().LocalPosition().x, 5.0F);

    // The pool is a queue: after hiding first and then second, the next two shows give first and
    // then second, and the one after that finds the queue empty.
    Shows().Hide(first);
    EXPECT_TRUE(IsPooled(first));
    Shows().Hide(second);
    Shows().Hide(second);  // hidden already: stays in the pool once
    EXPECT_EQ(ShowMessage(), first);
    EXPECT_EQ(ShowMessage(), second);
    EXPECT_NE(ShowMessage(), first);  // nothing waits: a new copy
}

TEST_F(ShowSystem, ShownAndPooledCopiesOutliveASingleSceneLoad) {
    Init();
    AddScene("Level", [](platform::Scene&) {});
    SceneObjectPoolEntry* shown = ShowMessage();
    SceneObjectPoolEntry* pooled = ShowMessage();
    Shows().Hide(pooled);
    Engine().Scenes().LoadSceneAsync("Level");
    StepFrames(2);
    EXPECT_TRUE(IsShown(shown));
    Shows().Hide(shown);
    // The copy hidden before the scene load has waited longest, so it comes out ahead of the one
    // hidden just now. This shows that the pool's order survives the load too.
    EXPECT_EQ(ShowMessage(), pooled);
}

TEST_F(ShowSystem, TypedShowGivesTheCopysViewOnlyWhenItIsOfTheAskedType) {
    Init();
    auto* view = Shows().Show<KComponentKBehavior>(Message(), Key("Messages"), -1.0F);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(IsShown(view->Object().GetBehavior<SceneObjectPoolEntry>()));

    testsupport::ClearEngineLog();
    // The two failures differ: a copy whose view is of another type gives null without a log line,
    // while a copy with no view at all, as for "UI.Plain" below, is logged.
    EXPECT_EQ(Shows().Show<ItemKBehavior>(Message(), Key("Messages"), -1.0F), nullptr);
    EXPECT_FALSE(EngineLogContains("Cannot find behavior"));
    EXPECT_EQ(Shows().Show<KComponentKBehavior>(Plain(), Key("Messages"), -1.0F), nullptr);
    EXPECT_TRUE(EngineLogContains("Cannot find behavior for UI.Plain"));
}

TEST_F(ShowSystem, ATimedReturnComesAfterItsSecondsOfScaledTimeAndNeverUnderTimeScaleZero) {
    Init();
    SceneObjectPoolEntry* copy = ShowMessage(2.0F);
    // Three steps of 0.5 s make 1.5 s, short of the 2 s asked for; two more make 2.5 s. Staying
    // half a second off the limit on both sides keeps the test independent of the exact frame in
    // which the return happens.
    StepSeconds(0.5, 3);
    EXPECT_TRUE(IsShown(copy));
    StepSeconds(0.5, 2);
    EXPECT_TRUE(IsPooled(copy));

    copy = ShowMessage(2.0F);
    // At scale zero ten steps of 1 s add no scaled time, so the 2 s have not begun to run down
    // when the scale is set back to one.
    Engine().Time().SetTimeScale(0.0F);
    StepSeconds(1.0, 10);
    EXPECT_TRUE(IsShown(copy));
    Engine().Time().SetTimeScale(1.0F);
    StepSeconds(1.0, 3);
    EXPECT_TRUE(IsPooled(copy));
}

// A copy returned before its time (by Hide, or straight to its pool) and shown again must keep
// the new show's terms: the first show's routine neither hides it early nor at all.
TEST_F(ShowSystem, AManualHideCancelsTheTimedReturnAndAReusedCopyKeepsItsNewTerms) {
    Init();
    struct Case {
        const char* name;
        bool byHide;       // else returned straight to the pool
        float reshownFor;  // the second show's automatic return
    };
    const std::vector<Case> cases{
        {"hidden, shown again for good", true, -1.0F},
        {"hidden, shown again for 3.5 s", true, 3.5F},
        {"pooled, shown again for good", false, -1.0F},
        {"pooled, shown again for 3.5 s", false, 3.5F},
    };
    for (const Case& c : cases) {
        SceneObjectPoolEntry* copy = ShowMessage(3.0F);
        StepSeconds(1.0);
        if (c.byHide) {
            Shows().Hide(copy);
        } else {
            // Goes past the show system's Hide, so cancelling the timed return must not depend on
            // Hide having been called.
            copy->ReturnToPool();
        }
        // The same copy must come back, or the first show's timer would have nothing to disturb
        // and the case would prove nothing.
        ASSERT_EQ(ShowMessage(c.reshownFor), copy) << c.name;
        StepSeconds(1.0, 3);  // 1 s past the first show's time, 0.5 s before the second's
        EXPECT_TRUE(IsShown(copy)) << c.name;
        StepSeconds(1.0, 2);  // past the second show's time
        // By now 5 s have passed since the second show: a copy shown for 3.5 s must be back in the
        // pool, and one shown for good must still be out.
        EXPECT_EQ(IsPooled(copy), c.reshownFor > 0.0F) << c.name;
        // Puts away the copies shown for good, so that no case leaves one on screen; for those
        // already returned it changes nothing.
        Shows().Hide(copy);
    }
}

TEST_F(ShowSystem, ATemplateIsLoadedOnceAndAListLoadCompletesWithItsLastTemplate) {
    const auto first = Shows().Load(Message());
    const auto second = Shows().Load(Message());
    // Asking again while the first load is still running gives the same completion object and no
    // second load.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(EngineLogContains("Template UI.Message is loaded once"));

    // A template that does not exist must not keep the list from completing; HasTemplate tells
    // afterwards which ones arrived.
    const auto both = Shows().Load({Plain(), MakeResourceId(Key("Never"), Key("UI"))});
    EXPECT_FALSE(both->Completed());
    ASSERT_TRUE(StepUntil([&] { return both->Completed(); }, 10));
    EXPECT_TRUE(Shows().HasTemplate(Message()));
    EXPECT_TRUE(Shows().HasTemplate(Plain()));
    EXPECT_FALSE(Shows().HasTemplate(MakeResourceId(Key("Never"), Key("UI"))));
    // An empty list has nothing to wait for and is complete at once, without a frame.
    EXPECT_TRUE(Shows().Load(std::vector<ResourceIdPtr>{})->Completed());
}

// Adds the indicator to the show system's fixture, whose canvas has the "Loading" area and whose
// templates include "UI.LoadingIndicator".
class Indicator : public ShowSystem {
protected:
    LoadingIndicator& Loading() { return *LoadingIndicator::Instance(); }
};

TEST_F(Indicator, InitCompletesOnlyOnceTheCopyIsInItsAreaAndHidden) {
    Init();
    const auto init = Loading().Init(Key("Loading"), Key("UI"));
    EXPECT_FALSE(init->Completed());
    EXPECT_EQ(Loading().Indicator(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return init->Completed(); }, 10));
    SceneObject* indicator = Loading().Indicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->Parent(), &Shows().Area(Key("Loading"))->Object());
    EXPECT_FALSE(Loading().IsShown());

    Loading().Show();
    // Shows are not counted: after two calls of Show a single Hide is enough, and a further Hide
    // does no harm.
    Loading().Show();
    EXPECT_TRUE(indicator->ActiveSelf());
    Loading().Hide();
    EXPECT_FALSE(indicator->ActiveSelf());
    Loading().Hide();
    EXPECT_FALSE(Loading().IsShown());
}

// One way for the indicator's Init to fail: the area and category passed to it, and the log line
// expected in return.
struct MissingPart {
    const char* name;
    const char* area;
    const char* category;
    const char* assertion;
};
// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const MissingPart& a_part, std::ostream* a_out) {
    *a_out << a_part.name;
}

class IndicatorWithout : public Indicator, public ::testing::WithParamInterface<MissingPart> {};

TEST_P(IndicatorWithout, InitIsLoggedAndCompletesAndShowAndHideDoNothing) {
    Init();
    const auto init = Loading().Init(Key(GetParam().area), Key(GetParam().category));
    // Completion is required even on failure, since a start-up that waits for the indicator would
    // otherwise never go on.
    ASSERT_TRUE(StepUntil([&] { return init->Completed(); }, 10));
    EXPECT_TRUE(EngineLogContains(GetParam().assertion));
    EXPECT_TRUE(EngineLogContains("Show and Hide do nothing"));
    EXPECT_EQ(Loading().Indicator(), nullptr);
    Loading().Show();
    EXPECT_FALSE(Loading().IsShown());
    Loading().Hide();
    EXPECT_FALSE(Loading().IsShown());
}

// Each case spoils one argument of the working pair "Loading" and "UI": the first a category
// without the template, the second an area that the canvas lacks. The names become part of the
// test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Parts, IndicatorWithout,
    ::testing::Values(
        MissingPart{"Template", "Loading", "Elsewhere",
                    "AssetResource LoadingIndicator in Category Elsewhere cannot be found!"},
        MissingPart{"Area", "Nowhere", "UI",
                    "Cannot find area Nowhere for template UI.LoadingIndicator"}),
    [](const ::testing::TestParamInfo<MissingPart>& a_info) { return a_info.param.name; });

}  // namespace
