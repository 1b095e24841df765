#pragma once
// ActionCollection: the base of ActionSequence and ActionParallel. It keeps its entries in
// push order across plays and, for the play under way, the play list: the entries still to
// start or still awaited. Play appends every entry to the play list (after an error when the
// list still holds entries of an earlier play); Stop (and Skip, the same) preempts the
// entries that the mode allows, by their mode: Optional is stopped, OptionalSkip skipped,
// OptionalRevert stopped and reset; Wait and NonWaiting entries are never preempted.
//
// An entry whose action was destroyed (an engine-side action) is passed over with a
// warning when its turn comes.

#include <cstdint>
#include <vector>

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/IActionCollection.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::actionsystem {

struct ActionEntry {
    ActionRef Action;
    ActionPlayMode PlayMode = ActionPlayMode::Wait;
    // The entry's place in the play list (each play gives its entries new ones); 0 outside it.
    std::uint64_t Ticket = 0;
};

class ActionCollection : public Action,
                         public virtual IActionCollection,
                         public virtual IActionStoppable,
                         public virtual IActionSkippable {
public:
    [[nodiscard]] std::vector<ActionRef> Actions() const override;
    void Push(ActionRef a_action, ActionPlayMode a_mode) override;
    // Empties the entries and the play list; connections made for the play under way stay.
    void Clear();
    // The same as Stop.
    void Skip() override;

    // The entries, in push order.
    [[nodiscard]] const std::vector<ActionEntry>& Entries() const noexcept { return m_actions; }
    // The entries of the play under way still to start or still awaited.
    [[nodiscard]] const std::vector<ActionEntry>& PlayList() const noexcept { return m_playList; }

protected:
    explicit ActionCollection(structure::Key a_id);

    // The base part of Play, run first by both kinds: the error of a play list still holding
    // entries, then every entry appended to the play list.
    void playBase();
    // Interrupts the entry as its mode allows; logs when the mode or the action does not.
    // A destroyed action has nothing left to interrupt. (The entry is a copy: it keeps a
    // model action alive through a stop that ends the play.)
    void preemtAction(ActionEntry a_entry);
    // Warns that the entry's action was destroyed; true when it was (the caller passes it over).
    bool passOverDestroyed(const ActionEntry& a_entry);
    // True when the play list still holds the entry of that ticket.
    [[nodiscard]] bool inPlayList(std::uint64_t a_ticket) const;
    // Takes the entry of that ticket out of the play list.
    void removeFromPlayList(std::uint64_t a_ticket);

    std::vector<ActionEntry> m_actions;
    std::vector<ActionEntry> m_playList;

private:
    std::uint64_t m_lastTicket = 0;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionCollection,
              "KEL.Lib.Game.ActionSystem.ActionCollection")
