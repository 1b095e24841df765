// Heroes: the hero factory reads a hero's faction and deck slots from its stats, the hero
// holds abilities up to the library's limit, and the hero list keeps the heroes it could make.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Ability.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/HeroFixture.h"
#include "content/herosystem/engine/HeroFactory.h"
#include "content/unit/Keys.h"
#include "core/basic/IProperty.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "data/translation/TranslationFixture.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using vandrel::herosystem::Hero;
using vandrel::herosystem::HeroPtr;

using herotest::Entry;
using herotest::HeroStats;
using herotest::KeyStat;

// Turns keys into strings in the same order, so a test can compare them with a plain list of
// literals.
std::vector<std::string> Paths(const std::vector<Key>& a_keys) {
    std::vector<std::string> paths;
    for (const Key& key : a_keys) {
        paths.push_back(key.FullPath());
    }
    return paths;
}

// Each test gets a hero factory and a translation table that starts empty, which makes names fall
// back to keys unless the test calls Texts itself.
class HeroTest : public testsupport::EngineTest {
protected:
    // The packaged translations hold the rows given (none at first); heroes are named when
    // they are made, so a test sets its texts before it makes its first hero.
    void Texts(const std::vector<datatest::TextRow>& a_rows) {
        // The counter gives each call a source file of its own: the constructor uses texts0.db,
        // and a test's first call texts1.db.
        const std::string source = datatest::DataPath("texts" + std::to_string(m_texts++) + ".db");
        datatest::BuildTranslations(source, a_rows);
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        // The constructor has already put an empty table at this place. Without the overwrite
        // option, copy_file reports an error when the target exists, and a second call would fail.
        std::filesystem::copy_file(source, image,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    HeroTest() {
        // Runs before the factory is set up, so a table is in place from the start.
        Texts({});
        m_factory = Engine()
                        .CreateObject("HeroFactory")
                        ->AddBehavior<vandrel::herosystem::engine::HeroFactory>();
        m_factory->Init();
    }

    // Takes the same way into the factory with a load id made of the entry's category and its
    // links. The result is null when the factory refuses the entry, so callers assert on it before
    // use.
    HeroPtr Make(const ResourceLinksPtr& a_links) {
        return m_factory->CreateComponent<Hero>(
            std::make_shared<const kel::resource::LoadId>(a_links->Category(), a_links));
    }

    vandrel::herosystem::engine::HeroFactory* m_factory = nullptr;
    int m_texts = 0;
};

}  // namespace

TEST_F(HeroTest, AHeroSupportsItsFactionsHeroTypeThenItsThreeSlotTypes) {
    // Kept in a variable because the test later checks that the hero holds these very links and
    // not a copy.
    const auto links = Entry("Hero.Nox", HeroStats("Vuzu"));
    const HeroPtr hero = Make(links);
    ASSERT_NE(hero, nullptr);
    // The first type follows from the faction; the other three are read from the slot stats, in
    // slot order.
    EXPECT_EQ(
        Paths(hero->SupportedUnitTypes()),
        (std::vector<std::string>{"Vuzu.Armatus", "Vuzu.Bestia", "Vuzu.Harpe", "Vuzu.Lectus"}));
    EXPECT_EQ(hero->Faction(), Key("Vuzu"));
    // The faction also appears as the hero's UnitType property.
    EXPECT_EQ(hero->Property<Key>(Key("UnitType"))->Value(), Key("Vuzu"));
    EXPECT_EQ(hero->Resources(), links);
    // The stored stats are the hero's; without a translation its name is its key's full path.
    EXPECT_EQ(hero->Property<int>(Key("RadGain"))->Value(), 2);
    // UnitType.Slot.1 is the second of the three slots, and so the third entry in the supported
    // list above.
    EXPECT_EQ(hero->Property<Key>(Key("UnitType.Slot.1"))->Value(), Key("Vuzu.Harpe"));
    EXPECT_EQ(hero->Property<std::string>(Key("Name"))->Value(), "Hero.Nox");

    const HeroPtr council = Make(Entry("Hero.Marcus", HeroStats("Council")));
    ASSERT_NE(council, nullptr);
    // The faction decides the hero type: Council gives Gladius.
    EXPECT_EQ(council->SupportedUnitTypes().front(), vandrel::unit::Keys::Type().Gladius);
    // A faction the factory doesn't know is no reason to refuse the hero. It is made, with Armatus
    // as its first type.
    const HeroPtr stranger = Make(Entry("Hero.Stranger", HeroStats("Pirates")));
    ASSERT_NE(stranger, nullptr);
    EXPECT_EQ(stranger->SupportedUnitTypes().front(), vandrel::unit::Keys::Type().Armatus);
}

TEST_F(HeroTest, AHeroIsNamedByItsTextInTheHeroNamespace) {
    // The second row has the right key in the wrong namespace. If the lookup ignored the
    // namespace, Nox would be called "Not a hero text" and the last check would fail.
    Texts({{"English", "Hero", "Hero.Marcus", "Marcus the Bold"},
           {"English", "Unit", "Hero.Nox", "Not a hero text"}});
    EXPECT_EQ(Make(Entry("Hero.Marcus", HeroStats("Council")))
                  ->Property<std::string>(Key("Name"))
                  ->Value(),
              "Marcus the Bold");
    EXPECT_EQ(
        Make(Entry("Hero.Nox", HeroStats("Vuzu")))->Property<std::string>(Key("Name"))->Value(),
        "Hero.Nox");
}

TEST_F(HeroTest, AHeroWithoutItsFactionOrASlotStatIsNotMade) {
    struct Case {
        // The stat the log message has to name; it also labels the case in a failure.
        const char* missing;
        std::vector<IPropertyPtr> stats;
    };
    auto withoutFaction = HeroStats("Vuzu");
    // The edits by position rest on the order HeroStats returns: the faction comes first, and
    // UnitType.Slot.1 is the third entry.
    withoutFaction.erase(withoutFaction.begin());
    auto withoutSlot = HeroStats("Vuzu");
    withoutSlot.erase(withoutSlot.begin() + 2);
    auto numberFaction = HeroStats("Vuzu");
    // The stat is present here but holds a number where a key is needed. It counts as lacking,
    // with the same message as a missing one.
    numberFaction[0] = std::make_shared<Property<int>>(Key("Faction"), 1);
    const std::vector<Case> cases{
        {"Faction", withoutFaction},
        {"UnitType.Slot.1", withoutSlot},
        {"Faction", numberFaction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The first and third cases expect the same message, so a line left over from the first
        // would let the third pass without logging anything.
        testsupport::ClearEngineLog();
        EXPECT_EQ(Make(Entry("Hero.Broken", c.stats)), nullptr);
        EXPECT_TRUE(testsupport::EngineLogContains(
            std::string("Hero Hero.Broken lacks the key stat ") + c.missing + "; it is not made"));
    }
}

TEST_F(HeroTest, AHeroHoldsEachAbilityOnceUpToTheLibrarysLimit) {
    // The limits are set before the hero is made. With these values the hero takes four abilities
    // and refuses the fifth.
    kel::game::crafting::Constants::Init(3, 4);
    const HeroPtr hero = Make(Entry("Hero.Nox", HeroStats("Vuzu")));
    ASSERT_NE(hero, nullptr);
    // Each call makes a new object, even for an id used before, which is how the test tells equal
    // ids from equal objects.
    const auto ability = [](const char* a_id) {
        return KObject::Make<kel::game::unit::Ability>(Key(a_id), nullptr);
    };
    const auto first = ability("Ability.1");
    EXPECT_TRUE(hero->AddAbility(first));
    EXPECT_FALSE(hero->AddAbility(first));
    EXPECT_FALSE(hero->AddAbility(ability("Ability.1")));  // another object of the same id
    EXPECT_TRUE(hero->AddAbility(ability("Ability.2")));
    EXPECT_TRUE(hero->AddAbility(ability("Ability.3")));
    EXPECT_TRUE(hero->AddAbility(ability("Ability.4")));
    // The id is new, so the limit is what refuses it.
    EXPECT_FALSE(hero->AddAbility(ability("Ability.5")));
    EXPECT_FALSE(hero->AddAbility(nullptr));
    // The refused calls left nothing behind.
    EXPECT_EQ(hero->Abilities().size(), 4u);
}

// The broken entry stands in the middle on purpose for the check: it has a faction but no slot
// stats, so the factory makes no hero of it. The list closes the gap instead of holding a null,
// and Marcus, third in the model, is found at place 1.
TEST_F(HeroTest, TheHeroListKeepsTheHeroesTheFactoryMakesInModelOrder) {
    auto model = KObject::Make<kel::resource::ResourceLinksListModel>();
    (void)model->Append(Entry("Hero.Nox", HeroStats("Vuzu")));
    (void)model->Append(Entry("Hero.Broken", {KeyStat("Faction", "Vuzu")}));
    (void)model->Append(Entry("Hero.Marcus", HeroStats("Council")));
    const vandrel::herosystem::HeroDB heroes(model, *m_factory);
    ASSERT_EQ(heroes.Heroes().size(), 2u);
    EXPECT_EQ(heroes.Heroes()[0]->Id(), Key("Hero.Nox"));
    EXPECT_EQ(heroes.Heroes()[1]->Id(), Key("Hero.Marcus"));
}
