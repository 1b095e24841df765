// The unit card lists, driven as the in-game window and the hero window drive them: one build
// card per unit of the player's deck without the hero, with the unit type's build card picture;
// a click selects, focus disables the others, only a drag of the selected card builds; one
// unit type card per type of a hero, a second click on the selected one confirming it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "content/ContentUITest.h"
#include "content/unit/BuildUnitListFrame.h"
#include "content/unit/UnitTypeListFrame.h"
#include "content/unit/UnitTypeProxy.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceManager.h"
#include "platform/engine/AssetKinds.h"

namespace {

using contenttest::MakeConfiguration;
using contenttest::MakeTemplate;
using contenttest::Release;
using contenttest::Swipe;
using kel::basic::KObject;
using kel::resource::ImageResource;
using kel::resource::MakeResourceId;
using kel::structure::Key;
using vandrel::unit::BuildUnitListFrame;
using vandrel::unit::UnitTypeListFrame;

// The unit sprite manager; it counts what it is asked for.
class SpriteManager : public kel::resource::ResourceManager<ImageResource> {
public:
    SpriteManager() : ResourceManager(Key("UnitSpriteRM")) {}

    // Files the picture under BuildCardSprite with the unit type as category, which is the pair
    // the lists ask with.
    void AddPicture(const char* a_unitType) {
        InsertResource(std::make_shared<ImageResource>(
            MakeResourceId(kel::resource::Keys::Sprite().BuildCardSprite, Key(a_unitType)),
            std::make_shared<platform::Picture>(std::string(a_unitType) + ".png", 4, 4)));
    }
    // Notes the category before passing the request on, so a request that finds nothing is
    // recorded too. The base class still answers, and its log line for a missing resource stays in
    // place.
    [[nodiscard]] kel::resource::IResourcePtr UntypedResource(
        const kel::resource::ResourceIdPtr& a_id) const override {
        asked.push_back(a_id->Category().FullPath());
        return ResourceManager::UntypedResource(a_id);
    }

    // Categories in the order asked, repeats included. It is mutable because the lookup that fills
    // it is const.
    mutable std::vector<std::string> asked;
};

class UnitCardListTest : public contenttest::ContentUITest {
protected:
    // Council.Legion gets no picture here; the tests below use it as the type whose picture is
    // missing, so adding one would break them.
    UnitCardListTest() {
        m_sprites->AddPicture("Council.Onager");
        m_sprites->AddPicture("Council.Scorpion");
        m_sprites->AddPicture("Council.Gladius");
    }

    // A player whose deck holds, in order, configurations of the types (one of them the hero's,
    // Council.Gladius), each template costing 10 Rad.
    std::shared_ptr<kel::game::unit::Faction> Player(const char* a_player,
                                                     const std::vector<const char*>& a_types) {
        auto loader = std::make_shared<contenttest::TemplateLoader>();
        std::vector<kel::game::configuration::UnitConfigurationPtr> configurations;
        for (std::size_t i = 0; i < a_types.size(); ++i) {
            // The number counts the hero's configuration as well. With the hero second, the cards
            // are Config0, Config2 and Config3.
            const std::string id = std::string(a_player) + ".Config" + std::to_string(i);
            configurations.push_back(MakeConfiguration(id.c_str(), a_types[i]));
            loader->Add(MakeTemplate(configurations.back(), 10));
        }
        auto deck = std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key(std::string(a_player) + ".Deck"), "Deck", Key("Council.Hero"), configurations);
        auto configuration = std::make_shared<kel::game::unit::FactionConfiguration>(
            Key(a_player), Key("HumanPlayerType"), Key("Council"), Key("Council.Gladius"),
            Key("Red"), kel::game::map::Position(), Key("Forward"), deck);
        // The fixture holds the loader too, so it lives until the test ends whatever the faction
        // keeps of it.
        m_loaders.push_back(loader);
        return KObject::Make<kel::game::unit::Faction>(configuration, 100, loader);
    }

    // Writes each card as configuration id and column, so one comparison covers content, order and
    // position: "Player0.Config2@1" is the deck's third configuration shown as the second card.
    static std::vector<std::string> Ids(const BuildUnitListFrame& a_list) {
        std::vector<std::string> ids;
        for (const auto& card : a_list.BuildCards()) {
            ids.push_back(card->Id().FullPath() + "@" + std::to_string(card->ModelId()->Column()));
        }
        return ids;
    }

    // One manager serves all lists of a test, so its record of requests adds up over them; each
    // test gets a new fixture and with it an empty record.
    std::shared_ptr<SpriteManager> m_sprites = std::make_shared<SpriteManager>();
    std::vector<std::shared_ptr<contenttest::TemplateLoader>> m_loaders;
};

TEST_F(UnitCardListTest, ABuildListHoldsTheDecksUnitsWithoutTheHeroWithTheirTypesPictures) {
    const auto player = Player(
        "Player0", {"Council.Onager", "Council.Gladius", "Council.Scorpion", "Council.Legion"});
    // A template that links a build card picture already (of any category) keeps it.
    const auto onager = player->UnitTemplate(Key("Player0.Config0"));
    // Its category is "Own" and not the unit type, and its picture is null: the link alone has to
    // keep the list from fetching another.
    const auto own = std::make_shared<ImageResource>(
        MakeResourceId(kel::resource::Keys::Sprite().BuildCardSprite, Key("Own")), nullptr);
    // Must happen before Load, which is where the list looks for a picture already linked.
    ASSERT_TRUE(onager->Resources()->InsertResource(own));

    auto list = KObject::Make<BuildUnitListFrame>(Key("UnitBuildList"), m_sprites);
    // Switched on first, so that finding it off after Load shows the list turned it off itself.
    list->ListControl()->SetAutoSelect(true);
    list->Load(player);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"Player0.Config0@0", "Player0.Config2@1",
                                                    "Player0.Config3@2"}));
    EXPECT_FALSE(list->ListControl()->AutoSelect());
    EXPECT_EQ(list->ListControl()->Items().size(), 3U);
    // The card carries the player's own template object, not a copy. Card 1 is Config2 because the
    // hero at Config1 has no card.
    EXPECT_EQ(list->BuildCards()[1]->Payload(), player->UnitTemplate(Key("Player0.Config2")));

    const Key& picture = kel::resource::Keys::Sprite().BuildCardSprite;
    EXPECT_EQ(onager->Resources()->FindResource(picture), own);
    const auto scorpion = player->UnitTemplate(Key("Player0.Config2"));
    // The picture is linked into the template's own resources, under the unit type as category.
    EXPECT_NE(scorpion->Resources()->FindResource(picture, Key("Council.Scorpion")), nullptr);
    // Council.Legion has no picture: the card shows none, the manager says why.
    EXPECT_EQ(player->UnitTemplate(Key("Player0.Config3"))->Resources()->FindResource(picture),
              nullptr);
    // Onager is not asked for because its template had a picture, and Gladius is not because the
    // hero gets no card. Legion is asked for once although nothing is found.
    EXPECT_EQ(m_sprites->asked, (std::vector<std::string>{"Council.Scorpion", "Council.Legion"}));
    EXPECT_EQ(LinesWith("cant return resource with Id Sprite.BuildCardSprite and category "
                        "Council.Legion")
                  .size(),
              1U);
}

TEST_F(UnitCardListTest, ABuildCardIsChosenByAClickAndBuiltOnlyByADragOfTheChosenCard) {
    // The hero comes first here, so card 0 is Config1, card 1 is Config2 and card 2 is Config3;
    // the indexes in the steps below are card indexes.
    const auto player = Player(
        "Player0", {"Council.Gladius", "Council.Onager", "Council.Scorpion", "Council.Legion"});
    std::vector<std::string> heard;
    // Each case is a series of steps with what must be heard, the configuration selected at the
    // end ("-" for none) and the indexes of the disabled cards run together: "12" means cards 1
    // and 2.
    const struct {
        const char* name;
        std::vector<std::pair<char, std::size_t>> steps;  // c click, d drag, f focus, u unfocus
        std::vector<std::string> heard;
        const char* current;
        const char* disabled;
    } cases[] = {
        {"a click selects; a second click does nothing",
         {{'c', 0}, {'c', 0}},
         {"Selected Player0.Config1"},
         "Player0.Config1",
         ""},
        {"a drag of the selected card confirms while it is selected, then unselects",
         {{'c', 1}, {'d', 1}},
         {"Selected Player0.Config2", "Confirmed Player0.Config2"},
         "-",
         ""},
        {"a drag with no card selected builds nothing", {{'d', 0}}, {}, "-", ""},
        {"a drag of another card builds nothing",
         {{'c', 0}, {'d', 2}},
         {"Selected Player0.Config1"},
         "Player0.Config1",
         ""},
        {"focus disables the others and ignores clicks",
         {{'c', 0}, {'f', 0}, {'c', 1}},
         {"Selected Player0.Config1"},
         "Player0.Config1",
         "12"},
        {"unfocus enables every card and unselects",
         {{'c', 0}, {'f', 0}, {'u', 0}, {'c', 2}},
         {"Selected Player0.Config1", "Selected Player0.Config3"},
         "Player0.Config3",
         ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new list for each case, so no selection or focus carries over; the player and its
        // templates are shared.
        auto list = KObject::Make<BuildUnitListFrame>(Key("UnitBuildList"), m_sprites);
        list->Load(player);
        heard.clear();
        // The listener serves as the receiver and guard of the connections, while the lambda does
        // the recording. It has to stay alive until the steps are done.
        const auto listener = uitest::MakeListener();
        for (const Key& signal :
             {kel::basic::Keys::Signal().Selected, kel::basic::Keys::Signal().Confirmed}) {
            // The signal is captured by value because the lambda runs after this loop, when the
            // key it refers to is gone; heard and list outlive the steps and are captured by
            // reference.
            list->Connect(
                listener.get(), signal,
                kel::basic::SlotDelegate(
                    kel::basic::SlotGuard(listener.get()), [&heard, &list, signal](const auto&) {
                        // The selection is read while the signal is being sent. If a drag
                        // unselected the card before confirming, the entry would be "Confirmed -"
                        // and the case would fail.
                        const auto unit = list->CurrentUnitBuildTemplate();
                        heard.push_back(
                            signal.FullPath() + " " +
                            (unit ? unit->UnitConfiguration()->ConfigId().FullPath() : "-"));
                    }));
        }
        for (const auto& [what, index] : testCase.steps) {
            // Fetched before the switch, so the index must be valid even for 'u', which makes no
            // use of the card.
            const auto& card = list->BuildCards()[index];
            switch (what) {
                case 'c':
                    Release(*card->SelectButton());
                    break;
                case 'd':
                    Swipe(*card->DragButton());
                    break;
                case 'f':
                    // Focus takes the card's id, which is the configuration id, and not its index.
                    list->Focus(card->Id());
                    break;
                default:
                    list->Unfocus();
                    break;
            }
        }
        EXPECT_EQ(heard, testCase.heard);
        const auto current = list->CurrentUnitBuildTemplate();
        EXPECT_EQ(current ? current->UnitConfiguration()->ConfigId().FullPath() : "-",
                  testCase.current);
        // Built from the indexes of the disabled cards in order, so an empty string means that
        // every card is enabled.
        std::string disabled;
        for (std::size_t i = 0; i < list->BuildCards().size(); ++i) {
            disabled += list->BuildCards()[i]->Disabled() ? std::to_string(i) : "";
        }
        EXPECT_EQ(disabled, testCase.disabled);
    }
}

TEST_F(UnitCardListTest, TheNextPlayersLoadReplacesTheCardsThatFocusActsOn) {
    auto list = KObject::Make<BuildUnitListFrame>(Key("UnitBuildList"), m_sprites);
    list->Load(Player("Player0", {"Council.Gladius", "Council.Onager"}));
    // A copy, not a reference: it keeps the first player's cards alive after the second Load has
    // replaced them.
    const auto first = list->BuildCards();
    list->Load(Player("Player1", {"Council.Scorpion", "Council.Gladius", "Council.Legion"}));
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{"Player1.Config0@0", "Player1.Config2@1"}));
    // Config2 is card 1, since the hero is Config1 here. Card 0 gets disabled, while the first
    // player's old card stays enabled because focus no longer reaches it.
    list->Focus(Key("Player1.Config2"));
    EXPECT_TRUE(list->BuildCards()[0]->Disabled());
    EXPECT_FALSE(list->BuildCards()[1]->Disabled());
    EXPECT_FALSE(first[0]->Disabled());
    // Two and not three: the card of the first player has left the control as well.
    EXPECT_EQ(list->ListControl()->Items().size(), 2U);
}

TEST_F(UnitCardListTest, ATypeListShowsOneNamedCardPerTypeAndConfirmsTheSelectedOne) {
    // Two texts only. The names and categories of the other types have no translation, which the
    // check on Legion's category uses.
    Texts({{"English", "Unit", "Council.Onager", "Onager"}, {"English", "Unit", "Heavy", "Heavy"}});
    auto list = KObject::Make<UnitTypeListFrame>(Key("UnitTypeListFrame"), m_sprites);
    // Gladius is a hero type and still gets a card: unlike the build list, this list shows every
    // type it is given.
    list->Load({Key("Council.Gladius"), Key("Council.Onager"), Key("Council.Scorpion"),
                Key("Council.Legion")});
    const auto& items = list->ListControl()->Items();
    ASSERT_EQ(items.size(), 4U);
    // A card's id is the type's path followed by its position counted from one, while the column
    // counts from zero: Onager at index 1 has the id "Council.Onager2" and column 1.
    const char* const ids[] = {"Council.Gladius1", "Council.Onager2", "Council.Scorpion3",
                               "Council.Legion4"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A cast to a reference throws when the item is of another class, so a wrong card type
        // fails the test at once.
        const auto& card = dynamic_cast<const vandrel::ui::control::AccessCardControl&>(*items[i]);
        EXPECT_EQ(card.Id().FullPath(), ids[i]);
        EXPECT_EQ(card.ModelId()->Column(), static_cast<int>(i));
    }
    const auto onagerCard =
        std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(items[1]);
    // The payload is a proxy made for the type, not a unit template; it carries the name, category
    // and pictures the card shows.
    const auto onager =
        std::dynamic_pointer_cast<vandrel::unit::UnitTypeProxy>(onagerCard->Payload());
    ASSERT_NE(onager, nullptr);
    EXPECT_EQ(onager->Id(), Key("Council.Onager"));
    EXPECT_EQ(onager->Name(), "Onager");
    EXPECT_EQ(onager->UnitTypeCategory(), "Heavy");
    // The translated name is offered as a property too, under the key "Name", and must agree with
    // Name().
    EXPECT_EQ(onager->Property<std::string>(Key("Name"))->Value(), "Onager");
    EXPECT_NE(onager->Resources()->FindResource(kel::resource::Keys::Sprite().BuildCardSprite),
              nullptr);
    // The card's resource control holds the proxy's own links object, so what is linked to the
    // proxy is what the card has loaded.
    EXPECT_EQ(onagerCard->ResourceLinksControl()->LoadedResourceLinks(), onager->Resources());
    // Council.Legion has no picture in the manager; untranslated texts show their keys.
    const auto legion = std::dynamic_pointer_cast<vandrel::unit::UnitTypeProxy>(
        std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(items[3])->Payload());
    // A missing picture leaves no link at all, rather than a link with nothing in it.
    EXPECT_TRUE(legion->Resources()->Links().empty());
    EXPECT_EQ(legion->UnitTypeCategory(), "Troop");

    const auto listener = uitest::MakeListener();
    // Connected after Load, so the list of signals holds just what the two clicks cause.
    listener->Listen(*list,
                     {kel::basic::Keys::Signal().Selected, kel::basic::Keys::Signal().Confirmed});
    Release(*onagerCard->SelectButton());
    EXPECT_EQ(list->CurrentSelection(), onager);
    // The same button as before: the first click selected the card, so this one confirms it. In
    // the build list a second click does nothing and a drag confirms.
    Release(*onagerCard->SelectButton());
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"Selected", "Confirmed"}));
    // Confirming also ends the selection, so a caller that wants the type has to keep it from
    // before.
    EXPECT_EQ(list->CurrentSelection(), nullptr);
}

}  // namespace
