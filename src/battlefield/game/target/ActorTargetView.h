#pragma once
// ActorTargetView: a unit on offer. Load shows the unit's properties in the property-access
// control and takes the world position of the unit's slot at that moment. The unit is
// watched (its side holds it). OverviewTargetView adds the colour of the unit's side.

#include <memory>

#include "battlefield/game/target/TargetView.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Color.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"

namespace kel::game::unit {
class Actor;
}

namespace kel::game::target {

class ActorTargetView : public TargetView {
public:
    explicit ActorTargetView(structure::Key a_id);

    // The view kind "ActorTargetView".
    static const structure::Key& k_Kind() { return structure::StaticKey<"ActorTargetView">(); }

    [[nodiscard]] const ui::controls::PropertyAccessViewControlPtr& PropertyAccess() const noexcept {
        return m_propertyAccess;
    }
    // The unit on offer; none before Load or once it is gone.
    [[nodiscard]] std::shared_ptr<unit::Actor> Payload() const { return m_payload.lock(); }
    // The payload.
    [[nodiscard]] ITarget* Target() const override;

    // Payload := the unit; the control shows it; Position := its slot's world position (kept
    // when the unit has no slot).
    virtual void Load(const std::shared_ptr<unit::Actor>& a_actor);

private:
    ui::controls::PropertyAccessViewControlPtr m_propertyAccess;
    std::weak_ptr<unit::Actor> m_payload;
};

// A unit of the overview: the actor view and the colour of its side ("Color", black at first).
class OverviewTargetView : public ActorTargetView {
public:
    explicit OverviewTargetView(structure::Key a_id);

    // The view kind "OverviewTargetView".
    static const structure::Key& k_Kind() { return structure::StaticKey<"OverviewTargetView">(); }

    [[nodiscard]] platform::Color FactionColor() const { return m_factionColor->Value(); }
    // The actor view's Load, then the colour the colour table gives for the colour key of the
    // unit's side's configuration (unchanged for a unit without side or configuration).
    void Load(const std::shared_ptr<unit::Actor>& a_actor) override;

private:
    basic::SignalizingPropertyPtr<platform::Color> m_factionColor;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ActorTargetView, "KEL.Lib.Game.Target.ActorTargetView")
KEL_TYPE_NAME(kel::game::target::OverviewTargetView, "KEL.Lib.Game.Target.OverviewTargetView")
