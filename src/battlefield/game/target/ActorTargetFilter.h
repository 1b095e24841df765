#pragma once
// ActorTargetFilter: the base of the unit filters (enemy, friend, unit type, ...), chained as
// decorators: a filter may decorate another one, and Init gives the whole chain the acting
// unit. The chain holds its filters (each its decorated one); the owner is watched weakly,
// since the unit owns the abilities that own the filters.

#include <memory>
#include <optional>

#include "battlefield/game/target/ITargetFilter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::target {

class ActorTargetFilter : public ITargetFilter {
public:
    // The class-wide type key "ActorTargetFilter".
    static const structure::Key& k_type() { return structure::StaticKey<"ActorTargetFilter">(); }

    // Sets the owner on this filter and on every filter down the chain.
    void Init(const std::shared_ptr<unit::Actor>& a_owner);
    // Makes the filter the next one of the chain (none ends the chain here).
    void Decorate(std::shared_ptr<ActorTargetFilter> a_filter);

    // The next filter of the chain, or none.
    [[nodiscard]] const std::shared_ptr<ActorTargetFilter>& Decorated() const noexcept {
        return m_decorated;
    }
    // The acting unit; none before Init or once it is gone.
    [[nodiscard]] std::shared_ptr<unit::Actor> Owner() const { return m_owner.lock(); }

protected:
    ActorTargetFilter() = default;

    // True when the chain below this filter lets the target through (or there is none): every
    // filter asks the one it decorates first.
    [[nodiscard]] bool decoratedAllows(const ITarget* a_target) const {
        return m_decorated == nullptr || m_decorated->Allow(a_target);
    }
    // How the target stands to the owner's side: none when it is no unit or the owner has no
    // side (or is gone); else whether the unit's side is an enemy of the owner's (a unit without
    // a side counts as one). The enemy and friend filters read it.
    [[nodiscard]] std::optional<bool> isEnemyOfOwner(const ITarget* a_target) const;

private:
    std::shared_ptr<ActorTargetFilter> m_decorated;
    std::weak_ptr<unit::Actor> m_owner;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ActorTargetFilter, "KEL.Lib.Game.Target.ActorTargetFilter")
