// The game's unit factory: the troop types become squads, every unit mirrors its level stats
// up to the game's highest level, and parameters without slots make no unit.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/game/unit/MultiActor.h"
#include "content/unit/Keys.h"
#include "content/unit/engine/UnitFactory.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::game::unit::Actor;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::structure::Key;

class UnitFactoryTest : public testsupport::EngineTest {
protected:
    // The unit the factory makes (model only) of an entity of the type with the parameters
    // given (both when none) and the armour per level 4, 7, 9.
    std::shared_ptr<Actor> Make(const Key& a_type, std::vector<IPropertyPtr> a_parameters = {}) {
        // Each call creates its own factory on a new engine object, and Init runs before a unit is
        // asked of it.
        auto* factory =
            Engine().CreateObject("UnitFactory")->AddBehavior<vandrel::unit::engine::UnitFactory>();
        factory->Init();
        // An empty vector stands for the defaults, so a test cannot ask for a unit with no
        // parameters at all. The defaults name the type and two slots, Hull and Arm.
        if (a_parameters.empty()) {
            a_parameters = {std::make_shared<Property<Key>>(Key("UnitType"), a_type),
                            std::make_shared<Property<std::vector<Key>>>(
                                Key("Slot.Resource"), std::vector<Key>{Key("Hull"), Key("Arm")})};
        }
        // The factory gets its data through two property resources, one under Parameter and one
        // under Stat, both with the unit type as category. The stats are added even when the
        // caller gives the parameters.
        auto links = kel::basic::KObject::Make<kel::resource::ResourceLinks>(a_type);
        (void)links->InsertResource(std::make_shared<PropertyResource>(
            MakeResourceId(kel::resource::Keys::Entry().Parameter, a_type),
            PropertyCollection(a_parameters)));
        (void)links->InsertResource(std::make_shared<PropertyResource>(
            MakeResourceId(kel::resource::Keys::Entry().Stat, a_type),
            PropertyCollection{std::make_shared<Property<int>>(Key("Armor.Level1"), 4),
                               std::make_shared<Property<int>>(Key("Armor.Level2"), 7),
                               std::make_shared<Property<int>>(Key("Armor.Level3"), 9)}));
        // Asks for the model only and passes on whatever the factory answers, null included, so
        // callers check the result themselves.
        return factory->CreateComponent<Actor>(
            std::make_shared<const kel::resource::LoadId>(Key("Unit.0"), links));
    }
};

}  // namespace

TEST_F(UnitFactoryTest, OnlyTheTroopTypesBecomeSquads) {
    const auto& types = vandrel::unit::Keys::Type();
    // Runs over the faction's own table, so a type added to Vuzu is tested without a change here;
    // it would have to be a single unit, since Lectus alone is expected to be a squad.
    for (const Key& type : vandrel::unit::Keys::FactionUnitTypes().Vuzu) {
        SCOPED_TRACE(type.FullPath());
        const auto unit = Make(type);
        ASSERT_NE(unit, nullptr);
        // Compares two truths, so the test fails both when Lectus is no squad and when another
        // type is one.
        EXPECT_EQ(std::dynamic_pointer_cast<kel::game::unit::MultiActor>(unit) != nullptr,
                  type == types.Lectus);
        // Hull and Arm from the default parameters; a squad supports them just as a single unit
        // does.
        EXPECT_EQ(unit->SupportedSlots().size(), 2u);
    }
    // The Council side is tested with one troop type and one other. A null unit would pass the
    // check on Gladius, as its cast is null too.
    EXPECT_NE(std::dynamic_pointer_cast<kel::game::unit::MultiActor>(Make(types.Legion)), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<kel::game::unit::MultiActor>(Make(types.Gladius)), nullptr);
}

TEST_F(UnitFactoryTest, AUnitMirrorsItsLevelStatsUpToTheGamesHighestLevel) {
    kel::game::crafting::Constants::Init(5, 4);  // the library's cap is not the game's
    const auto unit = Make(vandrel::unit::Keys::Type().Bestia);
    ASSERT_NE(unit, nullptr);
    // A new unit starts at level 1 and so reads Armor.Level1; each LevelUp moves one entry on,
    // from 4 to 7 to 9.
    EXPECT_EQ(unit->Armor(), 4);
    unit->LevelUp();
    EXPECT_EQ(unit->Armor(), 7);
    unit->LevelUp();
    EXPECT_EQ(unit->Armor(), 9);
    unit->LevelUp();  // level 4 is past the game's maximum of 3: the converter keeps level 3
    EXPECT_EQ(unit->Armor(), 9);
}

TEST_F(UnitFactoryTest, ParametersWithoutSlotsMakeNoUnit) {
    const Key type = vandrel::unit::Keys::Type().Bestia;
    // A vector that is not empty replaces the defaults entirely, so the type is known but
    // Slot.Resource is absent. The stats are still there, which leaves the missing slots as the
    // reason for null.
    EXPECT_EQ(Make(type, {std::make_shared<Property<Key>>(Key("UnitType"), type)}), nullptr);
}
