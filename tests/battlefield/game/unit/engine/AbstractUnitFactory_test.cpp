// The library's unit factory: squads by unit type, the slots of "Slot.Resource", the attached
// level-based converter, and no unit without both parameters.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Constants.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/game/unit/MultiActor.h"
#include "battlefield/game/unit/engine/AbstractUnitFactory.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/TemplateResource.h"
#include "data/resource/engine/MockResourceLinkHolderKBehavior.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::game::unit::Actor;
using kel::game::unit::LevelBasedStatConverter;
using kel::game::unit::MultiActor;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::structure::Key;

// Squads are the two troop types; units level up to 3.
class UnitFactory : public kel::game::unit::engine::AbstractUnitFactory {
public:
    using AbstractUnitFactory::createNewComponent;

protected:
    // Decides between the two kinds of unit: a true answer makes the factory build a MultiActor,
    // anything else becomes a plain Actor.
    [[nodiscard]] bool isSquadType(const Key& a_unitType) const override {
        return a_unitType == Key("Council.Legion") || a_unitType == Key("Vuzu.Lectus");
    }
    [[nodiscard]] std::int32_t maxLevel() const override { return 3; }
};

// Wraps the properties in the form the factory reads them from. The id joins the Parameter key
// with the entity, so the entity must match that of the links when the resource goes into a
// ResourceLinks.
std::shared_ptr<PropertyResource> Parameters(const char* a_entity,
                                             const std::vector<IPropertyPtr>& a_properties) {
    return std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Parameter, Key(a_entity)),
        PropertyCollection(a_properties));
}

// The value is stored as a Key. The same text stored as a std::string is refused, as the third
// failing case below shows.
IPropertyPtr UnitType(const char* a_type) {
    return std::make_shared<Property<Key>>(Key("UnitType"), Key(a_type));
}
// The slots must be a vector of Key for this factory; a vector of strings under the same name
// makes no unit.
IPropertyPtr Slots(std::vector<Key> a_slots) {
    return std::make_shared<Property<std::vector<Key>>>(Key("Slot.Resource"), std::move(a_slots));
}

class AbstractUnitFactoryTest : public testsupport::EngineTest {
protected:
    // The resource key set here is also the one under which the last test stores its view
    // template, so the two must stay equal.
    UnitFactory* Factory() {
        auto* factory = Engine().CreateObject("UnitFactory")->AddBehavior<UnitFactory>();
        factory->SetResourceKey(Key("GameModel"));
        factory->Init();
        return factory;
    }
};

}  // namespace

TEST_F(AbstractUnitFactoryTest, TroopTypesBecomeSquadsAndEveryUnitCarriesTheConverter) {
    UnitFactory* factory = Factory();
    struct Case {
        const char* type;
        bool squad;
    };
    // Both prefixes, Vuzu and Council, appear once as a squad and once as a single unit, so the
    // whole type has to decide and not its first part.
    for (const Case& c : {Case{"Vuzu.Lectus", true}, Case{"Council.Legion", true},
                          Case{"Vuzu.Bestia", false}, Case{"Council.Gladius", false}}) {
        SCOPED_TRACE(c.type);
        const auto component = factory->createNewComponent(
            Key("Unit"), Parameters("Unit", {UnitType(c.type), Slots({Key("Arm"), Key("Back")})}),
            nullptr);
        const auto unit = std::dynamic_pointer_cast<Actor>(component);
        ASSERT_NE(unit, nullptr);
        // A squad passes the cast to Actor as well, so only this second cast tells the two kinds
        // apart.
        EXPECT_EQ(std::dynamic_pointer_cast<MultiActor>(unit) != nullptr, c.squad);
        EXPECT_EQ(unit->UnitType(), Key(c.type));
        const auto slots = unit->SupportedSlots();
        ASSERT_EQ(slots.size(), 2u);
        // The slots keep the order of the parameter list.
        EXPECT_EQ(slots[0]->Id(), Key("Arm"));
        EXPECT_EQ(slots[1]->Id(), Key("Back"));
        const auto sets = unit->Sets();
        ASSERT_EQ(sets.size(), 1u);
        // The converter is the only set of a fresh unit and must point back at that unit, since it
        // turns the stored level-based stats into current values by the unit's level.
        const auto converter = std::dynamic_pointer_cast<LevelBasedStatConverter>(sets[0]);
        ASSERT_NE(converter, nullptr);
        EXPECT_EQ(converter->Target(), unit);
    }
}

TEST_F(AbstractUnitFactoryTest, WithoutBothParametersOfTheirKindsNoUnitIsMade) {
    UnitFactory* factory = Factory();
    // Each case spoils one of the two parameters: no slots, no type, a type stored as text, and
    // slots stored as text. The empty slot list in the third has the right kind, so the type is
    // what is wrong there.
    const std::vector<std::vector<IPropertyPtr>> cases = {
        {UnitType("Vuzu.Bestia")},
        {Slots({Key("Arm")})},
        {std::make_shared<Property<std::string>>(Key("UnitType"), "Vuzu.Bestia"), Slots({})},
        {UnitType("Vuzu.Bestia"), std::make_shared<Property<std::vector<std::string>>>(
                                      Key("Slot.Resource"), std::vector<std::string>{"Arm"})},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index in the trace is the only thing that tells which case failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(factory->createNewComponent(Key("Unit"), Parameters("Unit", cases[i]), nullptr),
                  nullptr);
    }
}

TEST_F(AbstractUnitFactoryTest, AMadeUnitShowsItsStoredStatsAtItsCurrentLevel) {
    kel::game::crafting::Constants::Init(3, 4);
    UnitFactory* factory = Factory();
    // All three resources below carry this entity in their ids. The unit itself gets its id from
    // the LoadId, so one configuration can serve units with different ids.
    const Key entity("Vuzu.Bestia.Config");
    auto links = KObject::Make<kel::resource::ResourceLinks>(entity);
    links->InsertResource(
        Parameters("Vuzu.Bestia.Config", {UnitType("Vuzu.Bestia"), Slots({Key("Arm")})}));
    // Stats are stored per level under names ending in the level. At level 1 Armor reads
    // Armor.Level1, which is 4, and after one LevelUp it reads Armor.Level2, which is 7.
    links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kel::resource::Keys::Entry().Stat, entity),
        PropertyCollection{std::make_shared<Property<int>>(Key("Armor.Level1"), 4),
                           std::make_shared<Property<int>>(Key("Armor.Level2"), 7),
                           std::make_shared<Property<int>>(Key("RadCost.Level1"), 3)}));
    // Create also needs a view for the unit, unlike the direct calls of createNewComponent above,
    // so the links must hold a template under the factory's resource key.
    links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
        MakeResourceId(Key("GameModel"), entity),
        AddTemplate("UnitView", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<kel::resource::engine::MockResourceLinkHolderKBehavior>();
        })));
    const auto unit = factory->Create<Actor>(
        std::make_shared<const kel::resource::LoadId>(Key("Bestia.0"), links));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->Id(), Key("Bestia.0"));
    EXPECT_EQ(unit->Resources(), links);
    EXPECT_EQ(unit->Armor(), 4);
    EXPECT_EQ(unit->RadCost(), 3);
    // The new armor must show without creating the unit again, so the value follows the level at
    // the time it is read.
    unit->LevelUp();
    EXPECT_EQ(unit->Armor(), 7);
    // The damage equals the armor of 7 exactly, so reaching the armor is enough to kill and it
    // need not be exceeded.
    unit->AddDamage(7);
    EXPECT_TRUE(unit->IsDead());
}
