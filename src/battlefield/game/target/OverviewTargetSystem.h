#pragma once
// OverviewTargetSystem: offers the units of the overview (all built units of all players) in
// the order given, each in its side's colour. A unit that dies while offered loses its view.

#include <memory>
#include <vector>

#include "battlefield/game/target/AbstractTargetSystem.h"
#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/ITargetSystems.h"
#include "core/basic/TypeName.h"

namespace kel::game::target {

class OverviewTargetSystem : public AbstractTargetSystem, public virtual IActorTargetSystem {
public:
    explicit OverviewTargetSystem(TemplateFactoryRef a_templateFactory);

    // The payload of the selected view when it is an overview view; none otherwise.
    [[nodiscard]] std::shared_ptr<unit::Actor> SelectedTargetActor() const override;

    // Removes the current views, then offers the units in order (none entries passed over);
    // always true.
    bool LoadOverviewTargets(const std::vector<std::shared_ptr<unit::Actor>>& a_units);

protected:
    [[nodiscard]] TargetViewPtr create(const structure::Key& a_id) override;
    // Ends the view's "Died" connection.
    void disconnectTarget(const TargetViewPtr& a_view) override;

private:
    resource::ResourceLinksPtr m_links;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::OverviewTargetSystem, "KEL.Lib.Game.Target.OverviewTargetSystem")
