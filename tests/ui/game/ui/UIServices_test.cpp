// The message, dialog and button systems over the show system: translated messages shown and
// flashed, dialogs per orientation (asked for after the screen turned), pooled buttons in a
// layout area that can be frozen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/structure/KeyHolderWriter.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/translation/TranslationFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/StackLayout.h"
#include "platform/engine/ui/TextWidget.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"
#include "ui/game/ui/UIArea.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/game/ui/UIMessageSystem.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace {

using kel::game::ui::UIArea;
using kel::game::ui::UIButtonSystem;
using kel::game::ui::UIDialogSystem;
using kel::game::ui::UIDynamicShowSystem;
using kel::game::ui::UIMessageSystem;
using kel::structure::Key;
using kel::structure::engine::SceneObjectPoolEntry;
using kel::ui::engine::ApplyRevertDialogKBehavior;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::DialogKBehavior;
using kel::ui::engine::LabelKBehavior;
using platform::SceneObject;
using testsupport::EngineLogContains;

// Builds an area whose id serves as both its object name and its key, so the tests can find it
// again with Shows().Area(Key(id)). The object is returned so that a caller can add further
// behaviours, as the Buttons area does with its layout.
SceneObject* AddArea(SceneObject& a_parent, const std::string& a_id) {
    SceneObject* area = a_parent.GetEngine().CreateObject(a_id, &a_parent);
    area->AddBehavior<platform::RectTransform>();
    area->AddBehavior<kel::structure::KeyHolderWriter>(Key(a_id));
    area->AddBehavior<UIArea>();
    return area;
}

// A template root that is a widget of the size.
void AddRect(SceneObject& a_root, float a_width = 50.0F) {
    // The width matters to the button tests: copies laid side by side at the default 50 end up 50
    // apart, the third one 100 from the first.
    a_root.AddBehavior<platform::RectTransform>()->SetSizeDelta({a_width, 20.0F});
}

// Base of the three fixtures below. It registers the templates, builds the translations and brings
// up the show system; each derived fixture then starts the one service it tests on top of that.
class UIServices : public testsupport::EngineTest {
protected:
    UIServices() {
        AddTemplate("UI.Canvas", [](SceneObject& a_root) {
            AddArea(a_root, "Messages");
            AddArea(a_root, "Dialogs");
            AddArea(a_root, "Bare");
            // Of the four areas this one alone gets a layout group. Bare stays without one, for
            // the test of a button area that cannot be frozen.
            AddArea(a_root, "Buttons")->AddBehavior<platform::HorizontalStackLayout>();
        });
        // Error carries the text widget and the label view a message needs. Plain, further down,
        // has neither, so a message of that type finds its template but no view in the copy.
        AddTemplate("UI.Error", [](SceneObject& a_root) {
            AddRect(a_root);
            a_root.AddBehavior<platform::TextWidget>();
            a_root.AddBehavior<LabelKBehavior>();
        });
        // Each dialog copy names the template it came from in a child.
        for (const char* name : {"Okay.Landscape", "Okay.Portrait", "Wide.Landscape"}) {
            // The name is captured by value because the loop variable changes before the template
            // is used for a later copy; the literal it points to stays valid. Okay exists for both
            // orientations, Wide for landscape alone, which forces the fallback in the dialog
            // test.
            AddTemplate(std::string("UI.") + name, [name](SceneObject& a_root) {
                AddRect(a_root);
                a_root.AddBehavior<DialogKBehavior>();
                // This has to be the first child, since Made() reads Child(0) to tell which
                // template a copy came from.
                a_root.GetEngine().CreateObject(name, &a_root);
            });
        }
        AddTemplate("UI.Plain", [](SceneObject& a_root) { AddRect(a_root); });
        AddTemplate("UI.Circle", [](SceneObject& a_root) {
            AddRect(a_root);
            a_root.AddBehavior<ButtonKBehavior>();
        });

        // The database is built afresh for each test: the folder may not exist yet, and a file
        // left by an earlier test is removed first. Its one row translates NoRad in the category
        // Message, so any other id in these tests has no translation.
        const std::filesystem::path image =
            testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        std::filesystem::remove(image);
        datatest::BuildTranslations(image.string(),
                                    {{"English", "Message", "NoRad", "Not enough Rad"}});

        // Init finishes over later frames, so the engine is stepped until it reports completion.
        // The check is an EXPECT because GoogleTest's fatal assertions return from the function
        // they stand in and cannot be used in a constructor.
        const auto init = UIDynamicShowSystem::Instance()->Init(Key("Canvas"), Key("UI"));
        EXPECT_TRUE(StepUntil([&] { return init->Completed(); }, 10));
    }

    static UIDynamicShowSystem& Shows() { return *UIDynamicShowSystem::Instance(); }
    // A failed ASSERT leaves just this function, so a calling constructor or test carries on after
    // it. The null check comes first because the lambda dereferences the load.
    void Await(const std::shared_ptr<kel::basic::ICompleteable>& a_load) {
        ASSERT_NE(a_load, nullptr);
        ASSERT_TRUE(StepUntil([&] { return a_load->Completed(); }, 10));
    }
    // The shown label views below the area, in sibling order.
    static std::vector<LabelKBehavior*> Shown(const char* a_area) {
        // An active child without a LabelKBehavior is added as null rather than skipped. A size or
        // emptiness check therefore notices a stray plain copy too, and callers test the pointer
        // before using it.
        std::vector<LabelKBehavior*> shown;
        SceneObject& area = Shows().Area(Key(a_area))->Object();
        for (std::size_t i = 0; i < area.ChildCount(); ++i) {
            if (area.Child(i)->ActiveSelf()) {
                shown.push_back(area.Child(i)->GetBehavior<LabelKBehavior>());
            }
        }
        return shown;
    }
    // True while the copy waits in its pool: inactive, back under the show system.
    static bool InPool(const SceneObject& a_copy) {
        // Both conditions are needed: a copy that is merely inactive may still sit in its area, as
        // a dialog copy bound to a closed dialog does.
        return !a_copy.ActiveSelf() && a_copy.Parent() == &Shows().Object();
    }
    // The seconds are per frame, not in total: StepSeconds(0.5, 3) advances the engine by 1.5 s in
    // three steps.
    void StepSeconds(double a_seconds, int a_frames = 1) {
        for (int i = 0; i < a_frames; ++i) {
            Engine().Step(a_seconds);
        }
    }
};

class Messages : public UIServices {
protected:
    // The area given here becomes the main one, where FlashMainMessage and ShowMainMessage put
    // their copies. The list names the message types to prepare; Warning is left out and serves as
    // the unknown type later.
    Messages() {
        Await(UIMessageSystem::Instance()->Init(Key("Messages"), Key("UI"),
                                                {Key("Error"), Key("Plain")}));
    }
    static UIMessageSystem& System() { return *UIMessageSystem::Instance(); }
};

TEST_F(Messages, AFlashedMessageIsTranslatedAtOnceAndReturnsItselfAfterItsScaledSeconds) {
    struct Case {
        const char* name;
        float seconds;
        const char* id;
        const char* text;
        bool returned;  // after 3 s
    };
    // The second row shows that a missing translation falls back to the id itself. The third shows
    // that a duration of 0 means no timed return, not an immediate one.
    const std::vector<Case> cases{
        {"flashed for 2 s", 2.0F, "NoRad", "Not enough Rad", true},
        {"no translation", 2.0F, "Council.Missing", "Council.Missing", true},
        {"flashed for 0 s", 0.0F, "NoRad", "Not enough Rad", false},
    };
    for (const Case& c : cases) {
        System().FlashMainMessage(Key("Error"), Key(c.id), Key("Message"), c.seconds);
        // Exactly one view may be shown, which relies on the Hide at the end of the loop having
        // cleared the previous case.
        ASSERT_EQ(Shown("Messages").size(), 1U) << c.name;
        LabelKBehavior* view = Shown("Messages").front();
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_TRUE(view->Label()->ObjectEnabled()) << c.name;
        // The text is checked twice: on the label, which holds the value, and on the widget, which
        // displays it. Both must be right straight after the flash, before any frame has run.
        EXPECT_EQ(view->Label()->Text(), c.text) << c.name;
        EXPECT_EQ(view->Text()->Text(), c.text) << c.name;

        // Three steps of 0.5 s make 1.5 s, still short of the 2 s flash.
        StepSeconds(0.5, 3);
        EXPECT_FALSE(InPool(view->Object())) << c.name;
        // With the time scale at 0 the next 3 s add nothing to the flash, which stays at 1.5 s. A
        // return that counted unscaled time would have fired by now, at 4.5 s.
        Engine().Time().SetTimeScale(0.0F);
        StepSeconds(1.0, 3);  // stopped time holds the return
        EXPECT_FALSE(InPool(view->Object())) << c.name;
        Engine().Time().SetTimeScale(1.0F);
        // Another 1.5 s brings the scaled time to 3 s, past the 2 s flashes, while the 0 s one is
        // still shown.
        StepSeconds(0.5, 3);
        EXPECT_EQ(InPool(view->Object()), c.returned) << c.name;
        EXPECT_EQ(view->Label()->ObjectEnabled(), !c.returned) << c.name;
        // The copy flashed for 0 s would otherwise stay in the area and upset later counts. For
        // the other cases the copy is already back in its pool when this runs.
        Shows().Hide(view->Object().GetBehavior<SceneObjectPoolEntry>());
    }
}

TEST_F(Messages, SeveralMessagesTakeCopiesOfTheirOwnAndAReturnedCopyIsReused) {
    System().ShowMainMessage(Key("Error"), Key("NoRad"), Key("Message"));
    // Naming the area explicitly puts the second message beside the first. Other has no
    // translation row, so its id is the expected text.
    System().ShowMessage(Key("Messages"), Key("Error"), Key("Other"), Key("Message"));
    const std::vector<LabelKBehavior*> shown = Shown("Messages");
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[1]->Label()->Text(), "Other");

    // The copy goes to its pool and is not destroyed, so the pointers gathered in shown stay
    // usable for the comparisons below.
    Shows().Hide(shown[0]->Object().GetBehavior<SceneObjectPoolEntry>());
    const kel::ui::LabelPtr label = shown[0]->Label();
    System().FlashMessage(Key("Messages"), Key("Error"), Key("NoRad"), Key("Message"), 1.0F);
    // The reused copy is now last although it was first before: it left the area when hidden and
    // joined it again behind the remaining message.
    EXPECT_EQ(Shown("Messages").back(), shown[0]);
    EXPECT_EQ(shown[0]->Label(), label) << "a copy keeps the label it was given";
}

// A flashed copy that went back to its pool some other way and was shown again keeps the new
// show's terms: the first flash's return neither cuts the new show short nor hides it at all.
TEST_F(Messages, AFlashsReturnNeverHidesACopyShownAnewSince) {
    struct Case {
        const char* name;
        float reshownFor;
    };
    // A negative duration shows the message for good, so that row must survive every step. The
    // other row must end by its own flash and not by the earlier one.
    for (const Case& c :
         {Case{"shown again for good", -1.0F}, Case{"flashed again for 3 s", 3.0F}}) {
        System().FlashMainMessage(Key("Error"), Key("NoRad"), Key("Message"), 2.0F);
        LabelKBehavior* view = Shown("Messages").front();
        StepSeconds(1.0);
        // Returning through the pool entry goes past the message system, so the first flash still
        // has 1 s to run when the copy is shown again.
        view->Object().GetBehavior<SceneObjectPoolEntry>()->ReturnToPool();
        System().FlashMainMessage(Key("Error"), Key("NoRad"), Key("Message"), c.reshownFor);
        // The same copy must come back, or the case would not test an old return against a new
        // show.
        ASSERT_EQ(Shown("Messages"), std::vector<LabelKBehavior*>{view}) << c.name;
        // Counted from the first flash, this runs from 1 s to 3 s. The first return was due at 2
        // s, while a second flash of 3 s lasts until 4 s.
        StepSeconds(1.0, 2);  // past the first flash's time
        EXPECT_FALSE(InPool(view->Object())) << c.name;
        EXPECT_TRUE(view->Label()->ObjectEnabled()) << c.name;
        // Now at 5 s, beyond the end of the second flash at 4 s, so just the copy shown for good
        // may still be in the area.
        StepSeconds(1.0, 2);  // past the second one's
        EXPECT_EQ(InPool(view->Object()), c.reshownFor > 0.0F) << c.name;
        Shows().Hide(view->Object().GetBehavior<SceneObjectPoolEntry>());
    }
}

TEST_F(Messages, AnUnknownTypeOrAreaOrATemplateWithoutLabelViewShowsNothing) {
    // The three failures come at different points: no template of that type, no area of that key,
    // and a copy that turns out to have no label view. The last is the one that could leave
    // something behind.
    System().ShowMainMessage(Key("Warning"), Key("NoRad"), Key("Message"));
    EXPECT_TRUE(EngineLogContains("Cannot find template for UI.Warning"));
    System().ShowMessage(Key("Nowhere"), Key("Error"), Key("NoRad"), Key("Message"));
    EXPECT_TRUE(EngineLogContains("Cannot find area Nowhere for template UI.Error"));
    System().FlashMainMessage(Key("Plain"), Key("NoRad"), Key("Message"), 2.0F);
    EXPECT_TRUE(EngineLogContains("Cannot find behavior for UI.Plain"));
    EXPECT_TRUE(Shown("Messages").empty()) << "the plain copy went back to its pool at once";
}

class Dialogs : public UIServices {
protected:
    Dialogs() {
        // The types are given without orientation; the template names add it, as in
        // UI.Okay.Portrait.
        Await(UIDialogSystem::Instance()->Init(Key("Dialogs"), Key("UI"),
                                               {Key("Okay"), Key("Wide")}));
    }
    static UIDialogSystem& System() { return *UIDialogSystem::Instance(); }
    // The template a copy came from, as the child it carries names it.
    static std::string Made(const DialogKBehavior* a_view) {
        // Null gives "none", so a failed Retrieve shows up as a readable mismatch before the
        // ASSERT that stops the test.
        return a_view != nullptr ? a_view->Object().Child(0)->Name() : "none";
    }
    void Turn(int a_width, int a_height) { Engine().Screen().SetSize(a_width, a_height); }
};

TEST_F(Dialogs, ADialogAskedForAfterTheScreenTurnedIsShownInThatOrientation) {
    struct Case {
        const char* type;
        int width;
        int height;
        const char* made;
    };
    // The rows run in order on one system. The last turns the screen back, so a landscape copy
    // pooled by the first row must be chosen over the portrait one used since.
    const std::vector<Case> cases{
        {"Okay", 1920, 1080, "Okay.Landscape"},
        {"Okay", 1080, 1920, "Okay.Portrait"},
        {"Wide", 1080, 1920, "Wide.Landscape"},  // the one orientation it has
        {"Okay", 1920, 1080, "Okay.Landscape"},
    };
    for (const Case& c : cases) {
        Turn(c.width, c.height);
        // The orientation is settled at this call from the current screen size: 1080 by 1920 asks
        // for the portrait template, 1920 by 1080 for the landscape one.
        auto* dialog = System().Retrieve<DialogKBehavior>(Key(c.type));
        EXPECT_EQ(Made(dialog), c.made);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Object().Parent(), &Shows().Area(Key("Dialogs"))->Object());
        EXPECT_TRUE(dialog->Object().ActiveSelf());
        System().Return(dialog);
        EXPECT_TRUE(InPool(dialog->Object()));
    }
    EXPECT_TRUE(
        EngineLogContains("Dialog Wide has no template UI.Wide.Portrait; UI.Wide.Landscape is "
                          "shown in both orientations"));
}

TEST_F(Dialogs, AReturnedDialogIsReusedAndOneOfAnotherKindIsNoneButStaysShown) {
    auto* first = System().Retrieve<DialogKBehavior>(Key("Okay"));
    ASSERT_NE(first, nullptr);
    System().Return(first);
    EXPECT_EQ(System().Retrieve<DialogKBehavior>(Key("Okay")), first);

    // The first copy is still shown, so this call makes a second one. It is no
    // ApplyRevertDialogKBehavior, so the caller gets null, yet the copy stays in the area, which
    // makes two children.
    EXPECT_EQ(System().Retrieve<ApplyRevertDialogKBehavior>(Key("Okay")), nullptr);
    EXPECT_EQ(Shows().Area(Key("Dialogs"))->Object().ChildCount(), 2U);

    EXPECT_EQ(System().Retrieve<DialogKBehavior>(Key("Never")), nullptr);
    EXPECT_TRUE(EngineLogContains("Cannot find template for UI.Never.Landscape"));
    // Returning null has to be harmless, since a caller may hand back the result of a failed
    // Retrieve.
    System().Return(nullptr);
}

// The copy sits shown in the dialog area; the dialog bound to it decides whether it shows, so
// an owner that binds a closed dialog shows nothing until the dialog opens.
TEST_F(Dialogs, ARetrievedDialogShowsOnlyWhileTheDialogBoundToItIsOpen) {
    auto* view = System().Retrieve<DialogKBehavior>(Key("Okay"));
    ASSERT_NE(view, nullptr);
    const auto dialog = kel::basic::KObject::Make<kel::ui::Dialog>(Key("Ask"));
    // The dialog is closed before it is bound. Binding must take over the dialog's state and hide
    // the copy, which Retrieve had left active, and not open the dialog to match the copy.
    dialog->SetObjectEnabled(false);
    view->SetComponent(dialog);
    EXPECT_FALSE(dialog->ObjectEnabled()) << "the closed dialog stays closed";
    EXPECT_FALSE(view->Object().ActiveSelf());
    dialog->SetObjectEnabled(true);
    EXPECT_TRUE(view->Object().ActiveSelf());
    // Unbound first, so that the copy no longer follows this dialog once it is back in the pool
    // and may serve another owner.
    view->RemoveComponent();
    System().Return(view);
}

class Buttons : public UIServices {
protected:
    // A method and not a constructor, because one test needs the area without a layout. Each test
    // must call it before Take().
    void Init(const char* a_area = "Buttons") {
        Await(UIButtonSystem::Instance()->Init(Key(a_area), Key("UI"), {Key("Circle")}));
    }
    static UIButtonSystem& System() { return *UIButtonSystem::Instance(); }
    ButtonKBehavior* Take() {
        auto* button = System().Retrieve<ButtonKBehavior>(Key("Circle"));
        // A function that returns a value cannot use ASSERT, so a null button is reported here and
        // still handed to the caller.
        EXPECT_NE(button, nullptr);
        return button;
    }
    // The tests mostly compare differences between two buttons, which do not depend on where the
    // layout starts its row.
    static float X(const ButtonKBehavior* a_button) {
        return a_button->Object().GetBehavior<platform::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(Buttons, AFrozenLayoutKeepsItsPlacesAndPlacesNewButtonsOnlyOnceUnfrozen) {
    Init();
    ButtonKBehavior* first = Take();
    ButtonKBehavior* second = Take();
    // The layout places its children during a frame, so the positions are read after one step.
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(second) - X(first), 50.0F);

    ButtonKBehavior* third = Take();
    // No frame has run since the third button was taken, so freezing must lay the area out itself;
    // otherwise the button would be kept at an unplaced position instead of 2 x 50 = 100.
    System().FreezeLayout();
    EXPECT_TRUE(System().IsFrozen());
    EXPECT_FLOAT_EQ(X(third) - X(first), 100.0F) << "freezing places what is there first";

    // Cleared so that the warning found next can come from nothing but the following Take().
    testsupport::ClearEngineLog();
    ButtonKBehavior* fourth = Take();
    EXPECT_TRUE(EngineLogContains(
        "Don't add any new buttons, after freezing the layout; Circle will not be aligned!"));
    EXPECT_TRUE(fourth->Object().ActiveSelf());
    // Taking away the first button would move the others up in a live layout. Frozen, the second
    // and third stay at 50 and 100 from the old start.
    System().Return(first);
    StepFrames(1);
    EXPECT_FLOAT_EQ(X(second) - X(third), -50.0F) << "the frozen buttons keep their places";
    EXPECT_FLOAT_EQ(X(fourth), 0.0F) << "the new one is not placed";

    System().UnfreezeLayout();
    StepFrames(1);
    // With the first button gone the row is second, third, fourth, at 0, 50 and 100 from its
    // start.
    EXPECT_FLOAT_EQ(X(fourth) - X(second), 100.0F);
    EXPECT_FLOAT_EQ(X(third) - X(second), 50.0F);
}

TEST_F(Buttons, AnAreaWithoutALayoutGroupIsLoggedAndFreezingDoesNothingThere) {
    Init("Bare");
    EXPECT_TRUE(EngineLogContains("Button area Bare has no layout group"));
    EXPECT_EQ(System().Layout(), nullptr);
    // The calls run in the usual order of an owner, freeze, take, unfreeze, return, to show that
    // each one copes with a missing layout and the button still reaches its pool.
    System().FreezeLayout();
    ButtonKBehavior* button = Take();
    System().UnfreezeLayout();
    System().Return(button);
    EXPECT_TRUE(InPool(button->Object()));
}

}  // namespace
