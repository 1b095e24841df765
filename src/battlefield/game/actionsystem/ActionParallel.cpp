/*
 * Starts the entries in one walk and uses the play list as the set of those still owed.
 * Completions reach checkFinished, which strikes the sender off. Play, checkFinished and Stop each
 * end by testing whether the play is open and the list empty, and whichever finds it so first
 * closes the play.
 */
#include "battlefield/game/actionsystem/ActionParallel.h"

#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/ISignalPublisher.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::actionsystem {

ActionParallel::ActionParallel(structure::Key a_id) : ActionCollection(std::move(a_id)) {}

void ActionParallel::Play() {
    const std::shared_ptr<basic::KObject> keep = Self();
    playBase();
    const std::uint64_t play = ++m_playTurn;
    m_playOpen = true;
    const basic::SlotDelegate slot(this, &ActionParallel::checkFinished);
    // Completions and stops change the list during the walk, which would break iteration over the
    // list itself.
    const std::vector<ActionEntry> walk = m_playList;
    for (const ActionEntry& entry : walk) {
        if (play != m_playTurn) {
            return;  // a new play began from inside this one
        }
        if (!inPlayList(entry.Ticket)) {
            continue;
        }
        if (passOverDestroyed(entry)) {
            removeFromPlayList(entry.Ticket);
            continue;
        }
        IAction* action = entry.Action.Get();
        if (entry.PlayMode == ActionPlayMode::NonWaiting) {
            removeFromPlayList(entry.Ticket);
        } else {
            action->Connect(this, Keys::ActionStates().Completed, slot);
        }
        action->Play();
    }
    // When a Wait entry completes inside its Play and a NonWaiting one follows, the second still
    // held the list open at that moment, so the end is found here.
    if (play == m_playTurn && m_playOpen && m_playList.empty()) {
        completePlay();
    }
}

void ActionParallel::checkFinished(const basic::BasicSignalParameterPtr& a_parameter) {
    const std::shared_ptr<basic::KObject> keep = Self();
    if (basic::ISignalPublisher* sender =
            a_parameter != nullptr ? a_parameter->Sender() : nullptr) {
        sender->Disconnect(this, Keys::ActionStates().Completed,
                           basic::SlotDelegate::Member<&ActionParallel::checkFinished>(this));
        const void* identity = basic::ObjectIdentity(sender);
        std::erase_if(m_playList, [identity](const ActionEntry& a_entry) {
            return a_entry.Action.Identity() == identity;
        });
    }
    if (m_playOpen && m_playList.empty()) {
        completePlay();
    }
}

void ActionParallel::Stop() {
    const std::shared_ptr<basic::KObject> keep = Self();
    const std::vector<ActionEntry> walk = m_playList;
    for (const ActionEntry& entry : walk) {
        if (entry.PlayMode != ActionPlayMode::Wait && inPlayList(entry.Ticket)) {
            // Removed first, so a completion emitted during the interruption does not count this
            // entry as still awaited.
            removeFromPlayList(entry.Ticket);
            preemtAction(entry);
        }
    }
    if (m_playOpen && m_playList.empty()) {
        completePlay();
    }
}

void ActionParallel::completePlay() {
    // Closed before the signal goes out, so a slot that calls Play again keeps the open flag it
    // set.
    m_playOpen = false;
    complete();
}

}  // namespace kel::game::actionsystem
