// The equipment configurator: loading the current equipment from its model and factory,
// mounting parts made from the parts model (only when both the mount and the view succeed),
// unmounting by part id, deselecting, the change signals and the refusals with their warnings.

#include "battlefield/game/crafting/EquipmentConfigurator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::Listener;
using battlefieldtest::MakeEquipment;
using battlefieldtest::MakePart;
using battlefieldtest::SignalCounter;
using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::DummyRequirement;
using kel::game::crafting::EquipmentConfigurator;
using kel::game::crafting::EquipmentPtr;
using kel::game::crafting::EquipmentStatSetPtr;
using kel::game::crafting::Keys;
using kel::game::crafting::Part;
using kel::game::crafting::UniqueEquipmentSlotId;
using kel::mvc::KComponentPtr;
using kel::mvc::TableIdPtr;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksListModel;
using kel::resource::ResourceLinksListModelPtr;
using kel::structure::Key;

// A component factory that hands out what the test gives it and records what it is asked.
class RecordingFactory : public kel::mvc::IComponentFactory {
public:
    // The list of inits is borrowed and may be null. Whoever passes one must keep it alive as long
    // as the factory.
    explicit RecordingFactory(std::string a_name, std::vector<std::string>* a_inits = nullptr)
        : m_name(std::move(a_name)), m_inits(a_inits) {}

    using IComponentFactory::Create;
    using IComponentFactory::CreateComponent;

    // Factories that share one list leave their names in the order they were initialised.
    void Init() override {
        if (m_inits != nullptr) {
            m_inits->push_back(m_name);
        }
    }
    // Forwards to CreateComponent, so a request is recorded whichever of the two the configurator
    // calls.
    KComponentPtr Create(const kel::RuntimeType& a_type,
                         const kel::basic::IncrementalIdPtr& a_id) override {
        return CreateComponent(a_type, a_id);
    }
    // Notes the id before anything can fail, with an empty key for a null id. It then takes the
    // front of the queue; an empty queue gives null, which is how a test plays a factory that
    // cannot deliver. A component of the wrong type is used up as well, although null is returned
    // for it.
    KComponentPtr CreateComponent(const kel::RuntimeType& a_type,
                                  const kel::basic::IncrementalIdPtr& a_id) override {
        ids.push_back(a_id != nullptr ? a_id->Id() : Key());
        if (made.empty()) {
            return nullptr;
        }
        KComponentPtr next = made.front();
        made.erase(made.begin());
        return a_type.IsInstance(next.get()) ? next : nullptr;
    }
    // Counts the request even when it is refused, so a test can tell a view that failed from one
    // that was not asked for.
    bool CreateBehavior(const kel::basic::IncrementalIdPtr&,
                        const KComponentPtr& a_component) override {
        ++behaviors;
        return a_component != nullptr && bindViews;
    }

    std::vector<KComponentPtr> made;  // handed out in order, one per call
    std::vector<Key> ids;             // the ids asked for
    int behaviors = 0;
    // Set to false to make the view fail while the component itself is still handed out.
    bool bindViews = true;

private:
    std::string m_name;
    std::vector<std::string>* m_inits;
};

// A null category becomes a link with an empty key, which gives a test an entry without a
// category.
ResourceLinksListModelPtr Model(std::initializer_list<const char*> a_categories) {
    auto model = KObject::Make<ResourceLinksListModel>();
    for (const char* category : a_categories) {
        (void)model->Append(
            KObject::Make<ResourceLinks>(category != nullptr ? Key(category) : Key()));
    }
    return model;
}

// The table id is the model's own for that entry, so it resolves in that model; at() throws on a
// bad index instead of reading past the end.
TableIdPtr At(const ResourceLinksListModelPtr& a_model, std::size_t a_index) {
    return a_model->Entrys().at(a_index)->ModelId();
}

// Sets up one configurator with three recording factories and small models. A test queues what a
// factory shall deliver, calls the configurator, and then looks at the equipment, the signals and
// the log.
class EquipmentConfiguratorTest : public ::testing::Test {
protected:
    EquipmentConfiguratorTest() {
        m_configurator->InitConfigurator(m_equipmentFactory, m_partFactory, m_modifierFactory);
        m_configurator->InitModels(m_equipmentModel, m_partsModel, Model({}));
    }

    // Loads an equipment offering the slots (the first entry of the equipment model).
    EquipmentPtr LoadEquipment(std::vector<kel::game::crafting::SlotIdPtr> a_slots) {
        EquipmentPtr equipment =
            MakeEquipment("Equipment", std::move(a_slots), KObject::Make<DummyRequirement>());
        // Assigning replaces the queue, so a leftover from an earlier step cannot be delivered
        // instead.
        m_equipmentFactory->made = {equipment};
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(m_configurator->LoadEquipment(Key("Equipment"), At(m_equipmentModel, 0)));
        return equipment;
    }
    // Gives the part factory its next part.
    std::shared_ptr<Part> NextPart(const char* a_id,
                                   std::vector<kel::game::crafting::SlotIdPtr> a_slots,
                                   const battlefieldtest::IntStats& a_stats = {}) {
        // Parts are appended and handed out in the order they were queued. The returned pointer
        // lets a test check that exactly this part ended up in a slot.
        auto part = MakePart(a_id, std::move(a_slots), a_stats);
        m_partFactory->made.push_back(part);
        return part;
    }

    // Declared before the factories, which keep its address: members are built in this order and
    // destroyed in reverse, so the list outlives them.
    std::vector<std::string> m_inits;
    std::shared_ptr<RecordingFactory> m_equipmentFactory =
        std::make_shared<RecordingFactory>("equipment", &m_inits);
    std::shared_ptr<RecordingFactory> m_partFactory =
        std::make_shared<RecordingFactory>("part", &m_inits);
    std::shared_ptr<RecordingFactory> m_modifierFactory =
        std::make_shared<RecordingFactory>("modifier", &m_inits);
    ResourceLinksListModelPtr m_equipmentModel = Model({"Weapon.Laser"});
    // An entry without a category (the part takes the table id's key) and one with.
    ResourceLinksListModelPtr m_partsModel = Model({nullptr, "Part.Barrel"});
    std::shared_ptr<EquipmentConfigurator> m_configurator =
        KObject::Make<EquipmentConfigurator>(Key("Configurator"));
};

}  // namespace

TEST_F(EquipmentConfiguratorTest, InitialisesItsFactoriesInOrderAndKeepsItsModels) {
    // The fixture's constructor has already run InitConfigurator, so the order of its three
    // arguments can be read from the shared list.
    EXPECT_EQ(m_inits, (std::vector<std::string>{"equipment", "part", "modifier"}));
    EXPECT_EQ(m_configurator->EquipmentModel(), m_equipmentModel);
    EXPECT_EQ(m_configurator->PartsModel(), m_partsModel);
    EXPECT_EQ(m_configurator->Type().Type(), Key("EquipmentConfigurator"));
}

TEST_F(EquipmentConfiguratorTest, LoadingMakesTheEntrysEquipmentCurrentAndAnnouncesIt) {
    const SignalCounter current(*m_configurator, Keys::Equipment().Current);
    const EquipmentPtr equipment = LoadEquipment({});
    EXPECT_EQ(m_configurator->CurrentEquipment(), equipment);
    EXPECT_EQ(current.Count(), 1);
    ASSERT_EQ(m_equipmentFactory->ids.size(), 1u);
    EXPECT_EQ(m_equipmentFactory->ids[0], Key("Equipment"));

    m_configurator->DeselectCurrent();
    EXPECT_EQ(m_configurator->CurrentEquipment(), nullptr);
    m_configurator->DeselectCurrent();
    // One signal for the load and one for the first deselection.
    EXPECT_EQ(current.Count(), 2);  // the second deselection changes nothing
}

TEST_F(EquipmentConfiguratorTest, ALoadWithoutEntryOrEquipmentIsRefusedAndKeepsCurrent) {
    const EquipmentPtr equipment = LoadEquipment({});
    // Made after the successful load, so it counts just the refused attempts and must stay at
    // zero.
    const SignalCounter current(*m_configurator, Keys::Equipment().Current);
    const TableIdPtr missing = kel::mvc::MakeTableId(7, 0);
    struct Case {
        TableIdPtr tableId;
        bool factoryGivesOne;
    };
    // Each case has a single cause: first the factory could deliver but the table id names no
    // entry of the model, then the entry is good but the factory has nothing to give.
    for (const Case& c : {Case{missing, true}, Case{At(m_equipmentModel, 0), false}}) {
        SCOPED_TRACE(c.factoryGivesOne);
        m_equipmentFactory->made.clear();
        if (c.factoryGivesOne) {
            m_equipmentFactory->made = {MakeEquipment("Other", {}, nullptr)};
        }
        testsupport::ClearEngineLog();
        EXPECT_FALSE(m_configurator->LoadEquipment(Key("Other"), c.tableId));
        EXPECT_TRUE(testsupport::EngineLogContains("cant load StatComponent in "));
        EXPECT_TRUE(testsupport::EngineLogContains(" with id " + c.tableId->ToString()));
    }
    EXPECT_EQ(m_configurator->CurrentEquipment(), equipment);
    EXPECT_EQ(current.Count(), 0);
}

// Goes through the three outcomes on one equipment: mounted without a view, refused by the
// equipment, and fully mounted. Only the last one sends the signal.
TEST_F(EquipmentConfiguratorTest, AMountSucceedsOnlyWhenBothTheMountAndTheViewDo) {
    const EquipmentPtr equipment = LoadEquipment({Slot("Barrel"), Slot("Grip")});
    const SignalCounter mounts(*m_configurator, Keys::Equipment().MountChangedSignal);
    const std::string warning = "cant Mount part in ";

    // The view cannot be made: refused, but the part stays mounted.
    const auto unseen = NextPart("Unseen", {Slot("Grip")});
    // The factory still delivers the part, but the view for it now fails.
    m_partFactory->bindViews = false;
    testsupport::ClearEngineLog();
    EXPECT_FALSE(m_configurator->MountPart(Slot("Grip"), At(m_partsModel, 0)));
    EXPECT_TRUE(testsupport::EngineLogContains(warning));
    EXPECT_TRUE(testsupport::EngineLogContains("to slot Grip"));
    // The mount comes before the view and is not undone when the view fails. Callers therefore get
    // false although the slot is filled; the steps below use the Barrel slot, which is still free.
    EXPECT_EQ(equipment->Slot(Slot("Grip")), unseen);
    EXPECT_EQ(mounts.Count(), 0);

    // The equipment refuses the part (a slot the part does not fit): no view is asked for.
    m_partFactory->bindViews = true;
    (void)NextPart("Misfit", {Slot("Grip")});
    // The failed view above has already been counted, so the number is compared with this value
    // and not with zero.
    const int behaviors = m_partFactory->behaviors;
    testsupport::ClearEngineLog();
    EXPECT_FALSE(m_configurator->MountPart(Slot("Barrel"), At(m_partsModel, 0)));
    EXPECT_TRUE(testsupport::EngineLogContains(warning));
    EXPECT_EQ(m_partFactory->behaviors, behaviors);
    EXPECT_EQ(equipment->Slot(Slot("Barrel")), nullptr);

    // Both succeed: mounted, its stats on the equipment, one announcement naming it.
    kel::basic::BasicSignalParameterPtr announced;
    // The handler writes to a local through a captured reference. The listener is declared after
    // that local and is thus destroyed before it.
    const auto listener = KObject::Make<Listener>();
    (void)m_configurator->Connect(
        listener.get(), Keys::Equipment().MountChangedSignal,
        kel::basic::SlotDelegate(
            [&announced](const kel::basic::BasicSignalParameterPtr& a_parameter) {
                announced = a_parameter;
            }));
    const auto barrel = NextPart("Barrel", {Slot("Barrel")}, {{"Damage.Level1", 4}});
    EXPECT_TRUE(m_configurator->MountPart(Slot("Barrel"), At(m_partsModel, 0)));
    EXPECT_EQ(equipment->Slot(Slot("Barrel")), barrel);
    // The equipment had no such stat before; mounting the barrel brings its Damage.Level1 of 4
    // along.
    EXPECT_EQ(equipment->Property<int>(Key("Damage.Level1"))->Value(), 4);
    EXPECT_EQ(mounts.Count(), 1);
    const auto parameter =
        std::dynamic_pointer_cast<const EquipmentConfigurator::MountSignalParameter>(announced);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->Target(), barrel);
    EXPECT_EQ(parameter->SlotId()->Id(), Key("Barrel"));
    // The signal names the equipment as its sender, even though the listener connected to the
    // configurator.
    EXPECT_EQ(parameter->Sender(), equipment.get());
}

TEST_F(EquipmentConfiguratorTest, MountsAreRefusedWithoutCurrentEntryOrAFreeSupportedSlot) {
    const TableIdPtr entry = At(m_partsModel, 0);
    testsupport::ClearEngineLog();
    (void)NextPart("Part", {Slot("Barrel")});
    // The part queued above is still there for the next mount, so this refusal must come before
    // the part factory is asked.
    EXPECT_FALSE(m_configurator->MountPart(Slot("Barrel"), entry));  // no current equipment
    const EquipmentPtr equipment = LoadEquipment({Slot("Barrel")});
    ASSERT_TRUE(m_configurator->MountPart(Slot("Barrel"), entry));
    const SignalCounter mounts(*m_configurator, Keys::Equipment().MountChangedSignal);
    struct Case {
        const char* slot;
        TableIdPtr tableId;
    };
    // The part offered in each case fits both slots, so the refusal comes from the slot or the
    // entry: one filled, one the equipment does not have, and one table id that is not in the
    // parts model.
    for (const Case& c :
         {Case{"Barrel", entry},  // filled
          Case{"Unknown Slot", entry}, Case{"Barrel", kel::mvc::MakeTableId(9, 0)}}) {
        SCOPED_TRACE(c.slot);
        (void)NextPart("Another", {Slot("Barrel"), Slot("Unknown Slot")});
        testsupport::ClearEngineLog();
        EXPECT_FALSE(m_configurator->MountPart(Slot(c.slot), c.tableId));
        // One refused mount gives one warning, not one from each step that gave up.
        EXPECT_EQ(testsupport::EngineLogCount("cant Mount part in "), 1u);
        // Whether a refused mount used up its part depends on where it stopped, so the queue is
        // emptied for the next case.
        m_partFactory->made.clear();
    }
    EXPECT_EQ(mounts.Count(), 0);
    EXPECT_EQ(equipment->Slot(Slot("Unknown Slot")), nullptr);
}

// One entry may be mounted in several slots, so its category alone would give two parts the same
// id. Combining it with the slot keeps them apart, which matters because unmounting names a part
// by its id.
TEST_F(EquipmentConfiguratorTest, AnEntryWithACategoryGivesOnePartIdPerSlot) {
    (void)LoadEquipment({Slot("Left"), Slot("Right"), Slot("Grip")});
    (void)NextPart("Barrel.Left", {Slot("Left"), Slot("Right")});
    (void)NextPart("Barrel.Right", {Slot("Left"), Slot("Right")});
    ASSERT_TRUE(m_configurator->MountPart(Slot("Left"), At(m_partsModel, 1)));
    ASSERT_TRUE(m_configurator->MountPart(Slot("Right"), At(m_partsModel, 1)));
    (void)NextPart("Plain", {Slot("Grip")});
    ASSERT_TRUE(m_configurator->MountPart(Slot("Grip"), At(m_partsModel, 0)));
    ASSERT_EQ(m_partFactory->ids.size(), 3u);
    // The expected ids are built from the same category with different slots.
    const Key left = UniqueEquipmentSlotId::Id(Key("Part.Barrel"), Slot("Left"));
    const Key right = UniqueEquipmentSlotId::Id(Key("Part.Barrel"), Slot("Right"));
    EXPECT_EQ(m_partFactory->ids[0].FullPath(), left.FullPath());
    EXPECT_EQ(m_partFactory->ids[1].FullPath(), right.FullPath());
    EXPECT_NE(m_partFactory->ids[0], m_partFactory->ids[1]);
    EXPECT_EQ(m_partFactory->ids[2], At(m_partsModel, 0)->Id());  // no category: the table id
}

TEST_F(EquipmentConfiguratorTest, UnmountingNeedsThePartOfTheSlotByItsId) {
    const EquipmentPtr equipment = LoadEquipment({Slot("Barrel"), Slot("Grip")});
    const auto barrel = NextPart("Barrel", {Slot("Barrel")}, {{"Damage.Level1", 4}});
    ASSERT_TRUE(m_configurator->MountPart(Slot("Barrel"), At(m_partsModel, 0)));
    const SignalCounter mounts(*m_configurator, Keys::Equipment().MountChangedSignal);
    struct Case {
        const char* slot;
        const char* part;
    };
    // A wrong part id in a filled slot, a slot the equipment does not have, and a mounted part
    // named with the wrong slot: slot and part have to match each other.
    for (const Case& c :
         {Case{"Barrel", "Unknown part"}, Case{"Unknown Slot", "Barrel"}, Case{"Grip", "Barrel"}}) {
        SCOPED_TRACE(c.slot);
        testsupport::ClearEngineLog();
        EXPECT_FALSE(m_configurator->UnmountPart(Slot(c.slot), Key(c.part)));
        EXPECT_TRUE(testsupport::EngineLogContains(std::string("from slot ") + c.slot));
        EXPECT_TRUE(testsupport::EngineLogContains("cant remove part in "));
    }
    EXPECT_FALSE(m_configurator->UnmountPart(Slot("Grip")));  // empty: refused too
    EXPECT_EQ(equipment->Slot(Slot("Barrel")), barrel);
    EXPECT_EQ(mounts.Count(), 0);

    EXPECT_TRUE(m_configurator->UnmountPart(Slot("Barrel"), Key("Barrel")));
    EXPECT_EQ(equipment->Slot(Slot("Barrel")), nullptr);
    // The stat that came with the part leaves with it.
    EXPECT_FALSE(equipment->HasProperty(Key("Damage.Level1")));
    EXPECT_EQ(mounts.Count(), 1);

    // By slot alone: the part in it, by its id.
    (void)NextPart("Grip", {Slot("Grip")});
    ASSERT_TRUE(m_configurator->MountPart(Slot("Grip"), At(m_partsModel, 0)));
    EXPECT_TRUE(m_configurator->UnmountPart(Slot("Grip")));
    EXPECT_EQ(equipment->Slot(Slot("Grip")), nullptr);
    // One for removing the barrel, then one each for mounting and removing the grip.
    EXPECT_EQ(mounts.Count(), 3);
}

// The part is made by the test and passed in, so the factory serves for the view alone.
TEST_F(EquipmentConfiguratorTest, AGivenPartIsMountedWithItsViewAndTheConfirmationAnnounced) {
    const EquipmentPtr equipment = LoadEquipment({Slot("Barrel")});
    const SignalCounter mounts(*m_configurator, Keys::Equipment().MountChangedSignal);
    const SignalCounter confirms(*m_configurator, Keys::Equipment().ConfirmSignal);
    const auto barrel = MakePart("Barrel", {Slot("Barrel")});
    testsupport::ClearEngineLog();
    // A null part is refused with the usual warning. The typed pointer makes clear which kind of
    // part is meant.
    EXPECT_FALSE(m_configurator->Mount(Slot("Barrel"), EquipmentStatSetPtr(), m_partFactory.get()));
    EXPECT_TRUE(testsupport::EngineLogContains("cant Mount part in "));
    EXPECT_TRUE(m_configurator->Mount(Slot("Barrel"), barrel, m_partFactory.get()));
    EXPECT_EQ(equipment->Slot(Slot("Barrel")), barrel);
    // One request after two calls: the null part was turned away before a view was asked for.
    EXPECT_EQ(m_partFactory->behaviors, 1);
    EXPECT_EQ(mounts.Count(), 1);
    m_configurator->ConfirmCurrentPart();
    EXPECT_EQ(confirms.Count(), 1);
}
