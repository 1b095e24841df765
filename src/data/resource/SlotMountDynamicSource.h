#pragma once
// SlotMountDynamicSource<T>: contributes the objects mounted in the entity's slots, as a
// map slot id -> T under the slot property key, to the entity's "Parameter" resource. The
// slot rows (key: the entity, value: the mounted object, type: the slot) come from a slot
// table; each mounted object is gathered by a second dynamic manager and its links entry
// turned into a T by the factory. An object the second manager has no entry for is logged
// and left out of the map. The answer succeeds once every mounted object's load has ended.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/basic/Completeable.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"
#include "data/db/generic/SlotDB.h"
#include "data/resource/DynamicResourceManager.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyDynamicSource.h"
#include "data/resource/ResourceLinks.h"

namespace kel::resource {

template <class T>
class SlotMountDynamicSource : public PropertyDynamicSource {
public:
    using SlotMap = db::generic::OrderedKeyMap<T>;
    using Factory = std::function<T(const ResourceLinksPtr&)>;

    SlotMountDynamicSource(std::shared_ptr<db::generic::SlotDB> a_slots,
                           PropertyResourceManagerPtr a_parameters,
                           DynamicResourceManagerPtr a_mounted, Factory a_factory,
                           structure::Key a_slotPropertyId)
        : PropertyDynamicSource(std::move(a_slotPropertyId), std::move(a_parameters)),
          m_slots(std::move(a_slots)),
          m_mounted(std::move(a_mounted)),
          m_factory(std::move(a_factory)) {}

    // The entity's "Parameter" resource holding its slot map; answer id: the entity.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override {
        auto answer = basic::KObject::Make<WritableResourceCompletable>(a_entity);
        auto slots = std::make_shared<SlotMap>();
        std::vector<std::shared_ptr<basic::ICompleteable>> rows;
        for (const db::generic::IdPair& row : m_slots->ReadSingle(a_entity)) {
            auto done = basic::KObject::Make<basic::Completeable>();
            rows.push_back(done);
            const auto loaded = m_mounted->Load(row.Value());
            (void)basic::WhenCompleted(
                loaded, this,
                basic::SlotDelegate(basic::SlotGuard(this),
                                    [this, slots, done, object = row.Value(),
                                     slot = row.Type()](const basic::BasicSignalParameterPtr&) {
                                        if (done->Completed()) {
                                            return;
                                        }
                                        mount(object, slot, *slots);
                                        done->SignalizeComplete();
                                    }));
        }
        const auto all = basic::KObject::Make<basic::CompleteableCompressor>(rows);
        answer->WaitFor(all);
        const std::weak_ptr<WritableResourceCompletable> weak = answer;
        (void)basic::WhenCompleted(
            all, this,
            basic::SlotDelegate(basic::SlotGuard(this), [this, weak, slots, entity = a_entity](
                                                            const basic::BasicSignalParameterPtr&) {
                const auto held = weak.lock();
                if (held == nullptr || held->Resource() != nullptr) {
                    return;
                }
                insertOrCreate(Keys::Entry().Parameter, entity, *slots, *held);
            }));
        return answer;
    }

private:
    void mount(const structure::Key& a_object, const structure::Key& a_slot, SlotMap& a_slots) {
        for (const ResourceLinksPtr& links : m_mounted->Model()->Values()) {
            if (links != nullptr && links->Category() == a_object) {
                a_slots.Set(a_slot, m_factory(links));
                return;
            }
        }
        debug::Logger::Error(
            "SlotMountDynamicSource",
            Format("SlotMountDynamicSource cant find {0} for slot {1}", a_object, a_slot));
    }

    std::shared_ptr<db::generic::SlotDB> m_slots;
    DynamicResourceManagerPtr m_mounted;
    Factory m_factory;
};

}  // namespace kel::resource
