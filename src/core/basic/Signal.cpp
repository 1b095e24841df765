#include "core/basic/Signal.h"

#include "core/structure/StaticKey.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace kel::basic {

// The slot list, shared between the signal and its running emissions (main thread only,
// so the count of holders is a plain integer). A holder other than the signal makes a
// change copy the list first. The list is one block: its header, then the calls of its
// slots, then the rests (rests[i] is the rest of the slot of calls[i]); an emission walks
// only the calls, so what it reads of each slot lies together, and a signal with a few
// slots touches one or two cache lines to connect or disconnect.
struct Signal::SlotList {
    using Call = SlotDelegate::Call;
    using Rest = SlotDelegate::Rest;

    std::size_t holders = 1;
    std::uint32_t count = 0;
    std::uint32_t capacity = 0;
    // The argument Emit() made last. Only Emit() changes it, and only while no emission
    // holds the list, so a running emission may hand it on by reference.
    BasicSignalParameterPtr argument;

    [[nodiscard]] Call* Calls() noexcept { return reinterpret_cast<Call*>(this + 1); }
    [[nodiscard]] Rest* Rests() noexcept { return reinterpret_cast<Rest*>(Calls() + capacity); }

    // An empty list with room for the given number of slots.
    static SlotList* Make(std::uint32_t a_capacity) {
        static_assert(sizeof(SlotList) % alignof(Call) == 0 && alignof(Call) >= alignof(Rest) &&
                      sizeof(Call) % alignof(Rest) == 0);
        void* memory = ::operator new(sizeof(SlotList) +
                                      a_capacity * (sizeof(Call) + sizeof(Rest)));
        auto* list = new (memory) SlotList();
        list->capacity = a_capacity;
        return list;
    }
    // A list with room for the given number of slots (at least the source's count), holding
    // the source's slots: moved when the source is about to go, else copied.
    static SlotList* Remake(SlotList& a_source, std::uint32_t a_capacity, bool a_move) {
        SlotList* list = Make(a_capacity);
        for (std::uint32_t i = 0; i < a_source.count; ++i) {
            if (a_move) {
                new (list->Calls() + i) Call(std::move(a_source.Calls()[i]));
                new (list->Rests() + i) Rest(std::move(a_source.Rests()[i]));
            } else {
                new (list->Calls() + i) Call(a_source.Calls()[i]);
                new (list->Rests() + i) Rest(a_source.Rests()[i]);
            }
        }
        list->count = a_source.count;
        if (a_move) {
            list->argument = std::move(a_source.argument);
        }
        return list;
    }
    // Removes the slot at the position (the list is held by its signal alone).
    void Erase(std::uint32_t a_position) noexcept {
        for (std::uint32_t i = a_position; i + 1 < count; ++i) {
            Calls()[i] = std::move(Calls()[i + 1]);
            Rests()[i] = std::move(Rests()[i + 1]);
        }
        --count;
        Calls()[count].~Call();
        Rests()[count].~Rest();
    }

    static void Release(SlotList* a_list) noexcept {
        if (a_list == nullptr || --a_list->holders != 0) {
            return;
        }
        for (std::uint32_t i = 0; i < a_list->count; ++i) {
            a_list->Calls()[i].~Call();
            a_list->Rests()[i].~Rest();
        }
        a_list->~SlotList();
        ::operator delete(a_list);
    }
};

namespace {

// Holds a slot list for the duration of one emission.
template <class List>
class EmissionHold {
public:
    explicit EmissionHold(List* a_list) noexcept : m_list(a_list) { ++m_list->holders; }
    ~EmissionHold() { List::Release(m_list); }
    EmissionHold(const EmissionHold&) = delete;
    EmissionHold& operator=(const EmissionHold&) = delete;

private:
    List* m_list;
};

// Calls every slot of the list with the argument. The list is held, so a slot may destroy
// the signal; the caller keeps the argument alive.
template <class List>
void EmitOn(List* a_list, const BasicSignalParameterPtr& a_parameter) {
    const EmissionHold<List> hold(a_list);
    const SlotDelegate::Call* const calls = a_list->Calls();
    const std::uint32_t count = a_list->count;
    for (std::uint32_t i = 0; i < count; ++i) {
        calls[i](a_parameter);
    }
}

}  // namespace

Signal::Signal(ISignalPublisher* a_parent) : m_parent(a_parent != nullptr ? a_parent : this) {}

Signal::~Signal() {
    m_liveness.End();
    SlotList::Release(m_slots);
}

bool Signal::Connect(ISignalSubscriber*, const structure::Key&, const SlotDelegate& a_slot) {
    if (!a_slot) {
        return true;
    }
    if (m_slots == nullptr) {
        m_slots = SlotList::Make(1);
    } else if (m_slots->holders > 1 || m_slots->count == m_slots->capacity) {
        const bool alone = m_slots->holders == 1;
        const std::uint32_t capacity =
            m_slots->count < m_slots->capacity ? m_slots->capacity : 2 * m_slots->capacity;
        SlotList* copy = SlotList::Remake(*m_slots, capacity, alone);
        SlotList::Release(m_slots);
        m_slots = copy;
    }
    new (m_slots->Calls() + m_slots->count) SlotDelegate::Call(a_slot.GetCall());
    new (m_slots->Rests() + m_slots->count) SlotDelegate::Rest(a_slot.GetRest());
    ++m_slots->count;
    return true;
}

bool Signal::Disconnect(ISignalSubscriber*, const structure::Key&, const SlotDelegate& a_slot) {
    if (m_slots == nullptr) {
        return true;
    }
    // The last occurrence of an equal slot.
    std::uint32_t index = m_slots->count;
    while (index > 0 && !a_slot.Equals(m_slots->Calls()[index - 1], m_slots->Rests()[index - 1])) {
        --index;
    }
    if (index == 0) {
        return true;
    }
    if (m_slots->holders > 1) {
        SlotList* copy = SlotList::Remake(*m_slots, m_slots->capacity, false);
        SlotList::Release(m_slots);
        m_slots = copy;
    }
    m_slots->Erase(index - 1);
    return true;
}

MetaType Signal::Type() const {
    return MetaType(structure::StaticKey<"Signal">());
}

void Signal::DisconnectEstablishedConnections() {
    SlotList::Release(m_slots);
    m_slots = nullptr;
}

void Signal::Emit() {
    SlotList* const list = m_slots;
    if (list == nullptr || list->count == 0) {
        return;
    }
    // From here on `this` is not touched: a slot may destroy the signal.
    if (list->holders > 1) {
        // An emission of this list is running and hands the kept argument on.
        EmitOn(list, std::make_shared<const BasicSignalParameter>(m_parent));
        return;
    }
    if (list->argument == nullptr || list->argument.use_count() != 1) {
        // The first emission, or a slot kept the last argument: that one stays the slot's.
        list->argument = std::make_shared<const BasicSignalParameter>(m_parent);
    }
    EmitOn(list, list->argument);
}

void Signal::Emit(BasicSignalParameterPtr a_parameter) {
    SlotList* const list = m_slots;
    if (list == nullptr || list->count == 0) {
        return;
    }
    // From here on `this` is not touched: a slot may destroy the signal.
    EmitOn(list, a_parameter);
}

std::weak_ptr<const void> Signal::Liveness() const {
    return m_liveness.Handle();
}

std::size_t Signal::SlotCount() const noexcept {
    return m_slots != nullptr ? m_slots->count : 0;
}

}  // namespace kel::basic
