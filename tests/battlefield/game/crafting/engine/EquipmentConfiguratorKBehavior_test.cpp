// The engine side of the equipment configurator, with the real factories: the configurator made
// by the scene's configurator factory and bound to its view, the current equipment shown at the
// camera's point of interest with its slot positions and slot cameras, a mounted part shown
// holographic under its slot holder with a slot description, the confirmation turning it
// solid, an unmounted part put away, and the errors of the lookups that fail.

#include "battlefield/game/crafting/engine/EquipmentConfiguratorKBehavior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/crafting/EquipmentConfigurator.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/engine/ConfiguratorFactory.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"
#include "battlefield/game/crafting/engine/ICameraCraftingControl.h"
#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"
#include "data/resource/TemplateResource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneMessage.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::Slot;
using kel::basic::KObject;
using kel::game::crafting::EquipmentConfigurator;
using kel::game::crafting::engine::ConfiguratorFactory;
using kel::game::crafting::engine::CraftingKBehavior;
using kel::game::crafting::engine::EquipmentConfiguratorKBehavior;
using kel::game::crafting::engine::EquipmentStatSetFactory;
using kel::game::crafting::engine::MockEquipmentFactory;
using kel::game::crafting::engine::SlotHolder;
using kel::resource::MakeResourceId;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksListModel;
using kel::resource::ResourceLinksPtr;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

// The game's crafting view of a part, as far as the configurator view uses it.
class HoloPart : public platform::Behavior,
                 public kel::game::crafting::engine::IHoloMaterialSwitch {
public:
    // Each switch appends its word and a space, so one string keeps both the order and the number
    // of switches: mounting and then confirming a part reads "holo solid ", and a repeated switch
    // would show up as an extra word.
    void ActivateHoloMaterial() override { calls += "holo "; }
    void ActivateSolidMaterial() override { calls += "solid "; }
    std::string calls;
};

// Stands in for the crafting camera by noting the slot id of each holder it is handed, in call
// order, so a test can compare the whole sequence with one vector.
class CameraControl : public platform::Behavior,
                      public kel::game::crafting::engine::ICameraCraftingControl {
public:
    void ConfigureVirtualSlotCamera(SlotHolder& a_holder) override {
        slots.push_back(a_holder.SlotId()->Id().FullPath());
    }
    std::vector<std::string> slots;
};

// Keeps the three texts of the latest call and overwrites earlier ones; the vector stays empty
// until InitAndStart has run, which also tells a description that was created from one that was
// filled.
class Description : public platform::Behavior, public platform::IInitAndStartReceiver {
public:
    void InitAndStart(const std::string& a_first, const std::string& a_second,
                      const std::string& a_third) override {
        texts = {a_first, a_second, a_third};
    }
    std::vector<std::string> texts;
};

// The property type follows from the argument: Value("Equipment.Type", 1) makes a Property<int>,
// while the list passed on by Slots makes a Property<std::vector<Key>>. Code that reads the
// property by another type would not match, so mind the literal when adding one.
template <class T>
kel::basic::IPropertyPtr Value(const char* a_key, T a_value) {
    return std::make_shared<kel::basic::Property<T>>(Key(a_key), std::move(a_value));
}

// Builds the whole scene in its constructor, so both tests start from a configurator that has its
// models but no equipment loaded. The entries have fixed places: equipment 0 is the rifle, part 0
// the lens that has a HoloPart, part 1 the grip that has none and so leads into the failing
// lookup.
class EquipmentConfiguratorKBehaviorTest : public testsupport::EngineTest {
protected:
    // The order matters: the templates come before the links that carry them, and the view gets
    // its factories, point of interest, camera control and description settings before the
    // configurator factory is initialised and asked for a configurator. From then on the
    // configurator may call the view, so a setting added later could be missed.
    EquipmentConfiguratorKBehaviorTest() {
        platform::SceneObject* cameraObject = Engine().CreateObject("MainCamera");
        cameraObject->SetPosition({0.0F, 0.0F, -10.0F});
        cameraObject->AddBehavior<platform::Camera>()->SetMain(true);
        m_poi = Engine().CreateObject("CameraPOI");
        // Raised to y = 1 while the slot holders keep a local y of 0, so a slot position that
        // reads y = 1 must have been taken in world space, after the rifle was put under this
        // object.
        m_poi->SetPosition({0.0F, 1.0F, 0.0F});
        m_descriptionParent = Engine().CreateObject("Canvas");
        m_camera = Engine().CreateObject("CraftingCamera")->AddBehavior<CameraControl>();
        m_equipmentFactory = Factory<MockEquipmentFactory>("EquipmentFactory");
        m_partFactory = Factory<EquipmentStatSetFactory>("PartFactory");

        // The rifle's model: a barrel holder pointing its description at a marker, a grip holder.
        const auto rifle = AddTemplate("RifleModel", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<CraftingKBehavior>();
            // The rifle's entry offers a third slot, Scope, that deliberately gets no holder here;
            // the failing lookup of the second test depends on that gap.
            for (const char* slot : {"Barrel", "Grip"}) {
                platform::SceneObject* holder = a_root.GetEngine().CreateObject(slot, &a_root);
                // Barrel lands at x = 2 and Grip at x = -1. Two different places make a mix-up of
                // the holders visible in the position checks.
                holder->SetLocalPosition({slot[0] == 'B' ? 2.0F : -1.0F, 0.0F, 0.0F});
                // The key goes on the object before the SlotHolder is added, so it is already
                // there for the holder to take its slot id from. Holder() finds holders by that
                // same key.
                holder->AddBehavior<KeyHolderWriter>(Key(slot));
                holder->AddBehavior<SlotHolder>();
            }
        });
        const auto lens = AddTemplate("LensModel", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<CraftingKBehavior>();
            a_root.AddBehavior<HoloPart>();
        });
        // Has the CraftingKBehavior but no HoloPart, so the part can be created and mounted while
        // the view finds no crafting view on it.
        const auto bareGrip = AddTemplate("GripModel", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<CraftingKBehavior>();
        });
        m_description = AddTemplate("SlotDescription", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<platform::RectTransform>();
            a_root.AddBehavior<Description>();
        });
        (void)m_equipmentModel->Append(
            Links("Weapon.Rifle", {Value("Equipment.Type", 1), Slots({"Barrel", "Grip", "Scope"})},
                  rifle));
        (void)m_partsModel->Append(
            Links("Part.Lens", {Value("EquipmentStatSetKeys.Type", 0), Slots({"Barrel"})}, lens));
        (void)m_partsModel->Append(
            Links("Part.Grip", {Value("EquipmentStatSetKeys.Type", 0), Slots({"Grip", "Scope"})},
                  bareGrip));

        platform::SceneObject* crafting = Engine().CreateObject("Crafting");
        auto* factory = crafting->AddBehavior<ConfiguratorFactory>();
        platform::SceneObject* viewObject = Engine().CreateObject("ConfiguratorView", crafting);
        // This key and the id passed to Create below have to agree, since that is how the new
        // configurator finds its view; the first test checks the result through Configurator().
        viewObject->AddBehavior<KeyHolderWriter>(Key("Configurator"));
        m_view = viewObject->AddBehavior<EquipmentConfiguratorKBehavior>();
        m_view->SetFactories(m_equipmentFactory, m_partFactory, nullptr);
        m_view->SetCameraPOI(m_poi);
        m_view->SetCameraCraftingControl(m_camera);
        m_view->SetSlotDescriptionTemplate(m_description);
        m_view->SetSlotDescriptionParent(m_descriptionParent);
        factory->Init();
        // Comes after Init and after the view has been set up completely. The result may be null,
        // which is why the models are passed on under a check.
        m_configurator = factory->Create<EquipmentConfigurator>(
            kel::basic::MakeIncrementalId(Key("Configurator")));
        // GoogleTest's fatal assertions return from the function and cannot be used in a
        // constructor, so a missing configurator is only stepped over here; each test opens with
        // an ASSERT_NE on it before going further.
        if (m_configurator != nullptr) {
            m_configurator->InitModels(m_equipmentModel, m_partsModel, nullptr);
        }
    }

    // Puts the factory on an object of its own and has it look for resources under "Model", the
    // key that Links files the template under. Change one and the other must follow, or the
    // factory finds no template.
    template <class F>
    F* Factory(const char* a_name) {
        auto* factory = Engine().CreateObject(a_name)->AddBehavior<F>();
        factory->SetResourceKey(Key("Model"));
        return factory;
    }
    // Wraps the whole list in a single property under "Slot.Resource". Equipment and parts share
    // that key: for the rifle it lists the slots on offer, for a part the slots it fits.
    static kel::basic::IPropertyPtr Slots(std::initializer_list<const char*> a_slots) {
        std::vector<Key> keys;
        for (const char* slot : a_slots) {
            keys.emplace_back(slot);
        }
        return Value("Slot.Resource", std::move(keys));
    }
    // Files three resources under the same entity: the given parameters, an empty set of stats and
    // the template under "Model". Both by-value arguments are moved into their resources, so they
    // must not be read again further down.
    static ResourceLinksPtr Links(const char* a_entity, kel::basic::PropertyCollection a_parameters,
                                  std::shared_ptr<platform::Template> a_view) {
        const Key entity(a_entity);
        const auto& kinds = kel::resource::Keys::Entry();
        auto links = KObject::Make<ResourceLinks>(entity);
        (void)links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            MakeResourceId(kinds.Parameter, entity), std::move(a_parameters)));
        (void)links->InsertResource(std::make_shared<kel::resource::PropertyResource>(
            MakeResourceId(kinds.Stat, entity), kel::basic::PropertyCollection{}));
        (void)links->InsertResource(std::make_shared<kel::resource::TemplateResource>(
            MakeResourceId(Key("Model"), entity), std::move(a_view)));
        return links;
    }
    // The index is the order of the Append calls in the constructor, so inserting an entry ahead
    // of the others shifts what the tests load and mount.
    kel::mvc::TableIdPtr Entry(const kel::resource::ResourceLinksListModelPtr& a_model,
                               std::size_t a_index) {
        return a_model->Entrys().at(a_index)->ModelId();
    }
    // Walks the holders of the equipment shown at the moment, so it may be called only between a
    // successful LoadEquipment and DeselectCurrent; outside that span CurrentEquipmentBehavior()
    // is null and is dereferenced here. A slot without a holder, such as Scope, gives null.
    SlotHolder* Holder(const char* a_slot) const {
        for (SlotHolder* holder : m_view->CurrentEquipmentBehavior()->SlotHolder()) {
            if (holder->SlotId()->Id() == Key(a_slot)) {
                return holder;
            }
        }
        return nullptr;
    }

    platform::SceneObject* m_poi = nullptr;
    platform::SceneObject* m_descriptionParent = nullptr;
    CameraControl* m_camera = nullptr;
    MockEquipmentFactory* m_equipmentFactory = nullptr;
    EquipmentStatSetFactory* m_partFactory = nullptr;
    std::shared_ptr<platform::Template> m_description;
    // Both models are made by member initialisers, which run before the constructor body, so the
    // body can append to them straight away.
    kel::resource::ResourceLinksListModelPtr m_equipmentModel =
        KObject::Make<ResourceLinksListModel>();
    kel::resource::ResourceLinksListModelPtr m_partsModel = KObject::Make<ResourceLinksListModel>();
    EquipmentConfiguratorKBehavior* m_view = nullptr;
    std::shared_ptr<EquipmentConfigurator> m_configurator;
};

}  // namespace

TEST_F(EquipmentConfiguratorKBehaviorTest, ShowsTheEquipmentAndItsPartsFromMountToConfirmation) {
    ASSERT_NE(m_configurator, nullptr);
    ASSERT_EQ(m_view->Configurator(), m_configurator);
    ASSERT_TRUE(m_configurator->LoadEquipment(Key("Rifle"), Entry(m_equipmentModel, 0)));
    CraftingKBehavior* rifle = m_view->CurrentEquipmentBehavior();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->Object().Parent(), m_poi);
    EXPECT_TRUE(rifle->Object().ActiveInHierarchy());
    // Two entries although the rifle offers three slots: the camera is configured from the holders
    // of the model, and Scope has none.
    EXPECT_EQ(m_camera->slots, (std::vector<std::string>{"Barrel", "Grip"}));
    const auto& positions = m_configurator->CurrentEquipment()->SlotPositions();
    ASSERT_EQ(positions.count(Slot("Barrel")), 1u);
    EXPECT_FLOAT_EQ(positions.at(Slot("Barrel")).x, Holder("Barrel")->Object().Position().x);
    EXPECT_FLOAT_EQ(positions.at(Slot("Barrel")).y, 1.0F);

    ASSERT_TRUE(m_configurator->MountPart(Slot("Barrel"), Entry(m_partsModel, 0)));
    auto* lens = Holder("Barrel")->Object().GetBehaviorInChildren<HoloPart>();
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(lens->Object().Parent(), &Holder("Barrel")->Object());
    EXPECT_EQ(lens->calls, "holo ");
    platform::SceneObject* description = m_view->SlotDescription();
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Parent(), m_descriptionParent);
    EXPECT_EQ(description->GetBehavior<Description>()->texts,
              (std::vector<std::string>{"Lens", "TYPE", "DETAIL"}));
    // The expected point comes from the same main camera and the holder's world position, so the
    // check holds for whatever screen size the test engine uses.
    const platform::Vector3 screen =
        Engine().MainCamera()->WorldToScreenPoint(Holder("Barrel")->Object().Position());
    EXPECT_FLOAT_EQ(description->GetBehavior<platform::RectTransform>()->ScreenPosition().x,
                    screen.x);

    m_configurator->ConfirmCurrentPart();
    EXPECT_EQ(lens->calls, "holo solid ");
    EXPECT_EQ(m_view->SlotDescription(), nullptr);

    ASSERT_TRUE(m_configurator->UnmountPart(Slot("Barrel")));
    // The part is put away under its factory and switched off, not destroyed, so the lens pointer
    // taken at the mount can still be read here.
    EXPECT_EQ(lens->Object().Parent(), &m_partFactory->Object());
    EXPECT_FALSE(lens->Object().ActiveSelf());

    m_configurator->DeselectCurrent();
    EXPECT_EQ(m_view->CurrentEquipmentBehavior(), nullptr);
    EXPECT_EQ(rifle->Object().Parent(), m_equipmentFactory->TargetParent());
    EXPECT_FALSE(rifle->Object().ActiveSelf());
}

TEST_F(EquipmentConfiguratorKBehaviorTest, LookupsThatFailAreLoggedAndLeaveTheSceneAsItWas) {
    ASSERT_NE(m_configurator, nullptr);
    ASSERT_TRUE(m_configurator->LoadEquipment(Key("Rifle"), Entry(m_equipmentModel, 0)));
    // Drops whatever loading the rifle logged, so the message looked for next can only come from
    // the mount.
    testsupport::ClearEngineLog();
    // A part model without the game's crafting view stays where its factory made it.
    ASSERT_TRUE(m_configurator->MountPart(Slot("Grip"), Entry(m_partsModel, 1)));
    // MountPart has already returned true at this point: the configurator accepts the part, and
    // the view's failed lookup shows up in the log alone. The holder stays empty and no
    // description appears.
    EXPECT_TRUE(
        testsupport::EngineLogContains("EquipmentConfiguratorKBehavior cant find partKBehavior "
                                       "Grip.Part.Grip of equipment Rifle id"));
    EXPECT_EQ(Holder("Grip")->Object().ChildCount(), 0u);
    EXPECT_EQ(m_view->SlotDescription(), nullptr);
    // A slot the equipment offers and its model has no holder for.
    testsupport::ClearEngineLog();
    // Part 1 lists both Grip and Scope, and the rifle offers Scope, so the configurator accepts
    // the mount and the lookup gets as far as the missing holder.
    ASSERT_TRUE(m_configurator->MountPart(Slot("Scope"), Entry(m_partsModel, 1)));
    EXPECT_TRUE(testsupport::EngineLogContains(
        "EquipmentConfiguratorKBehavior cant find Slot Scope of equipment Rifle id"));
}
