/*
 * Keeps the crafting scene in step with the bound configurator. initComponent takes the factories
 * and connects three handlers: one swaps the unit shown, one mounts or unmounts a part, one
 * confirms the part. The unit handler sets m_currentUnit and m_currentUnitBehavior, which the
 * mount handler relies on, so a part can be mounted only after a unit's view has been found.
 * Models and logic objects are matched through the factories, which find the view belonging to a
 * component.
 */
#include "battlefield/game/unit/engine/UnitConfiguratorKBehavior.h"

#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/engine/ICameraCraftingControl.h"
#include "battlefield/game/crafting/engine/IHoloMaterialSwitch.h"
#include "battlefield/game/crafting/engine/SlotHolder.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::unit::engine {
namespace {

using crafting::engine::CraftingKBehavior;
using crafting::engine::IHoloMaterialSwitch;
using crafting::engine::SlotHolder;
using MountSignalParameter = UnitConfigurator::MountSignalParameter;

const char* const kTag = "UnitConfiguratorKBehavior";

// The factory as a resource-link-holder factory; none for another kind.
UnitConfiguratorKBehavior::Factory* AsFactory(mvc::IComponentFactory* a_factory) {
    // A null factory casts to null as well, and lookups through it then find nothing.
    return dynamic_cast<UnitConfiguratorKBehavior::Factory*>(a_factory);
}

CraftingKBehavior* CraftingViewOf(
    const platform::Ref<UnitConfiguratorKBehavior::Factory>& a_factory,
    const mvc::KComponent* a_component) {
    const UnitConfiguratorKBehavior::Factory* factory = a_factory.Get();
    // Null covers a destroyed factory, a null component, one the factory has no view for and a
    // view of another kind, so callers handle a single case.
    return factory != nullptr && a_component != nullptr
               ? dynamic_cast<CraftingKBehavior*>(factory->Find(a_component))
               : nullptr;
}

// The behaviour on the object that switches the part's materials; none without one.
platform::Behavior* HoloSwitchOn(const platform::SceneObject& a_object) {
    // The first match wins. It is returned as a plain behaviour so that it can be kept in an
    // engine reference; callers cast it to the interface again when they use it.
    for (platform::Behavior* behavior : a_object.GetBehaviors<platform::Behavior>()) {
        if (dynamic_cast<IHoloMaterialSwitch*>(behavior) != nullptr) {
            return behavior;
        }
    }
    return nullptr;
}

// The unit's holder of the slot: the mounted children's first, else its own first.
SlotHolder* HolderOf(const CraftingKBehavior& a_unit, const crafting::SlotIdPtr& a_slot) {
    // The order of the two lists decides: when a mounted part and the unit both have a holder for
    // the slot, the part's is returned.
    for (const auto& holders : {a_unit.SlotHolderOverrride(), a_unit.SlotHolder()}) {
        for (SlotHolder* holder : holders) {
            if (basic::IncrementalId::AreEqual(holder->SlotId().get(), a_slot.get())) {
                return holder;
            }
        }
    }
    return nullptr;
}

}  // namespace

bool UnitConfiguratorKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_configurator = std::dynamic_pointer_cast<UnitConfigurator>(a_component);
    if (m_configurator == nullptr) {
        debug::Logger::Error(k_KComponentKBehavior(),
                             Format("cant set component of {0} with {1}; it is no UnitConfigurator",
                                    Type().ObjectName(), a_component->Type().ObjectName()));
        return false;
    }
    // The factories have to be set before the handlers can run, since showing a unit and mounting
    // a part both look up views through them.
    m_unitFactory = AsFactory(m_configurator->UnitFactory());
    m_equipmentFactory = AsFactory(m_configurator->EquipmentFactory());
    m_abilityFactory = AsFactory(m_configurator->AbilityFactory());
    const auto& keys = crafting::Keys::Equipment();
    (void)m_configurator->Connect(
        this, keys.Current,
        basic::SlotDelegate::Member<&UnitConfiguratorKBehavior::onCurrentUnitChanged>(this));
    (void)m_configurator->Connect(
        this, keys.MountChangedSignal,
        basic::SlotDelegate::Member<&UnitConfiguratorKBehavior::onMountChanged>(this));
    (void)m_configurator->Connect(
        this, keys.ConfirmSignal,
        basic::SlotDelegate::Member<&UnitConfiguratorKBehavior::onPartConfirmed>(this));
    // The connection reports only later changes, so a unit chosen before binding is shown by
    // calling the handler directly. It ignores its parameter, so null is fine here.
    if (m_configurator->Current() != nullptr) {
        onCurrentUnitChanged(nullptr);
    }
    return true;
}

void UnitConfiguratorKBehavior::RemoveComponent() {
    KComponentKBehavior::RemoveComponent();
    m_configurator = nullptr;
    // With no current unit, onMountChanged returns at its first check.
    m_currentUnit = nullptr;
    m_currentUnitBehavior = nullptr;
}

void UnitConfiguratorKBehavior::onCurrentUnitChanged(const basic::BasicSignalParameterPtr&) {
    // The old model is hidden before the new one is looked up, so a failed lookup leaves no unit
    // visible instead of the wrong one.
    if (CraftingKBehavior* previous = m_currentUnitBehavior.Get()) {
        previous->Object().SetActive(false);
    }
    m_currentUnitBehavior = nullptr;
    m_currentUnit = m_configurator != nullptr ? m_configurator->Current() : nullptr;
    if (m_currentUnit == nullptr) {
        return;
    }
    CraftingKBehavior* view = CraftingViewOf(m_unitFactory, m_currentUnit.get());
    // m_currentUnit stays set on this path while its view is none; mountPart then logs an error
    // and unmountPart does nothing.
    if (view == nullptr) {
        debug::Logger::Error(
            kTag, Format("UnitConfiguratorKBehavior cant find KBehavior of equipment {0} id",
                         m_currentUnit->Id().FullPath()));
        return;
    }
    m_currentUnitBehavior = view;
    view->Object().SetActive(true);
    auto* camera =
        dynamic_cast<crafting::engine::ICameraCraftingControl*>(m_cameraCraftingControl.Get());
    // The camera control is optional: without it the unit is still shown, only no slot cameras are
    // registered.
    if (camera == nullptr) {
        return;
    }
    for (SlotHolder* holder : view->SlotHolder()) {
        camera->ConfigureVirtualSlotCamera(*holder);
        // Holders nested below a slot's holder are handled after that holder has registered its
        // camera, so theirs are the ones that stay in place.
        for (SlotHolder* inner : holder->Object().GetBehaviorsInChildren<SlotHolder>(true)) {
            // The holder itself may be among the results and must not overwrite the camera it has
            // just registered.
            if (inner != holder) {
                camera->OverwriteVirtualSlotCamera(*inner);
            }
        }
    }
}

void UnitConfiguratorKBehavior::onMountChanged(const basic::BasicSignalParameterPtr& a_parameter) {
    const auto mount = std::dynamic_pointer_cast<const MountSignalParameter>(a_parameter);
    if (mount == nullptr || m_currentUnit == nullptr) {
        return;
    }
    const crafting::SlotIdPtr& slot = mount->SlotId();
    // The signal is used only to learn the slot; what the unit holds there now decides. An
    // occupied slot mounts its part, an empty one unmounts.
    if (const crafting::EquipmentPtr equipment = m_currentUnit->Slot(slot)) {
        mountPart(slot, equipment);
    } else {
        unmountPart(slot);
    }
}

void UnitConfiguratorKBehavior::mountPart(const crafting::SlotIdPtr& a_slot,
                                          const crafting::EquipmentPtr& a_equipment) {
    // The part, its holographic switch and the unit's slot are all checked before cameras,
    // materials or mounting are touched, so a failed check leaves no half-mounted part.
    CraftingKBehavior* part = CraftingViewOf(m_equipmentFactory, a_equipment.get());
    if (part == nullptr) {
        debug::Logger::Error(
            kTag, Format("UnitConfiguratorKBehavior cant find part {0} of equipment {1} id",
                         a_equipment->Id(), m_currentUnit->Id()));
        return;
    }
    platform::Behavior* holo = HoloSwitchOn(part->Object());
    if (holo == nullptr && m_holoSwitchMaker) {
        holo = m_holoSwitchMaker(part->Object());
        // The maker may return any behaviour, so one without the interface is treated as none.
        // This check is also what lets the cast before ActivateHoloMaterial go without a null
        // test.
        holo = dynamic_cast<IHoloMaterialSwitch*>(holo) != nullptr ? holo : nullptr;
    }
    if (holo == nullptr) {
        debug::Logger::Error(
            kTag,
            Format("UnitConfiguratorKBehavior cant find partKBehavior {0} of equipment {1} id",
                   a_equipment->Id(), m_currentUnit->Id()));
        return;
    }
    CraftingKBehavior* unit = m_currentUnitBehavior.Get();
    if (unit == nullptr || HolderOf(*unit, a_slot) == nullptr) {
        // The slot id may be null here, in which case an empty key is logged in its place.
        debug::Logger::Error(
            kTag, Format("UnitConfiguratorKBehavior cant find Slot {0} of equipment {1} id",
                         a_slot != nullptr ? a_slot->Id() : structure::Key(), m_currentUnit->Id()));
        return;
    }
    // Remembered for onPartConfirmed, which has no other way to tell which part to turn solid.
    // Each successful mount replaces it.
    m_currentPartCraftingBehavior = holo;
    if (auto* camera = dynamic_cast<crafting::engine::ICameraCraftingControl*>(
            m_cameraCraftingControl.Get())) {
        // Uses the same holder list as unmountPart, so every camera overwritten here has its
        // matching restore there.
        for (SlotHolder* holder : part->SlotHolder()) {
            camera->OverwriteVirtualSlotCamera(*holder);
        }
    }
    dynamic_cast<IHoloMaterialSwitch*>(holo)->ActivateHoloMaterial();
    unit->Mount(a_slot, part);
}

void UnitConfiguratorKBehavior::unmountPart(const crafting::SlotIdPtr& a_slot) {
    CraftingKBehavior* unit = m_currentUnitBehavior.Get();
    // The view itself says which part was mounted. The slot is already empty in the unit by now,
    // so the part can't be found through the equipment.
    CraftingKBehavior* part = unit != nullptr ? unit->Unmount(a_slot) : nullptr;
    if (part == nullptr) {
        // The unit's view had nothing mounted there (it logged so): nothing to give back.
        return;
    }
    if (auto* camera = dynamic_cast<crafting::engine::ICameraCraftingControl*>(
            m_cameraCraftingControl.Get())) {
        for (SlotHolder* holder : part->SlotHolder()) {
            camera->RemoveOverwrittenSlotCamera(*holder);
        }
    }
    // A preview given back unconfirmed goes back solid, as the next screen shows it.
    if (auto* holo = dynamic_cast<IHoloMaterialSwitch*>(HoloSwitchOn(part->Object()))) {
        holo->ActivateSolidMaterial();
    }
    const Factory* factory = m_equipmentFactory.Get();
    // Going back to the pool is the last step, since the cameras and material must be restored
    // while the part still belongs to this unit. Without a pooling factory the view is left as
    // Unmount left it.
    if (factory != nullptr && factory->Pooled()) {
        part->ReturnToPool();
    }
}

void UnitConfiguratorKBehavior::onPartConfirmed(const basic::BasicSignalParameterPtr&) {
    // The cast gives null when no part was mounted yet or its behaviour is gone, and the
    // confirmation then does nothing.
    if (auto* holo = dynamic_cast<IHoloMaterialSwitch*>(m_currentPartCraftingBehavior.Get())) {
        holo->ActivateSolidMaterial();
    }
}

}  // namespace kel::game::unit::engine
