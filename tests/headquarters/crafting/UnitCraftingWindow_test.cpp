// The unit crafting window: a tab per slot in slot-key order with the equipment that fits it,
// the gains and losses of a chosen card against the confirmed unit ("Range" on the whole
// unit), the slot's save point put back when the player leaves the slot, mounting, the
// ability offers, and leaving (at once when nothing changed, else after the save question,
// whose every write is whole).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battlefield/game/unit/UnitConfigurationHelper.h"
#include "data/db/sqlite/StatementFault.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "headquarters/crafting/UnitCraftingTest.h"
#include "support/TestEnvironment.h"

namespace {

using contenttest::Release;
using crafttest::Key;
using Stats = std::map<std::string, int>;

class UnitCraftingWindowTest : public crafttest::UnitCraftingTest {
protected:
    // The equipment stored in t1's Arm slot (its key's hash).
    [[nodiscard]] std::int64_t ArmStored() const {
        return Count("SELECT EquipmentKey FROM UnitMount WHERE UnitConfigurationKey = 1 AND "
                     "SlotKey = " + Hash("Arm"));
    }
    [[nodiscard]] bool EqualsStored() const {
        return kel::game::unit::UnitConfigurationHelper::Equals(m_live, Stored());
    }
    // Each card's equipment, "*" when marked mounted, its ability in brackets.
    static std::vector<std::string> CardNames(const kel::ui::UIItemListModelPtr& a_cards) {
        std::vector<std::string> names;
        for (const auto& item : a_cards->Values()) {
            const auto card = std::dynamic_pointer_cast<crafttest::EquipmentCardControl>(item);
            const auto equipment =
                std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload());
            std::string name = equipment->Resources()->Category().FullPath();
            if (card->MountedItem()->ObjectEnabled()) {
                name += "*";
            }
            if (card->AbilityCard()->ObjectEnabled()) {
                name += "(" + AbilityName(std::dynamic_pointer_cast<kel::game::unit::Ability>(
                                  card->AbilityCard()->Payload())) +
                        ")";
            }
            names.push_back(name);
        }
        return names;
    }
};

TEST_F(UnitCraftingWindowTest, ATabPerSlotInKeyOrderListsTheFittingEquipmentWithMountAndAbility) {
    const auto window = OpenStored();
    EXPECT_EQ(window->ConfigName(), "t1");
    EXPECT_EQ(m_live->Name(), Key("t1"));
    EXPECT_EQ(window->CraftingWindow()->Mode(), vandrel::crafting::CraftingWindow::ShowMode::Full);
    ASSERT_EQ(window->CardModels().size(), 2U);
    EXPECT_EQ(window->CardModels()[0].first->Id(), Key("Arm"));
    EXPECT_EQ(window->CardModels()[1].first->Id(), Key("Back"));
    EXPECT_EQ(CardNames(window->CardModels()[0].second),
              (std::vector<std::string>{"Gun", "Plate", "Laser*(Heal)", "Rail(Boost)", "Cannon"}));
    EXPECT_EQ(CardNames(window->CardModels()[1].second),
              (std::vector<std::string>{"Plate", "Scope*"}));
    EXPECT_EQ(AbilityCards(*window), (std::vector<std::string>{"Heal", "_"}));
    // Choosing a tab looks at its slot and chooses its mounted card: no mount offered.
    EXPECT_EQ(window->CameraControl()->CurrentCameraId(), Key("kDefaultCamera"));
    ChooseTab(*window, "Arm");
    EXPECT_EQ(window->CameraControl()->CurrentCameraId(), Key("Arm"));
    EXPECT_EQ(window->CraftingWindow()->CardViewFrame()->CardList()->CurrentItem(),
              Card(*window, "Laser"));
    EXPECT_FALSE(window->MountButton()->ObjectEnabled());
    EXPECT_TRUE(Shown(window->CraftingWindow()->StatFrame()->StatBonusPropertyViewControl())
                    .empty());
}

// The unit type "Vuzu.Turris" is Vuzu's: Council's equipment is not offered, unless the design
// holds it; equipment of no faction is.
TEST_F(UnitCraftingWindowTest, ASlotOffersNoEquipmentOfTheOtherFactionButKeepsTheMountedOne) {
    AddEquipment("Council.Spatha", {"Arm"});
    AddEquipment("Vuzu.Maw", {"Arm"});
    AddEquipment("Council.Lorica", {"Back"});
    AddEquipment("Councillor", {"Back"});
    BuildDesigns("UPDATE UnitMount SET EquipmentKey = key('Council.Lorica') WHERE "
                 "UnitConfigurationKey = 1 AND SlotKey = key('Back');\n");
    const auto window = OpenStored();
    ASSERT_EQ(window->CardModels().size(), 2U);
    EXPECT_EQ(CardNames(window->CardModels()[0].second),
              (std::vector<std::string>{"Gun", "Plate", "Laser*(Heal)", "Rail(Boost)", "Cannon",
                                        "Vuzu.Maw"}));
    EXPECT_EQ(CardNames(window->CardModels()[1].second),
              (std::vector<std::string>{"Plate", "Scope", "Council.Lorica*", "Councillor"}));
}

// Equipment that fits no slot of the unit is not made at all: the screen loads no template for
// it, so making it to ask would log a missing template and missing resources.
TEST_F(UnitCraftingWindowTest, EquipmentOfNoSlotOfTheUnitIsNeverMade) {
    AddUnloadedEquipment("Vuzu.Gland", {"Utility"});
    testsupport::ClearEngineLog();
    const auto window = OpenStored();
    ASSERT_EQ(window->CardModels().size(), 2U);
    EXPECT_EQ(CardNames(window->CardModels()[0].second),
              (std::vector<std::string>{"Gun", "Plate", "Laser*(Heal)", "Rail(Boost)", "Cannon"}));
    EXPECT_EQ(CardNames(window->CardModels()[1].second),
              (std::vector<std::string>{"Plate", "Scope*"}));
    for (const char* text : {"Vuzu.Gland", "no template loaded", "necessary resources"}) {
        EXPECT_FALSE(testsupport::EngineLogContains(text)) << text;
    }
}

// With pooled part views (as the screen has them), a previewed part has one view: the one its
// mount binds, none left over from making the card.
TEST_F(UnitCraftingWindowTest, APreviewedPartHasOneView) {
    m_equipmentFactory->SetPooled(true);
    const auto window = OpenStored();
    const auto views = [this](const char* a_name) {
        int bound = 0;
        for (auto* view :
             Engine().FindObjectsOfType<kel::resource::engine::AbstractResourceLinkHolderKBehavior>()) {
            const auto equipment =
                std::dynamic_pointer_cast<kel::game::crafting::Equipment>(view->KComponent());
            bound += equipment != nullptr && equipment->Resources()->Category() == Key(a_name) &&
                             view->Object().ActiveInHierarchy()
                         ? 1
                         : 0;
        }
        return bound;
    };
    EXPECT_EQ(views("Rail"), 0);
    ChooseTab(*window, "Arm");
    for (const char* card : {"Rail", "Cannon"}) {
        SCOPED_TRACE(card);
        ChooseCard(*window, card);
        EXPECT_EQ(views(card), 1);
    }
}

// Against t1 (Arm Laser, Back Scope: Range 4 on the whole unit) and, in new-unit mode, the
// default design (Arm Cannon, Back empty: Range 1).
TEST_F(UnitCraftingWindowTest, BonusAndMalusCompareWithTheConfirmedUnitAndRangeOnTheWholeUnit) {
    struct Case {
        const char* name;
        bool newUnit;
        const char* slot;
        const char* card;
        Stats bonus;
        Stats malus;
    };
    const std::vector<Case> cases{
        {"longer range than the whole unit's", false, "Arm", "Rail", {{"Range", 2}},
         {{"Damage.Level1", 3}}},
        {"shorter range hidden by another slot", false, "Arm", "Cannon",
         {{"Damage.Level1", 4}}, {}},
        {"a part taken off", false, "Back", "Plate", {}, {{"Armor.Level1", 1}, {"Range", 1}}},
        {"a slot empty on the confirmed unit", true, "Back", "Scope",
         {{"Armor.Level1", 1}, {"Range", 3}}, {}},
    };
    for (const Case& test : cases) {
        const auto window = test.newUnit ? OpenNew("n") : OpenStored();
        ChooseTab(*window, test.slot);
        ChooseCard(*window, test.card);
        const auto& stats = window->CraftingWindow()->StatFrame();
        EXPECT_EQ(Shown(stats->StatBonusPropertyViewControl()), test.bonus) << test.name;
        EXPECT_EQ(Shown(stats->StatMalusPropertyViewControl()), test.malus) << test.name;
        EXPECT_TRUE(window->MountButton()->ObjectEnabled()) << test.name;
        // Another tab empties both panels.
        ChooseTab(*window, std::string(test.slot) == "Arm" ? "Back" : "Arm");
        EXPECT_TRUE(Shown(stats->StatBonusPropertyViewControl()).empty()) << test.name;
        EXPECT_TRUE(Shown(stats->StatMalusPropertyViewControl()).empty()) << test.name;
        Loader()->Destroy(m_live);
    }
}

TEST_F(UnitCraftingWindowTest, LeavingASlotWithoutMountingPutsTheConfirmedEquipmentBack) {
    const auto window = OpenStored();
    const auto laser = m_live->Slot(kel::game::crafting::MakeSlotId(Key("Arm")));
    ChooseTab(*window, "Arm");
    EXPECT_EQ(m_live->Slot(kel::game::crafting::MakeSlotId(Key("Arm"))), laser);
    ChooseCard(*window, "Rail");
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Rail"}));
    EXPECT_EQ(Mounted(window->MirroredUnit()),
              (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));
    EXPECT_FALSE(EqualsStored());

    ChooseTab(*window, "Back");
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));
    EXPECT_EQ(m_live->Slot(kel::game::crafting::MakeSlotId(Key("Arm"))), laser);
    EXPECT_FALSE(window->MountButton()->ObjectEnabled());
    EXPECT_TRUE(EqualsStored());

    // Choosing the mounted card again offers no mount.
    ChooseCard(*window, "Plate");
    ChooseCard(*window, "Scope");
    EXPECT_FALSE(window->MountButton()->ObjectEnabled());
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));

    // Leaving the window puts the open slot back too, and nothing changed: no question.
    ChooseCard(*window, "Plate");
    Release(*window->CraftingWindow()->BackButton());
    EXPECT_FALSE(window->SaveDialog()->ObjectEnabled());
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));
    EXPECT_EQ(m_scenes->requests,
              (std::vector<std::string>{"pop UnitCrafting unloadsingle",
                                        "push UnitConfigurationOverview unconfigured additive"}));
    EXPECT_EQ(Loader()->WaitingCount(Key("t1", 1), Key()), 1U);  // back in the pool
}

// A card's equipment is made for the card; its model shows on the stage only while the crafted
// unit holds it: previewed, mounted, and hidden again once the slot's save point is put back.
TEST_F(UnitCraftingWindowTest, OnlyThePartsOnTheUnitShowOnTheStage) {
    const auto window = OpenStored();
    const auto shown = [&window] {
        std::vector<std::string> names;
        for (const auto& [tab, cards] : window->CardModels()) {
            for (const auto& item : cards->Values()) {
                const auto card = std::dynamic_pointer_cast<crafttest::EquipmentCardControl>(item);
                const auto equipment =
                    std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload());
                if (equipment->ObjectEnabled()) {
                    names.push_back(tab->Id().FullPath() + "=" +
                                    equipment->Resources()->Category().FullPath());
                }
            }
        }
        return names;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{}) << "the unit carries parts of its own";
    ChooseTab(*window, "Arm");
    ChooseCard(*window, "Rail");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Arm=Rail"}));
    ChooseCard(*window, "Laser");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Arm=Laser"}));
    ChooseCard(*window, "Rail");
    Release(*window->MountButton());
    EXPECT_EQ(shown(), (std::vector<std::string>{"Arm=Rail"}));
    ChooseTab(*window, "Back");
    ChooseCard(*window, "Plate");
    ChooseTab(*window, "Arm");
    EXPECT_EQ(shown(), (std::vector<std::string>{"Arm=Rail"})) << "the plate went back";
}

TEST_F(UnitCraftingWindowTest, MountConfirmsTheCardOnTheMirroredUnitAndSwapsTheAbility) {
    const auto window = OpenStored();
    ChooseTab(*window, "Arm");
    ChooseCard(*window, "Rail");
    // The chosen card previews its ability; the mounted card's is marked for removal. The
    // mounted card chosen again takes both back.
    EXPECT_EQ(AbilityCards(*window), (std::vector<std::string>{"Heal-", "Boost?"}));
    ChooseCard(*window, "Laser");
    EXPECT_EQ(AbilityCards(*window), (std::vector<std::string>{"Heal", "_"}));
    EXPECT_FALSE(window->MountButton()->ObjectEnabled());
    ChooseCard(*window, "Rail");

    Release(*window->MountButton());
    EXPECT_EQ(Mounted(window->MirroredUnit()), (std::vector<std::string>{"Back=Scope", "Arm=Rail"}));
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Rail"}));
    EXPECT_FALSE(window->MountButton()->ObjectEnabled());
    EXPECT_EQ(window->LastSavedSlot(), nullptr);
    EXPECT_TRUE(Card(*window, "Rail")->MountedItem()->ObjectEnabled());
    EXPECT_FALSE(Card(*window, "Laser")->MountedItem()->ObjectEnabled());
    EXPECT_EQ(window->MountedCard(kel::game::crafting::MakeSlotId(Key("Arm"))),
              Card(*window, "Rail"));
    EXPECT_TRUE(Shown(window->CraftingWindow()->StatFrame()->StatBonusPropertyViewControl())
                    .empty());
    // Heal is gone and Boost offered; the confirmed state is what is compared from now on.
    EXPECT_EQ(AbilityCards(*window), (std::vector<std::string>{"_", "Boost+"}));
    ChooseCard(*window, "Laser");
    EXPECT_EQ(Shown(window->CraftingWindow()->StatFrame()->StatMalusPropertyViewControl()),
              (Stats{{"Range", 2}}));
    // Another tab keeps the mount: its slot is confirmed.
    ChooseTab(*window, "Back");
    EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Rail"}));
}

TEST_F(UnitCraftingWindowTest, OnlyAcceptedAbilitiesAreKeptOnLeaving) {
    struct Case {
        const char* name;
        bool accept;
        std::vector<std::string> kept;
    };
    for (const Case& test : {Case{"offer left open", false, {}},
                             Case{"offer accepted", true, {"Boost"}}}) {
        const auto window = OpenStored();
        ChooseTab(*window, "Arm");
        ChooseCard(*window, "Rail");
        Release(*window->MountButton());
        if (test.accept) {
            contenttest::Click(*window->AbilityFrame()->Cards()[1]->AddButton());
            EXPECT_EQ(AbilityCards(*window), (std::vector<std::string>{"_", "Boost"}));
        }
        Release(*window->CraftingWindow()->BackButton());
        std::vector<std::string> abilities;
        for (const auto& ability : m_live->Abilities()) {
            abilities.push_back(AbilityName(ability));
        }
        EXPECT_EQ(abilities, test.kept) << test.name;
        EXPECT_TRUE(window->SaveDialog()->ObjectEnabled()) << test.name;
        Release(*window->SaveDialog()->RevertButton());
    }
}

TEST_F(UnitCraftingWindowTest, RevertingRestoresTheStoredUnitAndSavingWritesTheCraftedOne) {
    // Revert: the stored equipment goes back on the unit, which returns to the pool, and the
    // design's template is built again from the file.
    {
        const auto window = OpenStored();
        ChooseTab(*window, "Arm");
        ChooseCard(*window, "Rail");
        Release(*window->MountButton());
        Release(*window->CraftingWindow()->BackButton());
        Release(*window->SaveDialog()->RevertButton());
        EXPECT_FALSE(window->SaveDialog()->ObjectEnabled());
        EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));
        ASSERT_EQ(m_live->Abilities().size(), 1U);
        EXPECT_EQ(AbilityName(m_live->Abilities().front()), "Heal");
        EXPECT_EQ(ArmStored(), Key("Laser").Hash());
        EXPECT_EQ(Mounted(Loader()->Template(Stored(), Key())),
                  (std::vector<std::string>{"Back=Scope", "Arm=Laser"}));
        EXPECT_EQ(Loader()->WaitingCount(Key("t1", 1), Key()), 1U);
        EXPECT_EQ(m_scenes->requests.size(), 2U);
    }
    // Save: the design is rewritten under its key (Cannon brings no ability, so Heal went with
    // the Laser) and the overview loads again, its template showing what is stored.
    m_scenes->requests.clear();
    const auto window = OpenStored();
    ChooseTab(*window, "Arm");
    ChooseCard(*window, "Cannon");
    Release(*window->MountButton());
    Release(*window->CraftingWindow()->BackButton());
    ASSERT_TRUE(window->SaveDialog()->ObjectEnabled());
    Release(*window->SaveDialog()->ApplyButton());
    EXPECT_FALSE(window->SaveDialog()->ObjectEnabled());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 1);
    EXPECT_EQ(ArmStored(), Key("Cannon").Hash());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey = 1"), 0);
    EXPECT_EQ(m_scenes->requests.size(), 2U);
    EXPECT_EQ(Mounted(Loader()->Template(Stored(), Key())),
              (std::vector<std::string>{"Back=Scope", "Arm=Cannon"}));
}

TEST_F(UnitCraftingWindowTest, ANewUnitStartsFromTheDefaultSetAndIsSavedUnderItsNameAsTyped) {
    for (const std::string name : {" new <b>", ""}) {
        BuildDesigns();
        const auto window = OpenNew(name);
        ASSERT_NE(m_live, nullptr);
        EXPECT_TRUE(window->NewUnitMode());
        EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=-", "Arm=Cannon"}));
        // A new design always asks, and the card chosen last is saved with it.
        ChooseTab(*window, "Back");
        ChooseCard(*window, "Scope");
        Release(*window->CraftingWindow()->BackButton());
        ASSERT_TRUE(window->SaveDialog()->ObjectEnabled());
        Release(*window->SaveDialog()->ApplyButton());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 2) << name;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration WHERE UnitConfigurationName = '" +
                        name + "'"),
                  1)
            << name;
        // The open preview is saved with the unit.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = (SELECT "
                        "UnitConfigurationKey FROM UnitConfiguration WHERE "
                        "UnitConfigurationName = '" + name + "')"),
                  2)
            << name;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM DefaultUnitConfiguration"), 1) << name;
    }
    // Revert stores nothing and destroys the unit.
    const auto window = OpenNew("dropped");
    Release(*window->CraftingWindow()->BackButton());
    Release(*window->SaveDialog()->RevertButton());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 2);
}

// A failure at each statement of the save: the file holds the old design or the new one, each
// whole with its mounts and abilities; a refused save keeps the window open on the unit.
TEST_F(UnitCraftingWindowTest, AFailedSaveLeavesTheOldDesignOrTheNewOneNeverOneWithoutEquipment) {
    using kel::db::sqlite::StatementFault;
    bool fired = true;
    for (std::uint64_t nth = 1; fired && nth < 100; ++nth) {
        BuildDesigns();
        m_scenes->requests.clear();
        const auto window = OpenStored();
        ChooseTab(*window, "Arm");
        ChooseCard(*window, "Rail");
        Release(*window->MountButton());
        ChooseTab(*window, "Back");
        ChooseCard(*window, "Plate");
        Release(*window->MountButton());
        Release(*window->CraftingWindow()->BackButton());
        StatementFault::FailAt(nth);
        Release(*window->SaveDialog()->ApplyButton());
        fired = StatementFault::Fired();
        StatementFault::Disarm();

        const auto arm = ArmStored();
        const auto back = Count("SELECT EquipmentKey FROM UnitMount WHERE UnitConfigurationKey = "
                                "1 AND SlotKey = " + Hash("Back"));
        const bool saved = arm == Key("Rail").Hash();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitConfiguration"), 1) << nth;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitMount WHERE UnitConfigurationKey = 1"), 2) << nth;
        EXPECT_EQ(back, saved ? Key("Plate").Hash() : Key("Scope").Hash()) << nth;
        if (!saved) {
            EXPECT_EQ(arm, Key("Laser").Hash()) << nth;
        }
        EXPECT_EQ(Count("SELECT COUNT(*) FROM UnitAbility WHERE UnitConfigurationKey = 1"),
                  saved ? 0 : 1)
            << nth;
        // The window leaves only once the design is stored; memory follows the file.
        EXPECT_EQ(m_scenes->requests.size(), saved ? 2U : 0U) << nth;
        EXPECT_EQ(*Stored()->EquipmentsIds().Find(kel::game::crafting::MakeSlotId(Key("Arm"))),
                  Key(saved ? "Rail" : "Laser"))
            << nth;
        if (!saved) {
            // Revert after the refused save: the stored design is back on the unit.
            Release(*window->CraftingWindow()->BackButton());
            Release(*window->SaveDialog()->RevertButton());
            EXPECT_EQ(Mounted(m_live), (std::vector<std::string>{"Back=Scope", "Arm=Laser"}))
                << nth;
        }
    }
    EXPECT_FALSE(fired) << "more statements than the test runs";
}

}  // namespace
