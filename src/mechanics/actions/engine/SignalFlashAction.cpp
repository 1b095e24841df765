/*
 * Keeps each placed copy until a signal arrives instead of for a set time. SetSignal must name the
 * publisher before Play; instantiated then records the copy in m_shown under a fresh id and
 * follows that signal, and also Died when the target is a unit. Whichever comes first calls
 * release, which drops the subscriptions and returns the copy. The action itself completes at
 * placement, not at release.
 */
#include "mechanics/actions/engine/SignalFlashAction.h"

#include <algorithm>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {
namespace {

// What tells whether the publisher still lives: a model object's own reference, a
// behaviour's liveness; none for any other publisher.
std::weak_ptr<const void> LifeOf(basic::ISignalPublisher* a_publisher) {
    if (auto* object = dynamic_cast<basic::KObject*>(a_publisher)) {
        return std::shared_ptr<const void>(object->Self());
    }
    if (auto* behavior = dynamic_cast<basic::KObjectBehavior*>(a_publisher)) {
        return behavior->Liveness();
    }
    // An empty weak_ptr counts as expired, so a publisher of another type is treated as absent.
    return {};
}

}  // namespace

bool SignalFlashAction::SetSignal(basic::ISignalPublisher* a_publisher,
                                  const structure::Key& a_signal) {
    // Affects copies placed later; those already shown keep the publisher and key they were
    // recorded with.
    m_curentPublisher = a_publisher;
    m_publisherLife = LifeOf(a_publisher);
    m_currentSignalKey = a_signal;
    return true;
}

void SignalFlashAction::instantiated(structure::engine::SceneObjectPoolEntry& a_entry) {
    const bool hasPublisher = m_curentPublisher != nullptr && !m_publisherLife.expired() &&
                              m_currentSignalKey != structure::Key::Null();
    if (!hasPublisher) {
        debug::Logger::Error(k_tag(),
                             Format("SignalFlashAction {0} has no publisher to wait for", Id()));
        complete();
        return;
    }
    Shown shown;
    shown.id = m_nextId++;
    shown.entry = &a_entry;
    shown.release = {m_curentPublisher, m_publisherLife, m_currentSignalKey, {}};
    if (auto* unit = dynamic_cast<unit::Actor*>(m_transformTargetReceiver.Target())) {
        shown.died = {unit, LifeOf(unit), unit::Keys::States().Died, {}};
    }
    const std::uint64_t id = shown.id;
    m_shown.push_back(std::move(shown));
    // The slots are filled in the stored record, because release disconnects with the slots it
    // finds there.
    Shown& placed = m_shown.back();
    (void)follow(placed.release, id);
    if (placed.died.publisher != nullptr) {
        (void)follow(placed.died, id);
    }
    complete();
}

bool SignalFlashAction::follow(Follow& a_follow, std::uint64_t a_id) {
    // Captures the id rather than the record, so release can look it up and notice when it is
    // already gone.
    a_follow.slot = basic::SlotDelegate(
        basic::SlotGuard(this),
        [this, a_id](const basic::BasicSignalParameterPtr& /*a_parameter*/) { release(a_id); });
    return a_follow.publisher->Connect(this, a_follow.signal, a_follow.slot);
}

void SignalFlashAction::release(std::uint64_t a_id) {
    const auto found = std::find_if(m_shown.begin(), m_shown.end(),
                                    [a_id](const Shown& a_shown) { return a_shown.id == a_id; });
    if (found == m_shown.end()) {
        return;
    }
    // Taken out of the list before disconnecting, so a second release for this id finds nothing,
    // while the local record keeps the slots for the Disconnect calls.
    const Shown shown = std::move(*found);
    m_shown.erase(found);
    for (const Follow* follow : {&shown.release, &shown.died}) {
        // The raw publisher pointer is used only while its life reference has not expired.
        if (follow->publisher != nullptr && !follow->life.expired()) {
            (void)follow->publisher->Disconnect(this, follow->signal, follow->slot);
        }
    }
    if (structure::engine::SceneObjectPoolEntry* entry = shown.entry.Get()) {
        entry->ReturnToPool();
    }
}

}  // namespace kel::game::actionsystem::engine
