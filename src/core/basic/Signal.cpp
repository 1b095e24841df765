#include "core/basic/Signal.h"

#include "core/structure/StaticKey.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace kel::basic {

// The slot list, shared between the signal and its running emissions (main thread only,
// so the count of holders is a plain integer). A holder other than the signal makes a
// change copy the list first. The slots are kept in two arrays of their parts: an emission
// walks only `calls`, so what it reads of each slot lies together.
struct Signal::SlotList {
    std::size_t holders = 1;
    std::vector<SlotDelegate::Call> calls;
    std::vector<SlotDelegate::Rest> rests;  // rests[i] is the rest of the slot of calls[i]
    // The argument Emit() made last. Only Emit() changes it, and only while no emission
    // holds the list, so a running emission may hand it on by reference.
    BasicSignalParameterPtr argument;

    static void Release(SlotList* a_list) noexcept {
        if (a_list != nullptr && --a_list->holders == 0) {
            delete a_list;
        }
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
    for (const SlotDelegate::Call& call : a_list->calls) {
        call(a_parameter);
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
        m_slots = new SlotList();
    } else if (m_slots->holders > 1) {
        auto* copy = new SlotList();
        copy->calls.reserve(m_slots->calls.size() + 1);
        copy->calls = m_slots->calls;
        copy->rests.reserve(m_slots->rests.size() + 1);
        copy->rests = m_slots->rests;
        SlotList::Release(m_slots);
        m_slots = copy;
    }
    m_slots->calls.push_back(a_slot.GetCall());
    m_slots->rests.push_back(a_slot.GetRest());
    return true;
}

bool Signal::Disconnect(ISignalSubscriber*, const structure::Key&, const SlotDelegate& a_slot) {
    if (m_slots == nullptr) {
        return true;
    }
    // The last occurrence of an equal slot.
    std::size_t index = m_slots->calls.size();
    while (index > 0 && !a_slot.Equals(m_slots->calls[index - 1], m_slots->rests[index - 1])) {
        --index;
    }
    if (index == 0) {
        return true;
    }
    const auto position = static_cast<std::ptrdiff_t>(index) - 1;
    if (m_slots->holders > 1) {
        auto* copy = new SlotList();
        copy->calls = m_slots->calls;
        copy->rests = m_slots->rests;
        SlotList::Release(m_slots);
        m_slots = copy;
    }
    m_slots->calls.erase(m_slots->calls.begin() + position);
    m_slots->rests.erase(m_slots->rests.begin() + position);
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
    if (list == nullptr || list->calls.empty()) {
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
    if (list == nullptr || list->calls.empty()) {
        return;
    }
    // From here on `this` is not touched: a slot may destroy the signal.
    EmitOn(list, a_parameter);
}

std::weak_ptr<const void> Signal::Liveness() const {
    return m_liveness.Handle();
}

std::size_t Signal::SlotCount() const noexcept {
    return m_slots != nullptr ? m_slots->calls.size() : 0;
}

}  // namespace kel::basic
