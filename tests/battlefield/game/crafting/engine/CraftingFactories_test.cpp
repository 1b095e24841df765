// The crafting factories: parts and mock equipment from their parameters (the kinds they make,
// nothing for what they do not understand), and the configurator factory's one kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/ConfiguratorFactory.h"
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/mvc/Item.h"
#include "core/structure/Key.h"
#include "data/resource/GenericResource.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::Slot;
using kel::basic::IPropertyPtr;
using kel::basic::Property;
using kel::game::crafting::Armor;
using kel::game::crafting::Equipment;
using kel::game::crafting::Part;
using kel::game::crafting::Weapon;
using kel::structure::Key;

// The using declaration makes F's createNewComponent public here, so a test can hand over
// parameters and links directly instead of going through CreateComponent.
template <class F>
class Exposed : public F {
public:
    using F::createNewComponent;
};

// Wraps the properties in a resource filed under the Parameter entry, the form in which the
// factories take their parameters. The list is taken by value and moved on, so callers can pass a
// braced list.
std::shared_ptr<kel::resource::PropertyResource> Parameters(
    std::vector<IPropertyPtr> a_properties) {
    return std::make_shared<kel::resource::PropertyResource>(
        kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, Key("Entity")),
        kel::basic::PropertyCollection(std::move(a_properties)));
}

IPropertyPtr Int(const char* a_key, int a_value) {
    return std::make_shared<Property<int>>(Key(a_key), a_value);
}
// Two slots in one property, "Front" and "Back". The tests ask the made components for these, so
// the names here and there must agree.
IPropertyPtr Slots() {
    return std::make_shared<Property<std::vector<Key>>>(
        Key("Slot.Resource"), std::vector<Key>{Key("Front"), Key("Back")});
}

using CraftingFactoriesTest = testsupport::EngineTest;

}  // namespace

// A part needs both an int type of 0 and a slot list. The factory answers anything else with null
// and does not throw, so its callers have to check the result.
TEST_F(CraftingFactoriesTest, ThePartFactoryMakesPartsOfTheirSlotsAndNothingElse) {
    auto* factory =
        Engine()
            .CreateObject("PartFactory")
            ->AddBehavior<Exposed<kel::game::crafting::engine::EquipmentStatSetFactory>>();
    // The cast gives null both when nothing was made and when something other than a Part was, so
    // the assertion below covers both cases.
    const auto part = std::dynamic_pointer_cast<Part>(factory->createNewComponent(
        Key("Lens"), Parameters({Int("EquipmentStatSetKeys.Type", 0), Slots()}), nullptr));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Id(), Key("Lens"));
    EXPECT_TRUE(part->SupportsSlot(Slot("Front")));
    EXPECT_TRUE(part->SupportsSlot(Slot("Back")));
    // The rows break one condition at a time: another type, no slots, no type, and a type stored
    // as the string "0". The last shows that the property's type counts and that text is not
    // converted.
    const std::vector<std::vector<IPropertyPtr>> refused = {
        {Int("EquipmentStatSetKeys.Type", 1), Slots()},  // a modifier
        {Int("EquipmentStatSetKeys.Type", 0)},
        {Slots()},
        {std::make_shared<Property<std::string>>(Key("EquipmentStatSetKeys.Type"), "0"), Slots()},
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // The rows have no names, so the index is what identifies a failing one.
        SCOPED_TRACE(i);
        EXPECT_EQ(factory->createNewComponent(Key("Lens"), Parameters(refused[i]), nullptr),
                  nullptr);
    }
    // Null parameters are handled like incomplete ones and do not crash the factory.
    EXPECT_EQ(factory->createNewComponent(Key("Lens"), nullptr, nullptr), nullptr);
}

// Type 0 makes an Armor and type 1 a Weapon; the slot list is required for both. The second half
// checks which linked configuration reaches the weapon.
TEST_F(CraftingFactoriesTest,
       TheMockEquipmentFactoryMakesArmorAndWeaponsWithARequirementWithoutStats) {
    auto* factory = Engine()
                        .CreateObject("EquipmentFactory")
                        ->AddBehavior<Exposed<kel::game::crafting::engine::MockEquipmentFactory>>();
    const auto armor = std::dynamic_pointer_cast<Armor>(factory->createNewComponent(
        Key("Plate"), Parameters({Int("Equipment.Type", 0), Slots()}), nullptr));
    ASSERT_NE(armor, nullptr);
    EXPECT_TRUE(armor->SupportsSlot(Slot("Back")));
    // No links were passed, so the armor has no configuration. That alone does not stop it from
    // being made.
    EXPECT_EQ(armor->Configuration(), nullptr);
    ASSERT_NE(
        std::dynamic_pointer_cast<kel::game::crafting::DummyRequirement>(armor->Requirement()),
        nullptr);
    // The requirement adds no Rad cost stats, and owning the equipment recomputes nothing.
    EXPECT_FALSE(armor->HasProperty(Key("RadCost.Level1")));
    // A null owner is accepted, and the call must simply return.
    armor->Owned(nullptr);

    // The configuration linked under "Configuration" and the entity's own category is the
    // equipment's; one of another category is not.
    const auto configuration = std::make_shared<kel::game::crafting::EquipmentConfiguration>(
        Key("7", 7), Key("Rifle"), "Rifle");
    // One links object serves both weapons below. What differs between the two calls is the links
    // it holds at that time.
    auto links = kel::basic::KObject::Make<kel::resource::ResourceLinks>(Key("Rifle"));
    // Files the same configuration object under the given category, so the category is the one
    // thing that can decide whether it is picked up.
    const auto linkConfiguration = [&](const char* a_category) {
        links->InsertResource(
            std::make_shared<
                kel::resource::GenericResource<kel::game::crafting::EquipmentConfiguration>>(
                kel::resource::MakeResourceId(kel::resource::Keys::Entry().Configuration,
                                              Key(a_category)),
                configuration));
    };
    // The entity is "Rifle" but the link says "Plate". The weapon is still made, and its
    // configuration stays null.
    linkConfiguration("Plate");
    const auto bare = std::dynamic_pointer_cast<Weapon>(factory->createNewComponent(
        Key("Rifle"), Parameters({Int("Equipment.Type", 1), Slots()}), links));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Configuration(), nullptr);
    // The "Plate" link is still present next to the new one, so the factory has to choose by
    // category. The check compares pointers: the weapon holds the linked object itself and not a
    // copy.
    linkConfiguration("Rifle");
    const auto configured = std::dynamic_pointer_cast<Weapon>(factory->createNewComponent(
        Key("Rifle"), Parameters({Int("Equipment.Type", 1), Slots()}), links));
    ASSERT_NE(configured, nullptr);
    EXPECT_EQ(configured->Configuration(), configuration);
    // Refused are an unknown type 2, a weapon without slots, and slots without a type.
    for (const auto& parameters : std::vector<std::vector<IPropertyPtr>>{
             {Int("Equipment.Type", 2), Slots()}, {Int("Equipment.Type", 1)}, {Slots()}}) {
        EXPECT_EQ(factory->createNewComponent(Key("Rifle"), Parameters(parameters), nullptr),
                  nullptr);
    }
}

// Uses the factory's own CreateComponent after Init, unlike the two tests above, which call
// createNewComponent. The component type is asked for as a template argument and there are no
// parameters.
TEST_F(CraftingFactoriesTest, TheConfiguratorFactoryMakesOnlyEquipmentConfigurators) {
    auto* factory = Engine()
                        .CreateObject("Configurators")
                        ->AddBehavior<kel::game::crafting::engine::ConfiguratorFactory>();
    factory->Init();
    const auto id = kel::basic::MakeIncrementalId(Key("Configurator"));
    const auto configurator =
        factory->CreateComponent<kel::game::crafting::EquipmentConfigurator>(id);
    ASSERT_NE(configurator, nullptr);
    EXPECT_EQ(configurator->Id(), Key("Configurator"));
    testsupport::ClearEngineLog();
    // The id is the one that worked before, so the requested type alone causes the refusal, which
    // returns null and logs an error line.
    EXPECT_EQ(factory->CreateComponent<kel::mvc::Item>(id), nullptr);
    // The line is checked by its beginning and its end; the text between them, where the type is
    // named, is left open.
    EXPECT_TRUE(testsupport::EngineLogContains("ComponentFactory cant create type "));
    EXPECT_TRUE(testsupport::EngineLogContains(" of Configurator id"));
}
