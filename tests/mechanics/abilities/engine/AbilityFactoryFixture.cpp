/*
 * Lays out the entries, templates and factory that the ability tests run on. The constructor
 * prepares the translations, both templates and the factory for each test; Entry then writes
 * resources that refer to one another by key, and Create hands them to the factory. ViewOf asks
 * the factory for the view belonging to an ability. A counter from Follow has to be attached
 * before the ability executes, because it counts completions from then on.
 */
#include "mechanics/abilities/engine/AbilityFactoryFixture.h"

#include <filesystem>
#include <string>

#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/DbFixture.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/TemplateResource.h"
#include "data/translation/TranslationFixture.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "support/TestEnvironment.h"

namespace mechanicstest {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::game::capability::engine::AbilityModuleKBehavior;
using kel::game::capability::engine::ModularAbilityKBehavior;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using Keys = kel::game::capability::Keys;

namespace {

// The stub gets a child object of its own, named by the full path of the key and carrying that key
// in a KeyHolderWriter. The scene object holds the behaviour; callers just pass the raw pointer on
// to SetActions.
template <class Stub = battlefieldtest::StubActionKBehavior>
Stub* AddStub(platform::SceneObject& a_parent, const Key& a_id,
              battlefieldtest::StubTiming a_timing) {
    platform::SceneObject* object =
        platform::Engine::Current().CreateObject(a_id.FullPath(), &a_parent);
    object->AddBehavior<kel::structure::KeyHolderWriter>(a_id);
    return object->AddBehavior<Stub>(a_timing);
}

// Kind and category together form the resource id, so the category must be the key that other
// resources use as reference: Insert with Parameter and "Missile" is what FindResource(Parameter,
// "Missile") later returns.
void Insert(ResourceLinks& a_links, const Key& a_kind, const Key& a_category,
            std::vector<IPropertyPtr> a_properties) {
    a_links.InsertResource(std::make_shared<PropertyResource>(
        MakeResourceId(a_kind, a_category), PropertyCollection(std::move(a_properties))));
}

}  // namespace

IPropertyPtr IntStat(const char* a_id, int a_value) {
    return std::make_shared<Property<std::int32_t>>(Key(a_id), a_value);
}
IPropertyPtr MainStat() {
    return std::make_shared<Property<bool>>(
        kel::game::capability::behavior::Keys::Stat().AbilityMain, true);
}
IPropertyPtr KeyStat(const char* a_id, const char* a_value) {
    return std::make_shared<Property<Key>>(Key(a_id), Key(a_value));
}

AbilityFactoryTest::AbilityFactoryTest() {
    const std::string source = datatest::DataPath("translations.db");
    datatest::BuildTranslations(source, {{"English", "Ability", "Missile", "Missile strike"},
                                         {"English", "Ability", "Unit", "Unit"},
                                         {"English", "Ability", "FireProjectile", "Fire"}});
    const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
    std::filesystem::create_directories(image.parent_path());
    // The fixture is constructed anew for each test, so the image of an earlier test may already
    // lie here and has to be overwritten.
    std::filesystem::copy_file(source, image, std::filesystem::copy_options::overwrite_existing);

    // A local copy, so that the template lambdas capture the timing by value and do not depend on
    // the fixture object.
    const battlefieldtest::StubTiming timing = Timing();
    m_abilityTemplate = AddTemplate("AbilityTemplate", [timing](platform::SceneObject& a_root) {
        auto* view = a_root.AddBehavior<ModularAbilityKBehavior>();
        view->SetActions(
            {AddStub<battlefieldtest::DamageStubKBehavior>(a_root, AbilityAttackKey(), timing)});
    });
    m_moduleTemplate = AddTemplate("MissileView", [timing](platform::SceneObject& a_root) {
        auto* view = a_root.AddBehavior<AbilityModuleKBehavior>();
        view->SetActions({AddStub(a_root, StartKey(), timing)});
    });
    m_factory = Engine()
                    .CreateObject("AbilityFactory")
                    ->AddBehavior<kel::game::capability::engine::AbilityFactory>();
    // This must be the template kind under which Entry inserts m_abilityTemplate. A test may set
    // another key afterwards to send Create to a different template.
    m_factory->SetResourceKey(kel::resource::Keys::Template().AbilityTemplate);
    m_factory->Init();
}

ResourceLinksPtr AbilityFactoryTest::Entry(const char* a_configId,
                                           const std::vector<ModuleSpec>& a_modules,
                                           bool a_moduleTemplate) const {
    const auto& kinds = kel::resource::Keys::Entry();
    const auto& types = Keys::Types();
    const Key configId(a_configId);
    auto links = KObject::Make<ResourceLinks>(configId);
    std::vector<Key> moduleKeys;
    for (const ModuleSpec& module : a_modules) {
        const Key id(module.id);
        moduleKeys.push_back(id);
        std::vector<Key> filterIds;
        // The module lists its filters by id only; type and unit types of a filter stand in
        // resources of the filter's own, written below.
        for (const FilterSpec& filter : module.filters) {
            filterIds.push_back(filter.id);
        }
        Insert(*links, kinds.Parameter, id,
               {std::make_shared<Property<Key>>(types.AbilityModuleType, module.type),
                std::make_shared<Property<Key>>(types.TargetType, module.target),
                std::make_shared<Property<std::vector<Key>>>(types.TargetFilter, filterIds)});
        Insert(*links, kinds.Stat, id, module.stats);
        for (const FilterSpec& filter : module.filters) {
            // The filter also points back to its module through AbilityModuleKey.
            Insert(*links, kinds.Parameter, filter.id,
                   {std::make_shared<Property<Key>>(types.TargetFilterType, filter.type),
                    std::make_shared<Property<Key>>(Keys::Tables().AbilityModuleKey, id)});
            // An absent list writes no Stat resource at all, which is a different case from an
            // empty list.
            if (filter.unitTypes) {
                Insert(*links, kinds.Stat, filter.id,
                       {std::make_shared<Property<std::vector<Key>>>(Key("UnitType"),
                                                                     *filter.unitTypes)});
            }
        }
    }
    // The category "MissileView" has to equal the value of a module's "Prefab" stat, otherwise the
    // module does not find its template.
    if (a_moduleTemplate) {
        links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
            MakeResourceId(kel::resource::Keys::Template().AbilityModuleTemplate,
                           Key("MissileView")),
            m_moduleTemplate));
    }
    // Written after the loop, when moduleKeys is complete. With no modules the property still
    // exists and holds an empty list, so Entry("Bare", {}) differs from an entry that lacks the
    // property.
    Insert(*links, kinds.Parameter, configId,
           {std::make_shared<Property<std::vector<Key>>>(types.AbilityModule, moduleKeys)});
    Insert(*links, kinds.Stat, configId, {});
    links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
        MakeResourceId(kel::resource::Keys::Template().AbilityTemplate, Key("Ability")),
        m_abilityTemplate));
    return links;
}

std::shared_ptr<kel::game::capability::Ability> AbilityFactoryTest::Create(
    const ResourceLinksPtr& a_entry) const {
    return m_factory->Create<kel::game::capability::Ability>(
        std::make_shared<kel::resource::LoadId>(a_entry->Category(), a_entry));
}

kel::game::unit::ActorPtr AbilityFactoryTest::Gunner(
    const char* a_id, const std::shared_ptr<battlefieldtest::TestFaction>& a_side, int a_lane,
    int a_node, int a_slot) {
    // The design, the side and the slot are three separate steps: the unit is created with the
    // side's id, then owned by and entered into the side, then moved to its slot.
    kel::game::unit::ActorPtr unit = Loader()->CreateOrRetrieve(
        Key(a_id), Design("Gunner", "Vuzu.Bestia", {{"Arm", "Gun"}}, {}), a_side->Id());
    // EXPECT with an explicit return, since the ASSERT macros cannot be used in a function that
    // returns a value. Callers get null on failure.
    EXPECT_NE(unit, nullptr) << a_id;
    if (unit == nullptr) {
        return nullptr;
    }
    unit->Own(a_side);
    EXPECT_TRUE(a_side->Enter(unit));
    EXPECT_TRUE(unit->Move(Map().SlotAt(a_lane, a_node, a_slot)));
    return unit;
}

// The behaviour is dereferenced, so the ability needs a command; one made from an empty module
// list has none.
std::shared_ptr<battlefieldtest::CompletionCounter> AbilityFactoryTest::Follow(
    const kel::game::capability::Ability& a_ability) {
    return std::make_shared<battlefieldtest::CompletionCounter>(
        *a_ability.Behavior()->ActionSequence());
}

// Null both when the factory finds no view for the ability and when the view is not a
// ModularAbilityKBehavior.
ModularAbilityKBehavior* AbilityFactoryTest::ViewOf(
    const kel::game::capability::Ability& a_ability) const {
    return dynamic_cast<ModularAbilityKBehavior*>(m_factory->Find(&a_ability));
}

}  // namespace mechanicstest
