/*
 * Runs the equipment factories and the equipment configurator against known inputs and checks what
 * comes back. The two factory suites fetch the factory from their own scene object, hand it a load
 * id made of a key and a set of links, and expect either a component with certain properties or
 * null. The configurator suite works on mocks alone: PrepareTest makes them, NewConfigurator wires
 * them up, and a test sets NextReturned on a model and its factory before the load or mount that
 * asks for them. Mount tests need a loaded equipment first, since the part's stat is looked for on
 * that equipment.
 */
#include "selftest/suites/EquipmentFactorySuites.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/TemplateResource.h"
#include "selftest/TestAbort.h"
#include "selftest/mocks/MockObjects.h"

namespace kel::testing {

using basic::KObject;
using game::crafting::Armor;
using game::crafting::Equipment;
using game::crafting::EquipmentConfigurator;
using game::crafting::MakeSlotId;
using game::crafting::Part;
using game::crafting::SlotIdPtr;
using game::crafting::Weapon;
using resource::LoadId;
using resource::MakeResourceId;
using resource::ResourceLinks;
using resource::ResourceLinksPtr;
using structure::Key;

namespace {

// One key serves both as the category of the link sets and as the second half of the parameter and
// stat resource ids. If the two differed, the resources would lie outside the category where the
// factories look.
const Key& Category() {
    return structure::StaticKey<"Category">();
}

// The links may be null: the tests of a wrong load id pass nullptr to get a load id that has a key
// but leads to no resources.
std::shared_ptr<const LoadId> NewLoadId(const Key& a_id, ResourceLinksPtr a_links) {
    return std::make_shared<const LoadId>(a_id, std::move(a_links));
}

// The factory of kind F on the suite's own scene object (a TestAbort without one).
template <class F>
F& FactoryOn(const platform::SceneObject& a_object) {
    // The behavior is looked up and initialised on every call, so tests sharing one scene object
    // call Init on the same factory repeatedly. The reference is owned by the scene object and
    // must not be kept beyond it.
    F& factory = Checked(a_object.GetBehavior<F>(), "The factory on " + a_object.Name());
    factory.Init();
    return factory;
}

}  // namespace

// --- the links of the factory suites ---------------------------------------------------

ResourceLinksPtr FactorySuiteLinks::threeLinkSet(const Key& a_entity,
                                                 const Key& a_templateKey) const {
    // For the entity "equipmentId" and the template key "TemplateResourceKey" the three ids become
    // (Parameter, equipmentId), (Stat, equipmentId) and (TemplateResourceKey, equipmentId). The
    // parameter and stat resources inserted afterwards carry the category in place of the entity.
    const auto& kinds = resource::Keys::Entry();
    // Built once and used twice, in the list of links and for the template resource, so that the
    // resource matches the link it is meant to fill.
    const auto templateId = MakeResourceId(a_templateKey, a_entity);
    auto links = KObject::Make<ResourceLinks>(
        Category(),
        std::vector<resource::ResourceIdPtr>{MakeResourceId(kinds.Parameter, a_entity),
                                             MakeResourceId(kinds.Stat, a_entity), templateId});
    (void)links->InsertResource(std::make_shared<resource::PropertyResource>(
        MakeResourceId(kinds.Parameter, Category()), m_entity.parameters));
    (void)links->InsertResource(std::make_shared<resource::PropertyResource>(
        MakeResourceId(kinds.Stat, Category()), m_entity.stats));
    // The view is optional in the scene data. Without one the template link stays in the set, but
    // no resource is assigned to it.
    if (m_entity.view != nullptr) {
        (void)links->AssignResource(
            std::make_shared<resource::TemplateResource>(templateId, m_entity.view));
    }
    return links;
}

// Needs no entity data and is therefore static. Nothing is inserted, so a factory given this set
// finds neither parameters, stats nor a template in it.
ResourceLinksPtr FactorySuiteLinks::oneLinkSet(const Key& a_entity) {
    return KObject::Make<ResourceLinks>(
        Category(), std::vector<resource::ResourceIdPtr>{
                        MakeResourceId(resource::Keys::Entry().Parameter, a_entity)});
}

// --- TestEquipmentFactoryUnitTest ------------------------------------------------------

void TestEquipmentFactoryUnitTest::Init() {
    using S = TestEquipmentFactoryUnitTest;
    // The first case must succeed; the other three each spoil one input of it: the requested type,
    // the links or the load id.
    addTest(&S::testCreate, "Test if factory creates equipment");
    addTest(&S::testCreateWrongType, "Test if factory creates equipment with wrong type");
    addTest(&S::testCreateWrongResources, "Test if factory creates equipment with wrong resources");
    addTest(&S::testCreateWrongLoadId, "Test if factory creates equipment with wrong load id");
}

// Fetched anew by each test instead of being stored, and returned as the interface, so the tests
// create components only through the typed Create.
mvc::IComponentFactory& TestEquipmentFactoryUnitTest::factory() {
    return FactoryOn<game::crafting::engine::MockEquipmentFactory>(Object());
}

void TestEquipmentFactoryUnitTest::testCreate(TestResult& a_result) {
    // The load id carries the links, and through them the parameters, stats and view given to
    // SetEntity. The scene data must be set before this test runs.
    const auto a = factory().Create<Armor>(
        NewLoadId(k_equipmentId, threeLinkSet(k_equipmentId, k_templateKey)));
    a_result.CompareNot(a, std::shared_ptr<Armor>(), "Factory could not create armor");
    // Leaves the test once creation has failed, because everything below dereferences the armor.
    if (a == nullptr) {
        return;
    }
    for (const char* slot : {"Slot.Test1", "Slot.Test2"}) {
        a_result.Verify(a->SupportsSlot(MakeSlotId(Key(slot))), "Slot should be supported.");
    }
    a_result.VerifyProperty<int>(*a, Key("Armor"), 2, "Armor not found or wrong");
    a_result.VerifyProperty<int>(*a, Key("ArmorLight"), 2, "ArmorLight not found or wrong");
    // The equipment's own "Name" is its key-valued name property; the stored text is in the
    // stat set the factory made from the entity's stats (named by the equipment's id).
    const std::vector<stats::StatSetPtr> sets = a->Sets();
    // The equipment can hold several stat sets, so the right one is picked by its id and not by
    // its position.
    const auto stored =
        std::find_if(sets.begin(), sets.end(), [&a](const stats::StatSetPtr& a_set) {
            // Null entries are passed over before the id is read; the order of the two conditions
            // matters.
            return a_set != nullptr && a_set->Id() == a->Id();
        });
    a_result.Verify(stored != sets.end(), "Name not found or wrong");
    // A missing set has just been recorded as a failure; this guard keeps the end iterator from
    // being dereferenced. The double star below goes from iterator to pointer to set.
    if (stored != sets.end()) {
        a_result.VerifyProperty<std::string>(**stored, Key("Name"), "Light Armor of Chaos",
                                             "Name not found or wrong");
    }
}

void TestEquipmentFactoryUnitTest::testCreateWrongType(TestResult& a_result) {
    // Uses the same id and links as testCreate, which yields an armor. Only the requested type
    // differs, so a null result here is down to the type.
    const auto w = factory().Create<Weapon>(
        NewLoadId(k_equipmentId, threeLinkSet(k_equipmentId, k_templateKey)));
    a_result.Compare(w, std::shared_ptr<Weapon>(),
                     "Factory should not create weapon, but it has done");
}

void TestEquipmentFactoryUnitTest::testCreateWrongResources(TestResult& a_result) {
    // Type and id are the ones that work in testCreate; only the links are poorer, with a single
    // id and no resource behind it.
    const auto a = factory().Create<Armor>(NewLoadId(k_equipmentId, oneLinkSet(k_equipmentId)));
    a_result.Compare(a, std::shared_ptr<Armor>(),
                     "Factory should not create armor, but it has done");
}

void TestEquipmentFactoryUnitTest::testCreateWrongLoadId(TestResult& a_result) {
    // Both halves of the load id are bad here: an unknown key and null links. The test passes only
    // when the factory answers with null, so a crash on the missing links would show up here too.
    const auto a = factory().Create<Armor>(NewLoadId(Key("WRONG"), nullptr));
    a_result.Compare(a, std::shared_ptr<Armor>(),
                     "Factory should not create armor, but it has done");
}

// --- TestEquipmentStatSetFactoryUnitTest -----------------------------------------------

void TestEquipmentStatSetFactoryUnitTest::Init() {
    using S = TestEquipmentStatSetFactoryUnitTest;
    // The same scheme as in the suite above, without a case for a wrong type.
    addTest(&S::testCreate, "Test if factory creates equipment");
    addTest(&S::testCreateWrongResources, "Test if factory creates equipment with wrong resources");
    addTest(&S::testCreateWrongLoadId, "Test if factory creates equipment with wrong load id");
}

mvc::IComponentFactory& TestEquipmentStatSetFactoryUnitTest::factory() {
    // Differs from the equipment suite only in the factory kind, so this suite's scene object has
    // to carry an EquipmentStatSetFactory.
    return FactoryOn<game::crafting::engine::EquipmentStatSetFactory>(Object());
}

void TestEquipmentStatSetFactoryUnitTest::testCreate(TestResult& a_result) {
    // The entity key here is "equipmentStatSetId", so the links name other ids than in the
    // equipment suite, although the template key is the same.
    const auto p = factory().Create<Part>(
        NewLoadId(k_equipmentStatSetId, threeLinkSet(k_equipmentStatSetId, k_templateKey)));
    a_result.CompareNot(p, std::shared_ptr<Part>(), "Factory could not create Part");
    // The property checks dereference the part, so the test ends here when there is none.
    if (p == nullptr) {
        return;
    }
    // Both values are read from the part itself, without the search through Sets() that the
    // equipment test needs for its name.
    a_result.VerifyProperty<int>(*p, Key("ArmorLight"), 3, "ArmorLight not found or wrong");
    a_result.VerifyProperty<std::string>(*p, Key("Name"), "Part", "Name not found or wrong");
}

void TestEquipmentStatSetFactoryUnitTest::testCreateWrongResources(TestResult& a_result) {
    // The single link is unfilled, as in the equipment suite, and the expected answer is again
    // null and not a half-built part.
    const auto p =
        factory().Create<Part>(NewLoadId(k_equipmentStatSetId, oneLinkSet(k_equipmentStatSetId)));
    a_result.Compare(p, std::shared_ptr<Part>(),
                     "Factory should not create armor, but it has done");
}

void TestEquipmentStatSetFactoryUnitTest::testCreateWrongLoadId(TestResult& a_result) {
    // No links at all, in contrast to the previous test, where links exist but hold no resources.
    const auto p = factory().Create<Part>(NewLoadId(Key("WRONG"), nullptr));
    a_result.Compare(p, std::shared_ptr<Part>(),
                     "Factory should not create armor, but it has done");
}

// --- TestEquipmentConfiguratorUnitTest -------------------------------------------------

mvc::KComponentPtr TestEquipmentConfiguratorUnitTest::MockFactory::Create(
    const RuntimeType& a_type, const basic::IncrementalIdPtr& a_id) {
    // Both entry points share one path, so it makes no difference to a test which of them the
    // configurator calls.
    return CreateComponent(a_type, a_id);
}

mvc::KComponentPtr TestEquipmentConfiguratorUnitTest::MockFactory::CreateComponent(
    const RuntimeType& a_type, const basic::IncrementalIdPtr&) {
    // NextReturned is not cleared after being handed out, so repeated requests get the same object
    // until a test replaces it. A request for another kind gets null, just as a refusing factory
    // would answer.
    return a_type.IsInstance(NextReturned.get()) ? NextReturned : nullptr;
}

void TestEquipmentConfiguratorUnitTest::Init() {
    using S = TestEquipmentConfiguratorUnitTest;
    addTest(&S::testCreate, "Test if factory creates equipment");
    addTest(&S::testMountUnmountPart, "Test if mounts and unmounts parts to the equipment");
    addTest(&S::testDeselectCurrentEquipment, "Test if deselection of equipment works");
}

void TestEquipmentConfiguratorUnitTest::PrepareTest() {
    // The mocks keep their NextReturned until it is overwritten. New ones, starting with null,
    // keep a component prepared by one test from reaching the next.
    equipmentModel = KObject::Make<MockResourceLinksListModel>();
    partModel = KObject::Make<MockResourceLinksListModel>();
    modifierModel = KObject::Make<MockResourceLinksListModel>();
    equipmentFactory = std::make_shared<MockFactory>();
    partFactory = std::make_shared<MockFactory>();
    modifierFactory = std::make_shared<MockFactory>();
}

namespace {

// C with the suite's mocks, as every configurator function makes it.
std::shared_ptr<EquipmentConfigurator> NewConfigurator(
    const std::shared_ptr<TestEquipmentConfiguratorUnitTest::MockFactory>& a_equipmentFactory,
    const std::shared_ptr<TestEquipmentConfiguratorUnitTest::MockFactory>& a_partFactory,
    const std::shared_ptr<TestEquipmentConfiguratorUnitTest::MockFactory>& a_modifierFactory,
    resource::ResourceLinksListModelPtr a_equipmentModel,
    resource::ResourceLinksListModelPtr a_partModel,
    resource::ResourceLinksListModelPtr a_modifierModel) {
    // The configurator gets its factories and its models before it is returned, so a test can load
    // straight away. The mocks stay shared with the suite, which lets a test change NextReturned
    // after this call.
    auto configurator = KObject::Make<EquipmentConfigurator>(Key("Configurator"));
    configurator->InitConfigurator(a_equipmentFactory, a_partFactory, a_modifierFactory);
    configurator->InitModels(std::move(a_equipmentModel), std::move(a_partModel),
                             std::move(a_modifierModel));
    return configurator;
}

// E, prepared: an equipment of the slots whose links are the model's current NextReturned,
// then the model's next links an empty set and the factory's next component E.
std::shared_ptr<Equipment> PrepareEquipment(
    const Key& a_id, std::vector<SlotIdPtr> a_slots,
    TestEquipmentConfiguratorUnitTest::MockResourceLinksListModel& a_model,
    TestEquipmentConfiguratorUnitTest::MockFactory& a_factory) {
    // This must come before the model is given new links: the equipment takes what the model holds
    // now, which is null on a mock fresh from PrepareTest.
    auto e = KObject::Make<Equipment>(a_id, std::move(a_slots), nullptr, a_model.NextReturned,
                                      KObject::Make<game::crafting::DummyRequirement>());
    a_model.NextReturned = KObject::Make<ResourceLinks>(Category());
    // The factory and the caller share one object, so a test can compare CurrentEquipment() with
    // the returned pointer.
    a_factory.NextReturned = e;
    return e;
}

}  // namespace

void TestEquipmentConfiguratorUnitTest::testCreate(TestResult& a_result) {
    const auto c = NewConfigurator(equipmentFactory, partFactory, modifierFactory, equipmentModel,
                                   partModel, modifierModel);
    // The mock model ignores the table id, so row and column 0 are as good as any other.
    const auto t = mvc::MakeTableId(0, 0);
    const auto e = PrepareEquipment(k_equipmentId, {}, *equipmentModel, *equipmentFactory);
    // The flag is shared with the delegate, which holds its own copy of the pointer and can
    // therefore be called at any time without touching a dead local.
    const auto received = std::make_shared<bool>(false);
    const auto mock = KObject::Make<MockKObject>();
    (void)c->Connect(mock.get(), game::crafting::Keys::Equipment().Current,
                     basic::SlotDelegate(
                         [received](const basic::BasicSignalParameterPtr&) { *received = true; }));
    // The receiver is connected before this call, because the signal is expected during it: the
    // flag is checked right after the return, with no waiting.
    a_result.Verify(c->LoadEquipment(k_equipmentId, t), "Could not load");
    a_result.Verify(*received, "signal not received");
    a_result.Compare(c->CurrentEquipment(), e, "Current equipment wrong");
}

void TestEquipmentConfiguratorUnitTest::testMountUnmountPart(TestResult& a_result) {
    const auto c = NewConfigurator(equipmentFactory, partFactory, modifierFactory, equipmentModel,
                                   partModel, modifierModel);
    const auto t = mvc::MakeTableId(0, 0);
    const SlotIdPtr s = MakeSlotId(k_slot1);
    const auto e = PrepareEquipment(k_equipmentId, {s}, *equipmentModel, *equipmentFactory);
    (void)c->LoadEquipment(k_equipmentId, t);
    // The part fits the equipment's one slot and carries a stat of value 1. That stat is how the
    // test sees on the equipment whether the part is mounted.
    const auto p = KObject::Make<Part>(k_part1, std::vector<SlotIdPtr>{s});
    p->AddStat(std::make_shared<stats::StatInt>(k_statId, 1));
    // Model and factory are ready before the first attempt, so the refusal that follows comes from
    // the unknown slot and not from a missing part.
    partModel->NextReturned = KObject::Make<ResourceLinks>(Category());
    partFactory->NextReturned = p;

    a_result.VerifyNot(c->MountPart(MakeSlotId(Key("Unknown Slot")), t), "Could mount");
    const bool m = c->MountPart(s, t);
    // Stays null when the stat is absent, which the checks below report as failures instead of
    // dereferencing it.
    const auto x = e->HasProperty(k_statId) ? e->Property<int>(k_statId) : nullptr;
    a_result.Verify(m, "Could not mount");
    a_result.CompareNot(x, basic::PropertyPtr<int>(), "Could not find stat from part");
    // The fallback 0 differs from the expected 1, so a missing stat fails this comparison as well.
    a_result.Compare(x != nullptr ? x->Value() : 0, 1, "Part stat value is not correct");
    // First a wrong part in the right slot, then the right part in a wrong slot. Both must be
    // refused and leave the part mounted, or the proper unmount after them would fail.
    a_result.VerifyNot(c->UnmountPart(s, Key("Unknown part")), "Could unmount");
    a_result.VerifyNot(c->UnmountPart(MakeSlotId(Key("Unknown Slot")), k_part1), "Could unmount");
    const bool u = c->UnmountPart(s, k_part1);
    a_result.Verify(u, "Could not unmount");
    // The stat came from the part alone, so it has to disappear from the equipment together with
    // it.
    a_result.VerifyNot(e->HasProperty(k_statId), "Stat is still on Equipment");
}

void TestEquipmentConfiguratorUnitTest::testDeselectCurrentEquipment(TestResult& a_result) {
    const auto c = NewConfigurator(equipmentFactory, partFactory, modifierFactory, equipmentModel,
                                   partModel, modifierModel);
    const auto t = mvc::MakeTableId(0, 0);
    const auto e = PrepareEquipment(k_equipmentId, {}, *equipmentModel, *equipmentFactory);
    // Loading is confirmed first; otherwise a null current equipment at the end could simply mean
    // that nothing had ever been selected.
    a_result.Verify(c->LoadEquipment(k_equipmentId, t), "Could not load");
    a_result.Compare(c->CurrentEquipment(), e, "Current equipment wrong");
    c->DeselectCurrent();
    a_result.Compare(c->CurrentEquipment(), std::shared_ptr<Equipment>(),
                     "Current equipment wrong");
}

}  // namespace kel::testing
