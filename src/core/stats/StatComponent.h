#pragma once
// StatComponent: a stat set that aggregates other stat sets. For every stat id found in
// its member sets it holds one aggregate stat (one of its own stats) whose sub-stats are
// the members' stats of that id, and it follows each member's "CountChanged" to keep the
// aggregates in step. The kind of an aggregate is chosen by whoever first puts a stat
// under that id into the component: the owner may add its own stat first (a StatIntMax
// combines by maximum); otherwise a merge makes the empty aggregate of the member stat's
// kind (PropertyConverter::CreateNewEmpty). A plain (non-stat) property under a member
// stat's id only takes that stat's value at the merge.
//
// Membership compares by component equality (Id): a second set with a member's Id counts
// as that member. A stat component may itself be a member of another one.
//
// Members are held strongly, except a back reference: a set that already holds this
// component (as a member, or a member's member, ...) is held weakly, so components added
// to each other never keep each other alive. A member held weakly that goes away leaves
// the component, its stats un-merged.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/MetaType.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/IStat.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::stats {

class StatComponent : public StatSet {
public:
    // A component without members.
    explicit StatComponent(structure::Key a_id);

    // The class-wide type key "StatComponent".
    static const structure::Key& k_StatObject() { return structure::StaticKey<"StatComponent">(); }

    // Type key "StatComponent", no object name; made once and kept.
    [[nodiscard]] basic::MetaType Type() const override;

    // The member sets in the order of addition.
    [[nodiscard]] std::vector<StatSetPtr> Sets() const;
    // Adds the member, follows its "CountChanged" and merges its stats in order; false
    // for no set or when an equal set is a member.
    bool AddStatSet(const StatSetPtr& a_set);
    // Removes the member equal to the set, stops following it and un-merges its stats in
    // order; false when no equal set is a member, or when an un-merge failed (all stats
    // are still processed).
    bool RemoveStatSet(const StatSetPtr& a_set);

    // The connection to a member ended: a member held weakly that went away leaves the
    // component (its stats un-merged).
    bool DisconnectedFrom(basic::ISignalPublisher* a_publisher, const structure::Key& a_signal,
                          const basic::SlotDelegate& a_slot) override;

private:
    struct Member {
        StatSetPtr strong;                                   // none for a back reference
        std::weak_ptr<StatSet> weak;                         // the back reference
        const basic::ISignalPublisher* publisher = nullptr;  // the member, for identity only
        std::vector<IStatPtr> merged;  // back reference: the stats merged from it
        [[nodiscard]] StatSetPtr Get() const { return strong != nullptr ? strong : weak.lock(); }
    };

    void onStatCountChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    // The live member equal to the set, or the end.
    [[nodiscard]] std::vector<Member>::iterator findMember(const StatSet* a_set);
    // True when this component is the set or is reached from it through members held
    // strongly.
    [[nodiscard]] bool isReachedFrom(const StatSet& a_set) const;
    void merge(const IStatPtr& a_stat);
    bool unmerge(const IStatPtr& a_stat);

    std::vector<Member> m_sets;
};

using StatComponentPtr = std::shared_ptr<StatComponent>;

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::StatComponent, "KEL.Lib.Stats.StatComponent")
