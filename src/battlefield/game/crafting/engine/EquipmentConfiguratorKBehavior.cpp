/*
 * Turns an equipment configurator's signals into changes of the crafting scene. Binding connects
 * three handlers and builds the finders that look models up by id. The current-equipment handler
 * chooses the model whose slot holders the mount handler then searches, and the mount handler
 * shows or hides a part depending on what the slot now holds; confirming ends the holographic
 * preview. The handlers share the shown model, the current part and the slot description, all
 * engine references that may turn null when their object is destroyed.
 */
#include "battlefield/game/crafting/engine/EquipmentConfiguratorKBehavior.h"

#include <string>

#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneMessage.h"
#include "platform/engine/ui/RectTransform.h"

namespace kel::game::crafting::engine {
namespace {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using mvc::engine::ComponentKBehaviorFinder;
using mvc::engine::KComponentKBehavior;
using MountSignalParameter = EquipmentConfigurator::MountSignalParameter;

// The view of the id among the views below the finder's object, looked for anew; none when
// there is no finder or no such view.
KComponentKBehavior* FindView(const mvc::engine::ComponentKBehaviorFinderPtr& a_finder,
                              const structure::Key& a_id) {
    if (a_finder == nullptr) {
        return nullptr;
    }
    // Refreshed on every search, since models can be created below the parent or moved away from
    // it after the finder was made.
    a_finder->UpdateContent();
    return a_finder->Component(a_id);
}

// The text after the last dot of the text (all of it without a dot).
std::string LastSegment(const std::string& a_text) {
    // For example "Parts.Barrel.Long" gives "Long", and "Long" is returned whole; a text ending in
    // a dot gives an empty string.
    const std::size_t dot = a_text.rfind('.');
    return dot == std::string::npos ? a_text : a_text.substr(dot + 1);
}

}  // namespace

void EquipmentConfiguratorKBehavior::SetModels(
    resource::ResourceLinksListModelPtr a_equipmentModel,
    resource::ResourceLinksListModelPtr a_partsModel,
    resource::ResourceLinksListModelPtr a_modifierModel) {
    m_equipmentModel = std::move(a_equipmentModel);
    m_partsModel = std::move(a_partsModel);
    m_modifierModel = std::move(a_modifierModel);
}

// Call this before binding: initComponent passes the factories on and builds the finders from them
// once, so a factory set later takes effect there only at the next binding.
void EquipmentConfiguratorKBehavior::SetFactories(Factory* a_equipmentFactory,
                                                  Factory* a_partFactory,
                                                  Factory* a_modifierFactory) {
    m_equipmentFactory = a_equipmentFactory;
    m_partFactory = a_partFactory;
    m_modifierFactory = a_modifierFactory;
}

bool EquipmentConfiguratorKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_configurator = std::dynamic_pointer_cast<EquipmentConfigurator>(a_component);
    if (m_configurator == nullptr) {
        debug::Logger::Error(k_KComponentKBehavior(),
                             Format("cant set component of {0} with {1}; it is no "
                                    "EquipmentConfigurator",
                                    Type().ObjectName(), a_component->Type().ObjectName()));
        return false;
    }
    m_configurator->InitConfigurator(m_equipmentFactory.Get(), m_partFactory.Get(),
                                     m_modifierFactory.Get());
    const auto& keys = Keys::Equipment();
    (void)m_configurator->Connect(
        this, keys.Current,
        SlotDelegate::Member<&EquipmentConfiguratorKBehavior::onCurrentChanged>(this));
    (void)m_configurator->Connect(
        this, keys.MountChangedSignal,
        SlotDelegate::Member<&EquipmentConfiguratorKBehavior::onMountChanged>(this));
    (void)m_configurator->Connect(
        this, keys.ConfirmSignal,
        SlotDelegate::Member<&EquipmentConfiguratorKBehavior::onPartConfirmed>(this));
    // A missing factory or target parent gives a null finder without an error here; FindView then
    // reports no view, and the failure shows up as the handlers' lookup error. Modifiers get no
    // finder because no handler looks up a modifier view.
    const auto finderOver =
        [](const Factory* a_factory) -> mvc::engine::ComponentKBehaviorFinderPtr {
        platform::SceneObject* parent = a_factory != nullptr ? a_factory->TargetParent() : nullptr;
        return parent != nullptr ? basic::KObject::Make<ComponentKBehaviorFinder>(parent) : nullptr;
    };
    m_equipmentFinder = finderOver(m_equipmentFactory.Get());
    m_partFinder = finderOver(m_partFactory.Get());
    return true;
}

void EquipmentConfiguratorKBehavior::RemoveComponent() {
    KComponentKBehavior::RemoveComponent();
    m_configurator = nullptr;
    m_currentEquipment = nullptr;
    m_currentEquipmentBehavior = nullptr;
}

void EquipmentConfiguratorKBehavior::onCurrentChanged(const BasicSignalParameterPtr&) {
    if (CraftingKBehavior* shown = m_currentEquipmentBehavior.Get()) {
        // The old model goes back before the new one is searched for, because the finder only sees
        // views below the factory's target parent. If the same equipment becomes current again,
        // its model would otherwise still sit at the point of interest and not be found.
        shown->Object().SetActive(false);
        const Factory* factory = m_equipmentFactory.Get();
        if (platform::SceneObject* parent =
                factory != nullptr ? factory->TargetParent() : nullptr) {
            (void)shown->Object().SetParent(parent, false);
        }
    }
    // Cleared before the early returns below, so that after a failed lookup no old model counts as
    // shown and later mount signals cannot reach its holders.
    m_currentEquipmentBehavior = nullptr;
    m_currentEquipment = m_configurator != nullptr ? m_configurator->CurrentEquipment() : nullptr;
    if (m_currentEquipment == nullptr) {
        return;
    }
    // The cast of a null view is null too, so a missing view and a view of another kind end in the
    // same error.
    auto* view =
        dynamic_cast<CraftingKBehavior*>(FindView(m_equipmentFinder, m_currentEquipment->Id()));
    if (view == nullptr) {
        debug::Logger::Error(
            Type().ObjectName(),
            Format("EquipmentConfiguratorKBehavior cant find KBehavior of equipment "
                   "{0} id",
                   m_currentEquipment->Id()));
        return;
    }
    m_currentEquipmentBehavior = view;
    view->Object().SetActive(true);
    if (platform::SceneObject* poi = m_cameraPOI.Get()) {
        (void)view->Object().SetParent(poi, false);
    }
    // Null when no control is set, when it is gone or when it does not implement the interface;
    // the slot positions are still recorded then.
    auto* camera = dynamic_cast<ICameraCraftingControl*>(m_cameraCraftingControl.Get());
    for (SlotHolder* holder : view->SlotHolder()) {
        // Read after the model was moved to the point of interest: these are world coordinates,
        // and earlier they would describe its place below the factory's parent.
        const platform::Vector3 position = holder->Object().Position();
        m_currentEquipment->SetSlotPositions(holder->SlotId(), position.x, position.y, position.z);
        if (camera != nullptr) {
            camera->ConfigureVirtualSlotCamera(*holder);
        }
    }
}

void EquipmentConfiguratorKBehavior::onMountChanged(const BasicSignalParameterPtr& a_parameter) {
    // A null parameter or one of another type is ignored without a log entry.
    const auto mount = std::dynamic_pointer_cast<const MountSignalParameter>(a_parameter);
    if (mount == nullptr) {
        return;
    }
    SlotHolder* holder = nullptr;
    if (const CraftingKBehavior* shown = m_currentEquipmentBehavior.Get()) {
        // Only the model's own holders are candidates, not those of children mounted in it; the
        // first with an equal id wins.
        for (SlotHolder* candidate : shown->SlotHolder()) {
            if (basic::IncrementalId::AreEqual(candidate->SlotId().get(), mount->SlotId().get())) {
                holder = candidate;
                break;
            }
        }
    }
    if (holder == nullptr) {
        debug::Logger::Error(
            Type().ObjectName(),
            Format("EquipmentConfiguratorKBehavior cant find Slot {0} of equipment {1} id",
                   mount->SlotId() != nullptr ? mount->SlotId()->Id() : structure::Key(),
                   m_currentEquipment != nullptr ? m_currentEquipment->Id() : structure::Key()));
        return;
    }
    // The equipment cannot be null here: a holder is found only through the shown model, which is
    // set only while m_currentEquipment is set. What the slot holds now decides between showing
    // and hiding; the signal's target serves only the error text of hidePart.
    if (const EquipmentStatSetPtr part = m_currentEquipment->Slot(mount->SlotId())) {
        showPart(part, *holder);
    } else {
        hidePart(mount->Target(), *holder);
    }
}

void EquipmentConfiguratorKBehavior::showPart(const EquipmentStatSetPtr& a_part,
                                              SlotHolder& a_holder) {
    KComponentKBehavior* view = FindView(m_partFinder, a_part->Id());
    if (view == nullptr) {
        debug::Logger::Error(
            Type().ObjectName(),
            Format("EquipmentConfiguratorKBehavior cant find part {0} of equipment "
                   "{1} id",
                   a_part->Id(), m_currentEquipment->Id()));
        return;
    }
    auto* holo = view->Object().GetBehavior<IHoloMaterialSwitch>();
    if (holo == nullptr) {
        debug::Logger::Error(Type().ObjectName(),
                             Format("EquipmentConfiguratorKBehavior cant find partKBehavior {0} of "
                                    "equipment {1} id",
                                    a_part->Id(), m_currentEquipment->Id()));
        return;
    }
    // The interface is no engine behaviour and the reference holds one, so the pointer is cast
    // across to Behavior here and back in currentPart.
    m_currentPart = dynamic_cast<platform::Behavior*>(holo);
    holo->ActivateHoloMaterial();
    view->Object().SetActive(true);
    (void)view->Object().SetParent(&a_holder.Object(), false);
    // The previous description goes before a new one is made, so at most one is on screen; if
    // showSlotDescription returns early, none is.
    destroySlotDescription();
    showSlotDescription(a_holder, *view);
}

void EquipmentConfiguratorKBehavior::hidePart(const EquipmentStatSetPtr& a_removed,
                                              const SlotHolder& a_holder) {
    resource::engine::AbstractResourceLinkHolderKBehavior* model = nullptr;
    // The model is found by its place below the holder, not by the id of the removed part. The
    // search includes inactive objects and stops at the first child that contains a model.
    for (const platform::SceneObject* child : a_holder.Object().Children()) {
        model = child->GetBehaviorInChildren<resource::engine::AbstractResourceLinkHolderKBehavior>(
            true);
        if (model != nullptr) {
            break;
        }
    }
    if (model != nullptr) {
        model->Object().SetActive(false);
        if (Factory* factory = m_partFactory.Get()) {
            (void)model->Object().SetParent(&factory->Object(), false);
        }
    } else {
        debug::Logger::Error(
            Type().ObjectName(),
            Format("EquipmentConfiguratorKBehavior cant find part {0} of equipment "
                   "{1} id",
                   a_removed != nullptr ? a_removed->Id() : structure::Key(),
                   m_currentEquipment->Id()));
    }
    // Runs on the error path as well, so no description remains for a slot that is now empty.
    destroySlotDescription();
}

void EquipmentConfiguratorKBehavior::showSlotDescription(const SlotHolder& a_holder,
                                                         const KComponentKBehavior& a_part) {
    // Without a template the description is simply left out; the part itself is already in place.
    if (m_slotDescriptionTemplate == nullptr) {
        return;
    }
    platform::Engine& engine = platform::Engine::Current();
    platform::SceneObject* description = engine.Instantiate(m_slotDescriptionTemplate);
    if (description == nullptr) {
        return;
    }
    // A first placement in the world at the holder; it is what remains when there is no main
    // camera or the description has no RectTransform.
    description->SetPosition(a_holder.Object().Position());
    if (platform::SceneObject* parent = m_slotDescriptionParent.Get()) {
        (void)description->SetParent(parent);
    }
    const platform::Camera* camera = engine.MainCamera();
    auto* rect = description->GetBehavior<platform::RectTransform>();
    if (camera != nullptr && rect != nullptr) {
        // The override object shifts only the screen point; the world position set above comes
        // from the holder itself.
        const platform::SceneObject* pointed = a_holder.SlotPositionOverride() != nullptr
                                                   ? a_holder.SlotPositionOverride()
                                                   : &a_holder.Object();
        const platform::Vector3 screen = camera->WorldToScreenPoint(pointed->Position());
        // Only x and y are used and the depth is dropped: a screen point of (640, 360, 5) places
        // the description at (640, 360).
        rect->SetScreenPosition({screen.x, screen.y});
    }
    // Stored before the message goes out, so the description is already known to SlotDescription
    // and destroySlotDescription while its receivers run.
    m_slotDescription = description;
    (void)platform::SendInitAndStart(*description, LastSegment(a_part.Id().FullPath()), "TYPE",
                                     "DETAIL");
}

void EquipmentConfiguratorKBehavior::destroySlotDescription() {
    if (platform::SceneObject* description = m_slotDescription.Get()) {
        platform::Engine::Current().Destroy(description);
    }
    // Reset at once, so a repeated call finds nothing to destroy, whenever the engine really
    // removes the object.
    m_slotDescription = nullptr;
}

// The signal's parameter is not read; the part confirmed is the one showPart recorded last.
void EquipmentConfiguratorKBehavior::onPartConfirmed(const BasicSignalParameterPtr&) {
    if (IHoloMaterialSwitch* part = currentPart()) {
        part->ActivateSolidMaterial();
    }
    destroySlotDescription();
}

IHoloMaterialSwitch* EquipmentConfiguratorKBehavior::currentPart() const {
    // An unset or destroyed reference reads as null, and casting null gives null, so callers need
    // just one test.
    return dynamic_cast<IHoloMaterialSwitch*>(m_currentPart.Get());
}

}  // namespace kel::game::crafting::engine
