#pragma once
// ActorTargetSystem: offers the units an acting unit can reach on its lane (attacks, the
// unit-targeting abilities), farthest first. A unit that dies while offered loses its view.

#include <cstdint>
#include <memory>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class ActorTargetSystem : public AbstractTargetSystem, public virtual IActorTargetSystem {
public:
    explicit ActorTargetSystem(TemplateFactoryRef a_templateFactory);

    // The payload of the selected view when it is a unit view; none otherwise.
    [[nodiscard]] std::shared_ptr<unit::Actor> SelectedTargetActor() const override;

    // Removes the current views, then offers the units the filter allows on the actor's own
    // node and within the range Forward (the actor's side's forward direction), Left and
    // Right, farthest from the actor's slot first. False when none is found (and for no actor
    // or filter): the old views are gone all the same.
    bool LoadUnitTargetsOnLane(const std::shared_ptr<unit::Actor>& a_actor, std::int32_t a_range,
                               const ITargetFilter* a_filter);

protected:
    [[nodiscard]] TargetViewPtr create(const structure::Key& a_id) override;
    // Ends the view's "Died" connection.
    void disconnectTarget(const TargetViewPtr& a_view) override;

private:
    resource::ResourceLinksPtr m_links;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ActorTargetSystem, "KEL.Lib.Game.Target.ActorTargetSystem")
