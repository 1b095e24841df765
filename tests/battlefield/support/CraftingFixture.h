#pragma once
// Small builders for the equipment tests: slot ids, parts holding int stats, equipment with
// a requirement, and a counter of an object's signal.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentStatSet.h"
#include "battlefield/game/crafting/Requirement.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"

namespace battlefieldtest {

using IntStats = std::vector<std::pair<const char*, std::int32_t>>;

// A new slot id of the key named by the text.
inline kel::game::crafting::SlotIdPtr Slot(const char* a_key) {
    return kel::game::crafting::MakeSlotId(kel::structure::Key(a_key));
}

// A part fitting the slots, holding the int stats (owned by the part).
inline std::shared_ptr<kel::game::crafting::Part> MakePart(
    const char* a_id, std::vector<kel::game::crafting::SlotIdPtr> a_slots,
    const IntStats& a_stats = {}) {
    auto part = kel::basic::KObject::Make<kel::game::crafting::Part>(kel::structure::Key(a_id),
                                                                     std::move(a_slots));
    for (const auto& [key, value] : a_stats) {
        part->AddStat(std::make_shared<kel::stats::StatInt>(kel::structure::Key(key), value));
    }
    return part;
}

// Equipment of kind T offering the slots, without configuration or resource links.
template <class T = kel::game::crafting::Equipment>
std::shared_ptr<T> MakeEquipment(const char* a_id,
                                 std::vector<kel::game::crafting::SlotIdPtr> a_slots,
                                 std::shared_ptr<kel::game::crafting::Requirement> a_requirement) {
    return kel::basic::KObject::Make<T>(kel::structure::Key(a_id), std::move(a_slots), nullptr,
                                        nullptr, std::move(a_requirement));
}

// Counts the emissions of one signal of an object.
class SignalCounter {
public:
    SignalCounter(kel::basic::IKELObject& a_object, const kel::structure::Key& a_signal)
        : m_listener(kel::basic::KObject::Make<Listener>()), m_count(std::make_shared<int>(0)) {
        a_object.Connect(
            m_listener.get(), a_signal,
            kel::basic::SlotDelegate(
                [count = m_count](const kel::basic::BasicSignalParameterPtr&) { ++*count; }));
    }
    [[nodiscard]] int Count() const { return *m_count; }

private:
    std::shared_ptr<Listener> m_listener;
    std::shared_ptr<int> m_count;
};

}  // namespace battlefieldtest
