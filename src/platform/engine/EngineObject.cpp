/*
 * Gives each engine object a place in one shared table and turns ids back into pointers.
 * Construction takes the last freed slot or appends a new one; retiring empties the slot, raises
 * its generation and frees the index, so Find rejects an older id by comparing generations.
 */
#include "platform/engine/EngineObject.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never given out
    std::vector<std::uint32_t> free;
};

ObjectTable& Table() {
    static ObjectTable* s_table = new ObjectTable();  // lives for the whole process
    return *s_table;
}

}  // namespace

EngineObject::EngineObject() {
    ObjectTable& table = Table();
    std::uint32_t index = 0;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
    }
    table.slots[index].object = this;
    m_id = ObjectId{index, table.slots[index].generation};
}

EngineObject::~EngineObject() {
    Retire();
}

void EngineObject::Retire() noexcept {
    // The destructor comes here again after an earlier retirement; a second pass would put the
    // index on the free list twice, and two objects would then share one slot.
    if (m_retired) {
        return;
    }
    m_retired = true;
    ObjectTable& table = Table();
    Slot& slot = table.slots[m_id.index];
    slot.object = nullptr;
    // Wrapping from 4294967295 goes to 1, because 0 is the generation of a default id.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    table.free.push_back(m_id.index);
}

EngineObject* EngineObject::Find(ObjectId a_id) noexcept {
    if (a_id.index == 0) {
        return nullptr;
    }
    const ObjectTable& table = Table();
    if (a_id.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[a_id.index];
    return slot.generation == a_id.generation ? slot.object : nullptr;
}

}  // namespace platform
