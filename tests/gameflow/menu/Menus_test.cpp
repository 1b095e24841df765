// The menus headless, on their own scenes pushed by the scene stack: the campaign selection
// stores the tapped faction and opens the headquarters (a stand-in here), the faction
// selection shows the chosen faction's player frame or hands the choice on in player mode, and
// the main menu and crafting menu open their screens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/ButtonWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/UITestSupport.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/scene/SceneRequests.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;

// A screen the menus lead to, standing in: an entry of the id.
class StandIn final : public kel::scene::AbstractSceneEntry {
public:
    // The scene builder calls this right after AddBehavior has made the entry, so the id is in
    // place before the builder returns.
    void SetId(Key a_id) { m_id = std::move(a_id); }
    [[nodiscard]] Key Id() const override { return m_id; }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

private:
    Key m_id;
};

// Fixture for the menu scenes. The scene stack and the configuration store are reached through
// their Instance() calls rather than owned here, so a test that depends on what they hold sets
// that up itself.
class Menus : public testsupport::EngineTest {
protected:
    Menus() {
        vandrel::menu::scenes::RegisterMenuScenes(Engine());
        for (const char* id : {"BaseRoomController", "DeckOverview",
                               "UnitConfigurationOverview", "MapConfiguration"}) {
            for (const char* form : {"", ".Landscape.Touch", ".Portrait.Touch"}) {
                // The captured id points at a string literal, so it stays valid when the scene is
                // built long after this constructor has returned.
                AddScene(std::string(id) + form, [id](platform::Scene& a_scene) {
                    a_scene.CreateObject(id)->AddBehavior<StandIn>()->SetId(Key(id));
                });
            }
        }
    }

    // Pushes the scene and steps up to 120 frames until the load completes. False means either a
    // timeout or a failed load; the failure flag is read only once the load has completed.
    bool Open(const char* a_scene, kel::scene::PushMode a_mode = kel::scene::PushMode::Additive) {
        const auto load = kel::scene::SceneStack::Instance()->Push(Key(a_scene), true, a_mode);
        return StepUntil([&] { return load->Completed(); }, 120) && !load->Failed();
    }
    [[nodiscard]] static Key TopId() { return kel::scene::SceneRequests::TopId(); }
    // Asks ContainsConfig before retrieving, so an absent faction comes back as an empty key,
    // which the tests recognise by HasValue().
    [[nodiscard]] static Key StoredFaction() {
        const auto* store = ConfigurationSceneTransfer::Instance();
        return store->ContainsConfig(Key("Faction")) ? store->RetrieveConfig<Key>(Key("Faction"))
                                                     : Key();
    }
    // Presses and releases the left button over the middle of the named object.
    void Tap(const std::string& a_name) {
        // Scenes can be stacked and frames hidden, so buttons inactive in the hierarchy are
        // skipped; if several active ones share the name, the last found is tapped.
        platform::SceneObject* object = nullptr;
        for (auto* button : Engine().FindObjectsOfType<platform::ButtonWidget>()) {
            if (button->Object().Name() == a_name && button->Object().ActiveInHierarchy()) {
                object = &button->Object();
            }
        }
        // A failed assertion returns from Tap only. The calling test runs on, and its later
        // expectations fail as well.
        ASSERT_NE(object, nullptr) << a_name;
        const platform::Vector2 at = platform::RectTransform::ScreenRectOf(*object).Center();
        Engine().Input().SetMousePosition({at.x, at.y, 0});
        // Move, press and release each get a frame of their own, so the input is never pressed and
        // released within one step. The second frame after the release leaves time for the
        // reaction.
        StepFrames(1);
        Engine().Input().SetMouseButton(0, true);
        StepFrames(1);
        Engine().Input().SetMouseButton(0, false);
        StepFrames(2);
    }
};

TEST_F(Menus, TheCampaignSelectionStoresTheTappedFactionAndOpensItsHeadquarters) {
    for (const char* faction : {"Council", "Vuzu"}) {
        SCOPED_TRACE(faction);
        // Clears the choice of the previous round, so the faction read below can only come from
        // this round's tap.
        ConfigurationSceneTransfer::Instance()->RemoveConfig(Key("Faction"));
        ASSERT_TRUE(Open("CampaignSelection", kel::scene::PushMode::Single));
        ASSERT_EQ(TopId(), Key("CampaignSelection"));
        Tap(std::string(faction) + "PlayerButton");
        EXPECT_TRUE(StepUntil([] { return TopId() == Key("BaseRoomController"); }, 120));
        EXPECT_EQ(StoredFaction(), Key(faction));
        EXPECT_EQ(Engine().FindObjectOfType<vandrel::menu::CampaignSelectionSceneEntry>(), nullptr)
            << "the single push replaced the campaign selection";
    }
}

TEST_F(Menus, TheFactionSelectionShowsOnlyTheChosenPlayerFrameAndRestoresIt) {
    ASSERT_TRUE(Open("FactionSelection"));
    // The entry is looked up by type after the push, since Open reports only whether the load
    // succeeded.
    auto* entry = Engine().FindObjectOfType<vandrel::menu::FactionSelectionSceneEntry>();
    ASSERT_NE(entry, nullptr);
    const auto frame = entry->Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->SelectionFrame()->ObjectEnabled()) << "no faction stored: the choice opens";
    Tap("VuzuOverviewButton");
    EXPECT_EQ(StoredFaction(), Key("Vuzu"));
    // Order of the flags: logo, selection frame, Council player, Vuzu player. The frame is
    // captured by reference, so each call reads the present state.
    const auto shown = [&frame] {
        return std::vector<bool>{frame->Logo()->ObjectEnabled(),
                                 frame->SelectionFrame()->ObjectEnabled(),
                                 frame->CouncilPlayer()->ObjectEnabled(),
                                 frame->VuzuPlayer()->ObjectEnabled()};
    };
    const std::vector<bool> vuzuOnly{false, false, false, true};
    EXPECT_EQ(shown(), vuzuOnly);

    // Disturbs two of the four flags, the selection frame and the Council player, without touching
    // the stored key. Show() then has to derive the whole picture from the store again.
    frame->ShowSelectionDialog(true);
    frame->CouncilPlayer()->SetObjectEnabled(true);
    entry->Show();
    EXPECT_EQ(shown(), vuzuOnly) << "showing the scene again applies the stored faction";
}

TEST_F(Menus, InPlayerModeTheFactionSelectionHandsTheChoiceOnWithoutStoringIt) {
    ASSERT_TRUE(Open("FactionSelection"));
    const auto frame = Engine().FindObjectOfType<vandrel::menu::FactionSelectionSceneEntry>()->Frame();
    auto listener = uitest::MakeListener();
    // Listening starts before the tap, and the count of exactly one also rules out a repeated
    // signal.
    listener->Listen(*frame, vandrel::menu::FactionSelectionFrame::k_Selected());
    // Passing false puts the frame into player mode; the choice then lands in CurrentFaction() and
    // the signal instead of the store.
    frame->ShowSelectionDialog(false);
    Tap("CouncilOverviewButton");
    ASSERT_EQ(listener->Count("Selected"), 1U);
    EXPECT_EQ(frame->CurrentFaction(), Key("Council"));
    EXPECT_FALSE(frame->SelectionFrame()->ObjectEnabled());
    // Nothing in this test removes a stored faction, so this relies on the store having none when
    // the test begins.
    EXPECT_FALSE(StoredFaction().HasValue());
}

TEST_F(Menus, ThePlayerButtonsReopenTheChoiceOnlyUnderTheMainMenu) {
    ASSERT_TRUE(Open("FactionSelection"));
    const auto frame = Engine().FindObjectOfType<vandrel::menu::FactionSelectionSceneEntry>()->Frame();
    frame->SetMainPlayerState(Key("Council"));
    // Writes the released input straight to the button's signal instead of tapping. The write
    // succeeds even though the choice stays closed, so the refusal shows only in the frame's
    // state.
    EXPECT_TRUE(uitest::Write(*frame->CouncilPlayerButton(),
                              uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
    EXPECT_FALSE(frame->SelectionFrame()->ObjectEnabled()) << "the faction selection is on top";

    // The additive push keeps the faction selection loaded beneath the main menu, so the same
    // frame and button can be tried again with a different scene on top.
    ASSERT_TRUE(Open("MainMenu"));
    ASSERT_EQ(TopId(), Key("MainMenu"));
    // Leaves main player mode and closes the choice first. Both expectations at the end can then
    // only be met by the button press.
    frame->ShowSelectionDialog(false);
    frame->SelectionFrame()->Hide();
    EXPECT_TRUE(uitest::Write(*frame->CouncilPlayerButton(),
                              uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
    EXPECT_TRUE(frame->SelectionFrame()->ObjectEnabled());
    EXPECT_TRUE(frame->MainPlayerMode());
}

TEST_F(Menus, TheMainAndCraftingMenusOpenTheirScreens) {
    struct Case {
        const char* menu;
        const char* button;
        const char* opens;
    };
    for (const Case& step : {Case{"MainMenu", "CampaignButton", "BaseRoomController"},
                             Case{"MainMenu", "MultiplayerButton", "MapConfiguration"},
                             Case{"MainMenu", "CraftingButton", "CraftingMenu"},
                             Case{"CraftingMenu", "DeckOverviewButton", "DeckOverview"},
                             Case{"CraftingMenu", "UnitConfigurationOverviewButton",
                                  "UnitConfigurationOverview"}}) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(Open(step.menu, kel::scene::PushMode::Single));
        Tap(step.button);
        EXPECT_TRUE(StepUntil([&] { return TopId() == Key(step.opens); }, 120));
    }
    ASSERT_TRUE(Open("CraftingMenu", kel::scene::PushMode::Single));
    Tap("PartOverviewButton");
    // There is no change to wait for, so a fixed five frames pass before the top scene is checked.
    StepFrames(5);
    EXPECT_EQ(TopId(), Key("CraftingMenu")) << "the part overview button does nothing";
}

}  // namespace
