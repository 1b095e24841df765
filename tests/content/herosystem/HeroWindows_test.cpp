// The hero windows, driven as their views drive them: the detail window shows a hero's
// picture, texts and unit types and empties again; the selection window lists the chosen
// faction's heroes, shows the current one and hands it to the deck being made.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/ContentUITest.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/HeroDetailWindow.h"
#include "content/herosystem/HeroDetailWindowSceneEntry.h"
#include "content/herosystem/HeroFixture.h"
#include "content/herosystem/HeroSelectionWindow.h"
#include "content/herosystem/engine/HeroDetailWindowKBehavior.h"
#include "content/herosystem/engine/HeroFactory.h"
#include "content/herosystem/scenes/HeroDetailWindowScene.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceLinksListModel.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"

namespace {

using contenttest::Release;
using herotest::Entry;
using herotest::HeroStats;
using kel::basic::KObject;
using kel::structure::Key;
using vandrel::herosystem::HeroDB;
using vandrel::herosystem::HeroDetailWindow;
using vandrel::herosystem::HeroPtr;
using vandrel::herosystem::HeroSelectionWindow;

// The translated texts and the hero factory are set up once per test, in the constructor; Heroes()
// then builds a new list from them on each call. A test holds on to the list it got, so that two
// lookups by place give the same hero objects.
class HeroWindowTest : public contenttest::ContentUITest {
protected:
    HeroWindowTest() {
        // The texts have to be in place before a test calls Heroes(), because a hero gets its name
        // when it is made. Hero.Nox alone has texts of its own, so the other heroes show what an
        // untranslated name looks like. Button.Select is the text the selection window's button is
        // expected to carry.
        Texts({{"English", "Hero", "Hero.Nox", "Nox"},
               {"English", "Hero", "Hero.Nox.Detail", "Leader of the Vuzu"},
               {"English", "UI", "Button.Select", "Choose"}});
        // The behaviour belongs to the engine object it is added to; the fixture keeps a plain
        // pointer, to be used while the engine of this test lives.
        m_factory = Engine()
                        .CreateObject("HeroFactory")
                        ->AddBehavior<vandrel::herosystem::engine::HeroFactory>();
        m_factory->Init();
    }

    // The heroes Hero.Marcus (Council), Hero.Nox (Vuzu, with a detail picture), Hero.Brutus
    // (Council) and Hero.Vela (Vuzu), in this order.
    std::shared_ptr<const HeroDB> Heroes() {
        // The tests rely on this order: they take Marcus as place 0 and Nox as place 1, and the
        // selection window's cards are expected at columns 1 and 3. Put new heroes at the end, or
        // those numbers shift.
        auto model = KObject::Make<kel::resource::ResourceLinksListModel>();
        (void)model->Append(Entry("Hero.Marcus", HeroStats("Council", "Council.Onager",
                                                           "Council.Scorpion", "Council.Legion")));
        // The picture is filed under the DetailSprite kind together with the hero's own key. It is
        // the single difference in resources between Nox and the others, and the tests use it to
        // tell a changed picture from a kept one.
        const auto nox = Entry("Hero.Nox", HeroStats("Vuzu"));
        (void)nox->InsertResource(std::make_shared<kel::resource::ImageResource>(
            kel::resource::MakeResourceId(kel::resource::Keys::Sprite().DetailSprite,
                                          Key("Hero.Nox")),
            m_picture));
        (void)model->Append(nox);
        (void)model->Append(Entry("Hero.Brutus", HeroStats("Council", "Council.Onager",
                                                           "Council.Scorpion", "Council.Legion")));
        (void)model->Append(Entry("Hero.Vela", HeroStats("Vuzu")));
        // The list keeps just the heroes the factory could make. The four entries all have their
        // faction and slot stats, so a hero's place in Heroes() equals its place in the model.
        return std::make_shared<const HeroDB>(model, *m_factory);
    }

    // Set in the constructor, not owned here.
    vandrel::herosystem::engine::HeroFactory* m_factory = nullptr;
    // One shared object, so a test can compare pointers and know that the window shows this very
    // picture and not one like it.
    std::shared_ptr<platform::Picture> m_picture =
        std::make_shared<platform::Picture>("Nox.Detail", 8, 8);
};

// The text the widget of the named object shows; "-" when there is no such widget.
std::string Shown(platform::Engine& a_engine, const std::string& a_object) {
    // The first widget whose object has the name wins, so an object name should be unique among
    // the text widgets of the loaded scenes.
    for (auto* text : a_engine.FindObjectsOfType<platform::TextWidget>()) {
        if (text->Object().Name() == a_object) {
            return text->Text();
        }
    }
    // A mark instead of an empty string keeps a missing widget apart from a widget that shows no
    // text.
    return "-";
}

// This test goes through the real scene: register, load, find the entry and its view, bind a
// window model to the view, and then change the model alone. What the text widgets show must have
// come through the binding.
TEST_F(HeroWindowTest, TheDetailScenesViewsShowTheBoundWindowAndScrollBackOnEveryNewText) {
    // The scene is loaded by name below, so it has to be known to the engine first.
    vandrel::herosystem::scenes::RegisterHeroDetailWindowScene(Engine());
    // The load is additive and runs beside the objects the fixture has already made; m_factory,
    // one of them, is needed again after the load when Heroes() is called.
    const auto load =
        Engine().Scenes().LoadSceneAsync("HeroDetailWindow", platform::LoadSceneMode::Additive);
    // The load finishes over engine steps, not within the call. The lookups that follow need the
    // scene's objects, so an unfinished load ends the test here.
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }, 10));
    auto* entry = Engine().FindObjectOfType<vandrel::herosystem::HeroDetailWindowSceneEntry>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Id().FullPath(), "HeroDetailWindow");
    EXPECT_TRUE(entry->Load()->Completed());
    // The entry hands out its view under a more general type; the cast yields null for a view of
    // another class, which the assertion catches before the view is used.
    auto* view = dynamic_cast<vandrel::herosystem::engine::HeroDetailWindowKBehavior*>(
        entry->HeroDetailWindow());
    ASSERT_NE(view, nullptr);
    auto* scroll = Engine().FindObjectOfType<kel::ui::engine::ScrollAreaKBehavior>();
    ASSERT_NE(scroll, nullptr);

    const auto heroes = Heroes();
    auto window = KObject::Make<HeroDetailWindow>(Key("HeroDetailWindow"), nullptr);
    view->SetComponent(window);
    ASSERT_NE(scroll->ScrollArea(), nullptr) << "the scroll area got a model of its own";
    // Moves the area away from its expected end position first. Without this, the check for 1
    // after the load would also pass if the load left the position alone.
    scroll->ScrollArea()->SetNormalizedVerticalPosition(0.0F);
    window->Load(heroes->Heroes()[1]);
    EXPECT_EQ(Shown(Engine(), "NameLabel"), "Nox");
    EXPECT_EQ(Shown(Engine(), "DetailText"), "Leader of the Vuzu");
    EXPECT_EQ(scroll->ScrollArea()->NormalizedVerticalPosition(), 1.0F);
    // The horizontal position is expected at 1 too, although the test moved just the vertical one.
    EXPECT_EQ(scroll->ScrollArea()->NormalizedHorizontalPosition(), 1.0F);
    // Four cards come from one unit type for the faction and three from the deck slots.
    EXPECT_EQ(Engine()
                  .FindObjectsOfType<vandrel::ui::control::engine::UnitTypeCardControlKBehavior>()
                  .size(),
              4U)
        << "one card per unit type";

    // The window model lives on after this; it just has no view. Loading Marcus changes the
    // model's name label to Hero.Marcus, so a widget still showing Nox proves that the view no
    // longer follows it.
    view->RemoveComponent();
    window->Load(heroes->Heroes()[0]);
    EXPECT_EQ(Shown(Engine(), "NameLabel"), "Nox") << "a view let go shows nothing new";
}

// The same window as a bare model with no view bound. Three states follow each other: a hero with
// everything, a hero without picture and texts, and no hero; the second builds on what the first
// left behind.
TEST_F(HeroWindowTest, TheDetailWindowShowsAHerosPictureTextsAndUnitTypesAndEmptiesAgain) {
    const auto heroes = Heroes();
    auto window = KObject::Make<HeroDetailWindow>(Key("HeroDetailWindow"), nullptr);
    const HeroPtr nox = heroes->Heroes()[1];
    window->Load(nox);
    ASSERT_NE(window->DetailImage()->Resource(), nullptr);
    EXPECT_EQ(window->DetailImage()->Resource()->Object(), m_picture);
    EXPECT_EQ(window->NameLabel()->Text(), "Nox");
    EXPECT_EQ(window->DetailText()->Text(), "Leader of the Vuzu");
    std::vector<std::string> cards;
    // A card's id is its unit type's path with a running number from 1, in the order of the hero's
    // supported types: Vuzu.Armatus becomes Vuzu.Armatus1, Vuzu.Bestia becomes Vuzu.Bestia2.
    for (const auto& item : window->UnitTypeList()->ListControl()->Items()) {
        cards.push_back(item->Id().FullPath());
    }
    EXPECT_EQ(cards, (std::vector<std::string>{"Vuzu.Armatus1", "Vuzu.Bestia2", "Vuzu.Harpe3",
                                               "Vuzu.Lectus4"}));

    // A hero without a picture keeps the one shown; untranslated texts show their keys.
    window->Load(heroes->Heroes()[0]);
    EXPECT_EQ(window->DetailImage()->Resource()->Object(), m_picture);
    EXPECT_EQ(window->NameLabel()->Text(), "Hero.Marcus");
    // The detail text is looked up under the hero's id with .Detail added, so the fallback shows
    // that longer key and not the hero's name.
    EXPECT_EQ(window->DetailText()->Text(), "Hero.Marcus.Detail");

    window->Unload();
    // Unloading clears the picture, unlike loading a hero that has none.
    EXPECT_EQ(window->DetailImage()->Resource(), nullptr);
    EXPECT_EQ(window->DetailText()->Text(), "");
    EXPECT_TRUE(window->UnitTypeList()->ListControl()->Items().empty());
    // The list's items are gone, but the list frame itself stays and keeps its id.
    EXPECT_EQ(window->UnitTypeList()->Id().FullPath(), "UnitTypeListFrame");
}

// The member initialisers run before the constructor body, so the window is built while the store
// is still without this test's entries, and gets its heroes later through Init.
class HeroSelectionTest : public HeroWindowTest {
protected:
    HeroSelectionTest() {
        // The store is a shared instance and not a member of the window: the faction and the deck
        // reach the window through it by key. Both entries are put in before Init, which hands
        // over the heroes to be filtered.
        m_store = kel::game::generic::ConfigurationSceneTransfer::Instance();
        m_store->InsertConfig(Key("Faction"), Key("Vuzu"));
        m_store->InsertConfig(Key("DeckConfiguration"), m_deck);
        // The crafting window's card list takes its automatic selection from its view.
        m_window->CraftingWindow()->CardViewFrame()->CardList()->SetAutoSelect(true);
        m_window->Init(Heroes());
    }

    [[nodiscard]] std::vector<std::shared_ptr<vandrel::ui::control::AccessCardControl>> Cards()
        const {
        std::vector<std::shared_ptr<vandrel::ui::control::AccessCardControl>> cards;
        for (const auto& item : m_window->CraftingWindow()->CardViewFrame()->CardList()->Items()) {
            // An item of another class would give a null entry here and would not be skipped, so
            // the places in the result match the places in the card list.
            cards.push_back(
                std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(item));
        }
        return cards;
    }

    kel::game::generic::ConfigurationSceneTransfer* m_store = nullptr;
    // The deck starts without a hero, which reads as Key::Null(); the tests keep this pointer to
    // see the hero arrive in the very object that was stored.
    std::shared_ptr<kel::game::configuration::DBInsertDeckConfiguration> m_deck =
        std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
            "New deck", std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    std::shared_ptr<HeroSelectionWindow> m_window =
        KObject::Make<HeroSelectionWindow>(Key("HeroSelectionWindow"), nullptr);
};

TEST_F(HeroSelectionTest, OnlyTheChosenFactionsHeroesAreListedAtTheirPlacesInTheWholeList) {
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0]->Id(), Key("Hero.Nox"));
    // The column is the hero's place among all four heroes, not among the two cards: Nox is 1 and
    // Vela is 3, where counting the cards would give 0 and 1.
    EXPECT_EQ(cards[0]->ModelId()->Column(), 1);
    EXPECT_EQ(cards[1]->Id(), Key("Hero.Vela"));
    EXPECT_EQ(cards[1]->ModelId()->Column(), 3);
    EXPECT_EQ(cards[0]->Payload()->Id(), Key("Hero.Nox"));

    const auto& crafting = m_window->CraftingWindow();
    EXPECT_EQ(crafting->Id().FullPath(), "CraftingWindow");
    // Both windows share one object: the unit type list fills the place of the crafting window's
    // ability frame, so loading a hero changes what appears there.
    EXPECT_EQ(crafting->AbilityFrame(), m_window->UnitTypeList());
    // The crafting window is reused for heroes with its tabs, head-up display and drag area
    // switched off; the stat frame stays on because it shows the current hero's stats.
    EXPECT_FALSE(crafting->CardViewFrame()->TabList()->ObjectEnabled());
    EXPECT_FALSE(crafting->CardViewFrame()->ActiveTabControl()->ObjectEnabled());
    EXPECT_FALSE(crafting->Hud()->ObjectEnabled());
    EXPECT_FALSE(crafting->DragArea()->ObjectEnabled());
    EXPECT_TRUE(crafting->StatFrame()->ObjectEnabled());

    const auto& select = m_window->SelectButton();
    EXPECT_EQ(select->Id().FullPath(), "HeroSelectionWindow.SelectButton");
    // The button is off until a hero becomes current.
    EXPECT_FALSE(select->ObjectEnabled());
    EXPECT_EQ(select->Label()->Text(), "Choose");
    EXPECT_EQ(select->Color(), Key("Color.Yellow"));
}

// The card list has automatic selection on, yet no hero is expected to be current right after
// Init. Both effects of a selection are checked, the scene request and the deck's hero, since
// either could happen without the other.
TEST_F(HeroSelectionTest, TheSelectButtonDoesNothingBeforeAHeroIsCurrent) {
    Release(*m_window->SelectButton());
    EXPECT_TRUE(SceneRequests().empty());
    EXPECT_EQ(m_deck->Hero(), Key::Null());
}

TEST_F(HeroSelectionTest, ACurrentHeroIsShownAndSelectingItHandsItToTheNewDeck) {
    const auto cards = Cards();
    // This is the card's own button, which makes Vela current. The window's button, released
    // further down, is the one that hands the hero to the deck.
    Release(*cards[1]->SelectButton());
    EXPECT_TRUE(m_window->SelectButton()->ObjectEnabled());
    EXPECT_TRUE(m_window->ObjectEnabled());
    EXPECT_EQ(m_window->NameLabel()->Text(), "Hero.Vela");
    const auto& types = m_window->UnitTypeList()->ListControl()->Items();
    // The size is asserted first because the next check reads the first element.
    ASSERT_EQ(types.size(), 4U);
    EXPECT_EQ(types[0]->Id().FullPath(), "Vuzu.Armatus1");
    // Pointers are compared: the stat view has to hold the same hero object as the card.
    EXPECT_EQ(
        m_window->CraftingWindow()->StatFrame()->StatPropertyViewControl()->LoadedPropertyAccess(),
        cards[1]->Payload());

    Release(*m_window->SelectButton());
    EXPECT_EQ(m_deck->Hero(), Key("Hero.Vela"));
    // The whole list is compared, so this also shows that making a hero current requested no
    // scene.
    EXPECT_EQ(SceneRequests(),
              (std::vector<std::string>{"push DeckConfiguration unconfigured single"}));

    // No current hero: the window empties and hides; the select button stays offered.
    m_window->CraftingWindow()->CardViewFrame()->CardList()->Select(nullptr);
    EXPECT_FALSE(m_window->ObjectEnabled());
    EXPECT_EQ(m_window->DetailText()->Text(), "");
    EXPECT_EQ(
        m_window->CraftingWindow()->StatFrame()->StatPropertyViewControl()->LoadedPropertyAccess(),
        nullptr);
    EXPECT_TRUE(m_window->SelectButton()->ObjectEnabled());

    Release(*m_window->CraftingWindow()->BackButton());
    // The earlier request is still in the list, so the check looks at the last one.
    EXPECT_EQ(SceneRequests().back(), "push Main configured single");
}

}  // namespace
