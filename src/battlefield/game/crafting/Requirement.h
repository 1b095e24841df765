#pragma once
// Requirement: the stat set attached to an equipment that recomputes its stats from the
// equipment's (updateStats). Its id is "Requirement". Init binds it to the equipment: the
// equipment becomes its one connected object (its "ChangedSignal" runs updateStats), and a
// second slot on the equipment's "ChangedSignal" and "CountChanged" runs updateStats and
// then emits the requirement's own "ChangedSignal". So a change of the equipment
// recomputes twice and announces once; an addition or removal of its stats recomputes once
// and announces.
//
// Make requirements with KObject::Make<T>(...); the equipment calls Init when it is made.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/stats/AbstractAdaptingStatSet.h"

namespace kel::game::crafting {

class Equipment;

class Requirement : public stats::AbstractAdaptingStatSet {
public:
    // Records the equipment, follows it as said above, then runs updateStats once.
    virtual void Init(crafting::Equipment& a_equipment);
    // Runs updateStats without a change argument.
    void ManualUpdate() { updateStats(nullptr); }

    // The equipment it belongs to; none before Init or once the equipment is gone.
    [[nodiscard]] crafting::Equipment* Equipment() const noexcept { return m_equipment.Get(); }

protected:
    Requirement();

private:
    void onEquipmentChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    basic::Watched<crafting::Equipment> m_equipment;
};

using RequirementPtr = std::shared_ptr<Requirement>;

// DummyRequirement: a requirement without stats that computes nothing.
class DummyRequirement : public Requirement {
public:
    DummyRequirement() = default;

protected:
    void updateStats(const basic::BasicSignalParameterPtr&) override {}
};

}  // namespace kel::game::crafting

KEL_TYPE_NAME(kel::game::crafting::Requirement, "KEL.Lib.Game.Crafting.Requirement")
KEL_TYPE_NAME(kel::game::crafting::DummyRequirement, "KEL.Lib.Game.Crafting.DummyRequirement")
