#pragma once
// StatComponentConfigurator<T, K>: the model of crafting one component T (a unit, an
// equipment) from mountable parts K, slot by slot. It holds the component being configured
// ("Equipment.Current", a signalizing property registered as the configurator's signal of
// that key), creates the component and its parts through component factories from the
// resource links of list-model entries, mounts parts into Current and announces each
// mount and unmount on "Equipment.MountChangedSignal" with a MountSignalParameter (the
// part, the slot; the sender is Current).
//
// T is a stat component that holds K in slots (IMountHolder<T, K>); both are resource-link
// holders. Every refusal logs one warning and returns false; Current and its slots stay as
// they were, except that a part mounted whose view could not be made stays mounted.
//
// Make configurators with KObject::Make<T>(id).

#include <memory>
#include <string>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Format.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/debug/Logger.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/LoadId.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/ResourceLinksListModel.h"

namespace kel::game::crafting {

template <class T, class K>
class StatComponentConfigurator : public mvc::KComponent {
public:
    using ComponentPtr = std::shared_ptr<T>;
    using PartPtr = std::shared_ptr<K>;

    // The argument of "Equipment.MountChangedSignal": the part mounted or removed and its
    // slot; the sender is the configured component.
    class MountSignalParameter : public basic::BasicSignalParameter {
    public:
        MountSignalParameter(PartPtr a_target, SlotIdPtr a_slotId,
                             basic::ISignalPublisher* a_sender)
            : BasicSignalParameter(a_sender),
              m_target(std::move(a_target)),
              m_slotId(std::move(a_slotId)) {}

        [[nodiscard]] const PartPtr& Target() const noexcept { return m_target; }
        [[nodiscard]] const SlotIdPtr& SlotId() const noexcept { return m_slotId; }

        // The type key "MountSignalParameter"; made on the first call and kept.
        [[nodiscard]] basic::MetaType Type() const override {
            if (!m_type) {
                m_type.emplace(structure::StaticKey<"MountSignalParameter">());
            }
            return *m_type;
        }

    private:
        PartPtr m_target;
        SlotIdPtr m_slotId;
    };

    // A configurator without a current component.
    explicit StatComponentConfigurator(structure::Key a_id)
        : KComponent(std::move(a_id)),
          m_current(std::make_shared<basic::SignalizingProperty<ComponentPtr>>(
              Keys::Equipment().Current, nullptr, this)),
          m_mountingChangedSignal(this) {
        AddProperty(m_current);
        addSignal(Keys::Equipment().MountChangedSignal, m_mountingChangedSignal);
    }

    // The class-wide type key "StatComponentConfigurator".
    static const structure::Key& k_StatComponentConfigurator() {
        return structure::StaticKey<"StatComponentConfigurator">();
    }
    // Type key "StatComponentConfigurator" with the default object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_StatComponentConfigurator());
    }

    // The component being configured; none when there is none.
    [[nodiscard]] ComponentPtr Current() const { return m_current->Value(); }

    // Makes the component of the model's entry under the table id (bound to its view by the
    // factory) with the id and makes it Current. Refused ("cant load StatComponent in {0}
    // with id {1}") without an entry or when the factory makes nothing.
    bool Load(const structure::Key& a_id, const mvc::TableIdPtr& a_tableId,
              const resource::ResourceLinksListModel* a_model, mvc::IComponentFactory* a_factory) {
        const resource::ResourceLinksPtr links =
            a_model != nullptr && a_tableId != nullptr ? a_model->Value(a_tableId) : nullptr;
        ComponentPtr component;
        if (links != nullptr && a_factory != nullptr) {
            component = a_factory->Create<T>(std::make_shared<resource::LoadId>(a_id, links));
        }
        if (component == nullptr) {
            warnLoad(a_tableId);
            return false;
        }
        m_current->SetValue(component);
        return true;
    }
    // Binds the component to its view (a load id of its id and resources) and makes it
    // Current; refused, with the load warning, for no component or a binding that failed.
    bool Load(const ComponentPtr& a_component, mvc::IComponentFactory* a_factory) {
        if (a_component == nullptr || a_factory == nullptr ||
            !a_factory->CreateBehavior(loadIdOf(*a_component), a_component)) {
            warnLoad(nullptr);
            return false;
        }
        m_current->SetValue(a_component);
        return true;
    }
    // Current := none (emitting the change when there was one).
    void DeselectCurrent() { m_current->SetValue(nullptr); }

    // Makes a part of the model's entry under the table id and mounts it into Current's
    // slot: the part's id is the table id's key, or, for an entry with a category, that
    // category per slot (UniqueEquipmentSlotId). Succeeds only when Current takes the part
    // and the factory makes its view; then emits "Equipment.MountChangedSignal". Refused
    // ("cant Mount part in {0} with id {1} to slot {2}") without Current, for a slot Current
    // does not offer or has filled, without an entry, or when the factory makes no part.
    bool Mount(const SlotIdPtr& a_slot, const mvc::TableIdPtr& a_tableId,
               const resource::ResourceLinksListModel* a_model, mvc::IComponentFactory* a_factory) {
        const ComponentPtr current = Current();
        resource::ResourceLinksPtr links;
        if (current != nullptr && a_slot != nullptr && current->Slot(a_slot) == nullptr &&
            current->SupportsSlot(a_slot) && a_model != nullptr && a_tableId != nullptr &&
            a_factory != nullptr) {
            links = a_model->Value(a_tableId);
        }
        if (links != nullptr) {
            const structure::Key partId = links->Category().HasValue()
                                              ? UniqueEquipmentSlotId::Id(links->Category(), a_slot)
                                              : a_tableId->Id();
            const auto loadId = std::make_shared<resource::LoadId>(partId, links);
            const PartPtr part = a_factory->CreateComponent<K>(loadId);
            if (part != nullptr && current->Mount(part, a_slot) &&
                a_factory->CreateBehavior(loadId, part)) {
                emitMountChanged(current, part, a_slot);
                return true;
            }
        }
        debug::Logger::Warning(
            Type().Type(),
            Format("cant Mount part in {0} with id {1} to slot {2}", Type().ObjectName().FullPath(),
                   a_tableId, a_slot != nullptr ? a_slot->Id().FullPath() : std::string()));
        return false;
    }
    // Mounts the given part into Current's slot and has the factory make its view (a load id
    // of the part's id and resources); succeeds and emits as above only when both do.
    // Refused with the mount warning without Current or a part, or for a slot Current does
    // not offer or has filled.
    bool Mount(const SlotIdPtr& a_slot, const PartPtr& a_part, mvc::IComponentFactory* a_factory) {
        const ComponentPtr current = Current();
        if (current != nullptr && a_part != nullptr && a_slot != nullptr && a_factory != nullptr &&
            current->Slot(a_slot) == nullptr && current->SupportsSlot(a_slot) &&
            current->Mount(a_part, a_slot) &&
            a_factory->CreateBehavior(loadIdOf(*a_part), a_part)) {
            emitMountChanged(current, a_part, a_slot);
            return true;
        }
        debug::Logger::Warning(
            Type().Type(),
            Format("cant Mount part in {0} with id {1} to slot {2}", Type().ToString(),
                   a_part != nullptr ? a_part->Id() : structure::Key(),
                   a_slot != nullptr ? a_slot->Id() : structure::Key()));
        return false;
    }
    // Unmounts the part of the slot from Current when its id equals the id, then emits
    // "Equipment.MountChangedSignal" (the part's view is left to the engine side). Refused
    // ("cant remove part in {0} from slot {1}") without Current, for a slot it does not
    // offer or that is empty, or a part of another id.
    bool Unmount(const SlotIdPtr& a_slot, const structure::Key& a_partId) {
        const ComponentPtr current = Current();
        const PartPtr part =
            current != nullptr && a_slot != nullptr && current->SupportsSlot(a_slot)
                ? current->Slot(a_slot)
                : nullptr;
        if (part != nullptr && part->Id() == a_partId && current->Unmount(part, a_slot)) {
            emitMountChanged(current, part, a_slot);
            return true;
        }
        debug::Logger::Warning(
            Type().Type(),
            Format("cant remove part in {0} from slot {1}", Type().ObjectName().FullPath(),
                   a_slot != nullptr ? a_slot->Id().FullPath() : std::string()));
        return false;
    }

private:
    template <class H>
    static std::shared_ptr<resource::LoadId> loadIdOf(const H& a_holder) {
        return std::make_shared<resource::LoadId>(a_holder.Id(), a_holder.Resources());
    }

    void warnLoad(const mvc::TableIdPtr& a_tableId) const {
        debug::Logger::Warning(Type().ObjectName(),
                               Format("cant load StatComponent in {0} with id {1}",
                                      Type().ObjectName().FullPath(), a_tableId));
    }

    void emitMountChanged(const ComponentPtr& a_current, const PartPtr& a_part,
                          const SlotIdPtr& a_slot) {
        m_mountingChangedSignal.Emit(
            std::make_shared<const MountSignalParameter>(a_part, a_slot, a_current.get()));
    }

    std::shared_ptr<basic::SignalizingProperty<ComponentPtr>> m_current;
    basic::Signal m_mountingChangedSignal;
};

}  // namespace kel::game::crafting
