/*
 * Builds the list of battlefield suite scenes, pairing a group and suite name with a function that
 * equips the scene's object. Plain suites need just their own behaviour, which Suite adds. Factory
 * suites also need a factory and an entity made of two property collections and a view template;
 * Value, Slots and CraftingView make those parts and FactorySuite puts them together. The whole
 * list is built on the first call and shared by later ones.
 */
#include "selftest/scenes/BattlefieldSuiteScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "selftest/suites/EquipmentFactorySuites.h"
#include "selftest/suites/EquipmentSuites.h"

namespace kel::testing {
namespace {

// T is the suite's behaviour class; a_name is separate text, so a renamed class needs its string
// changed as well.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return ComponentScene(a_group, a_name,
                          [](platform::SceneObject& a_component) { a_component.AddBehavior<T>(); });
}

// The property's type is deduced from the argument: 2 gives a Property<int>. Text has to be passed
// as std::string, as a bare literal would make a Property<const char*>.
template <class T>
basic::IPropertyPtr Value(const char* a_key, T a_value) {
    return std::make_shared<basic::Property<T>>(structure::Key(a_key), std::move(a_value));
}

// Packs the slot names into one property under "Slot.Resource", keeping their order: two names
// give a vector of two keys, and an empty list an empty vector.
basic::IPropertyPtr Slots(std::initializer_list<const char*> a_slots) {
    std::vector<structure::Key> keys;
    for (const char* slot : a_slots) {
        keys.emplace_back(slot);
    }
    return Value("Slot.Resource", std::move(keys));
}

// The scene data of a factory suite: the factory of kind F on the suite's object, its view
// template under the template resource key "TemplateResourceKey", and the entity.
template <class S, class F>
SuiteScene FactorySuite(const char* a_name, FactorySuiteEntity a_entity) {
    // The entity is captured by value because the function may run after FactorySuite has
    // returned, when its parameter is gone. The copies still share one view template, which is
    // held by shared_ptr.
    return ComponentScene("EquipmentFactoryTests", a_name,
                          [a_entity](platform::SceneObject& a_component) {
                              // The factory is added and given its resource key before the suite,
                              // so the suite behaviour joins an object whose factory is already
                              // set up.
                              auto* factory = a_component.AddBehavior<F>();
                              factory->SetResourceKey(structure::Key("TemplateResourceKey"));
                              a_component.AddBehavior<S>()->SetEntity(a_entity);
                          });
}

// Makes a template whose build function puts a CraftingKBehavior on the root. The name is the sole
// difference between the armor view and the part view.
std::shared_ptr<platform::Template> CraftingView(const char* a_name) {
    return std::make_shared<platform::Template>(a_name, [](platform::SceneObject& a_root) {
        a_root.AddBehavior<game::crafting::engine::CraftingKBehavior>();
    });
}

}  // namespace

// The vector is allocated once and never deleted, so the returned reference stays valid until the
// process ends, even while other static objects are being destroyed. A new suite needs an entry
// here to be in the list: Suite if its behaviour is enough, FactorySuite if it needs a factory and
// entity data.
const std::vector<SuiteScene>& BattlefieldSuiteScenes() {
    // TestModifierUnitTest has no scene: its one function checks nothing.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        Suite<TestEquipmentUnitTest>("EquipmentTests", "TestEquipmentUnitTest"),
        Suite<TestPartUnitTest>("EquipmentTests", "TestPartUnitTest"),
        Suite<TestEquipmentStatSetUnitTest>("EquipmentTests", "TestEquipmentStatSetUnitTest"),
        Suite<TestEquipmentMountBookkeeperUnitTest>("EquipmentTests",
                                                    "TestEquipmentMountBookkeeperUnitTest"),
        Suite<TestRequirementUnitTest>("EquipmentTests", "TestRequirementUnitTest"),
        Suite<TestEquipmentSystemTest>("EquipmentTests", "TestEquipmentSystemTest"),
        FactorySuite<TestEquipmentFactoryUnitTest, game::crafting::engine::MockEquipmentFactory>(
            "TestEquipmentFactoryUnitTest",
            {basic::PropertyCollection{Value("Equipment.Type", 0),  // Armor
                                       Slots({"Slot.Test1", "Slot.Test2"})},
             basic::PropertyCollection{Value("Armor", 2), Value("ArmorLight", 2),
                                       Value("Name", std::string("Light Armor of Chaos"))},
             CraftingView("ArmorView")}),
        FactorySuite<TestEquipmentStatSetFactoryUnitTest,
                     game::crafting::engine::EquipmentStatSetFactory>(
            "TestEquipmentStatSetFactoryUnitTest",
            {basic::PropertyCollection{Value("EquipmentStatSetKeys.Type", 0),  // Part
                                       Slots({"Slot.Test1"})},
             basic::PropertyCollection{Value("ArmorLight", 3), Value("Name", std::string("Part"))},
             CraftingView("PartView")}),
        Suite<TestEquipmentConfiguratorUnitTest>("EquipmentFactoryTests",
                                                 "TestEquipmentConfiguratorUnitTest"),
    };
    return *s_scenes;
}

}  // namespace kel::testing
