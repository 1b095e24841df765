// The equipment factory: the crafting type names the kind of equipment, "Slot.Resource" its
// slots in order, and the equipment is named by its text in the "Equipment" namespace (its
// ready-made configuration: CraftingController_test); the modifier factory makes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Weapon.h"
#include "content/ContentUITest.h"
#include "content/crafting/engine/EquipmentFactory.h"
#include "content/crafting/engine/ModifierFactory.h"
#include "core/basic/IProperty.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::game::crafting::Equipment;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::structure::Key;

// The links of the equipment with the parameters and one stat.
kel::resource::ResourceLinksPtr Links(const Key& a_equipment,
                                      std::vector<IPropertyPtr> a_parameters) {
    // Both resources are filed under the equipment's own key and differ in their kind. The
    // parameters come from the caller and decide what the factory makes; the stat is the same for
    // every test.
    const auto& kinds = kel::resource::Keys::Entry();
    auto links = KObject::Make<kel::resource::ResourceLinks>(a_equipment);
    (void)links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kinds.Parameter, a_equipment),
        kel::basic::PropertyCollection(std::move(a_parameters))));
    (void)links->InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(kinds.Stat, a_equipment),
        kel::basic::PropertyCollection{std::make_shared<Property<int>>(Key("Damage.Level1"), 3)}));
    return links;
}

// The value is a Key and not a string; a type given here need not be a known one, as the "Hull"
// case shows.
IPropertyPtr Type(const char* a_type) {
    return std::make_shared<Property<Key>>(Key("EquipmentType"), Key(a_type));
}
// The order of the keys is the order in which the equipment must list its slots. The value type
// matters as well: an int under the same id counts as no slots.
IPropertyPtr Slots(std::vector<Key> a_slots) {
    return std::make_shared<Property<std::vector<Key>>>(Key("Slot.Resource"), std::move(a_slots));
}

// Runs the factories as behaviours of real scene objects, with the text tables of the base fixture
// at hand.
class EquipmentFactoryTest : public contenttest::ContentUITest {
protected:
    template <class F>
    F& Factory(const char* a_name) {
        // A new scene object for each call, initialized by hand before its first use, so a factory
        // carries nothing over from one case to the next.
        auto* factory = Engine().CreateObject(a_name)->AddBehavior<F>();
        factory->Init();
        return *factory;
    }
    // The load id takes its key from the links' category and carries the links themselves. The
    // result is null when the factory cannot make the equipment, so callers check it before use.
    std::shared_ptr<Equipment> Make(const kel::resource::ResourceLinksPtr& a_links) {
        return Factory<vandrel::crafting::engine::EquipmentFactory>("EquipmentFactory")
            .CreateComponent<Equipment>(
                std::make_shared<const kel::resource::LoadId>(a_links->Category(), a_links));
    }
};

// A plain function pointer is enough because the lambdas below capture nothing. They cast
// pointers, so a wrong kind gives false instead of an exception.
struct KindCase {
    const char* type;
    bool (*isKind)(const Equipment&);
};

// The type's text and the class name need not agree: "Item" makes an EquipmentItem.
const KindCase kKinds[] = {
    {"Weapon",
     [](const Equipment& a_e) {
         return dynamic_cast<const kel::game::crafting::Weapon*>(&a_e) != nullptr;
     }},
    {"Armor",
     [](const Equipment& a_e) {
         return dynamic_cast<const kel::game::crafting::Armor*>(&a_e) != nullptr;
     }},
    {"Item",
     [](const Equipment& a_e) {
         return dynamic_cast<const kel::game::crafting::EquipmentItem*>(&a_e) != nullptr;
     }},
};

}  // namespace

TEST_F(EquipmentFactoryTest, TheCraftingTypeNamesTheKindAndTheSlotsComeInRowOrder) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.type);
        // Plating stands before Hardpoint on purpose of the check: a factory that sorted the slots
        // by name would return them the other way round.
        const auto equipment = Make(
            Links(Key("Cannon"), {Type(kind.type), Slots({Key("Plating"), Key("Hardpoint")})}));
        ASSERT_NE(equipment, nullptr);
        EXPECT_TRUE(kind.isKind(*equipment));
        std::vector<std::string> slots;
        for (const auto& slot : equipment->SupportedSlots()) {
            slots.push_back(slot->Id().FullPath());
        }
        EXPECT_EQ(slots, (std::vector<std::string>{"Plating", "Hardpoint"}));
        // These links hold parameters and a stat but no configuration, so none is attached to the
        // equipment.
        EXPECT_EQ(equipment->Configuration(), nullptr);
    }
}

TEST_F(EquipmentFactoryTest, WithoutATypeOfTheThreeOrWithoutSlotsNothingIsMade) {
    // Each row breaks one condition and keeps the other valid, so the null result can be traced to
    // the condition named.
    const struct {
        const char* name;
        std::vector<IPropertyPtr> parameters;
    } cases[] = {
        {"an unknown type", {Type("Hull"), Slots({Key("Hardpoint")})}},
        {"no type", {Slots({Key("Hardpoint")})}},
        {"no slots", {Type("Weapon")}},
        {"slots of another value type",
         {Type("Weapon"), std::make_shared<Property<int>>(Key("Slot.Resource"), 1)}},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        EXPECT_EQ(Make(Links(Key("Odd"), failing.parameters)), nullptr);
    }
    // The log is read after the loop, for the four cases together.
    EXPECT_TRUE(testsupport::EngineLogContains("cant create KComponent in"));
}

TEST_F(EquipmentFactoryTest, TheEquipmentIsNamedByItsEquipmentTextOrElseByItsKey) {
    // A row is the language, the namespace, the key and the text. The Claw has a text under "Unit"
    // alone, which must not be picked up as the name of an equipment.
    Texts({{"English", "Equipment", "Cannon", "Heavy Cannon"},
           {"English", "Unit", "Claw", "Not an equipment text"}});
    const auto cannon = Make(Links(Key("Cannon"), {Type("Weapon"), Slots({Key("Hardpoint")})}));
    const auto claw = Make(Links(Key("Claw"), {Type("Weapon"), Slots({Key("Hardpoint")})}));
    ASSERT_NE(cannon, nullptr);
    ASSERT_NE(claw, nullptr);
    EXPECT_EQ(cannon->Name().FullPath(), "Heavy Cannon");
    // With no text in the "Equipment" namespace the name falls back to the key's own path.
    EXPECT_EQ(claw->Name().FullPath(), "Claw");
    // The stats are poured in besides the name.
    EXPECT_FALSE(cannon->Sets().empty());
}

TEST_F(EquipmentFactoryTest, TheModifierFactoryMakesNothing) {
    auto& factory = Factory<vandrel::crafting::engine::ModifierFactory>("ModifierFactory");
    // Links from which the equipment factory makes a weapon, so the null below is the modifier
    // factory's own answer and not a result of lacking data.
    const auto links = Links(Key("Cannon"), {Type("Weapon"), Slots({Key("Hardpoint")})});
    EXPECT_EQ(factory.CreateComponent<kel::mvc::KComponent>(
                  std::make_shared<const kel::resource::LoadId>(Key("Cannon"), links)),
              nullptr);
}
