/*
 * Keeps a requirement's stats in step with one equipment by recomputing them on its signals.
 */
#include "battlefield/game/crafting/Requirement.h"

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/Keys.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::crafting {

Requirement::Requirement() : AbstractAdaptingStatSet(Keys::Stat().Requirement) {}

void Requirement::Init(crafting::Equipment& a_equipment) {
    m_equipment = basic::Watched<crafting::Equipment>(&a_equipment);
    (void)ConnectToKObject(&a_equipment);
    const basic::SlotDelegate slot(this, &Requirement::onEquipmentChangedSlot);
    a_equipment.Connect(this, basic::Keys::Signal().ChangedSignal, slot);
    a_equipment.Connect(this, basic::Keys::Signal().CountChanged, slot);
    // The first run passes null, so overrides of updateStats must accept it; m_equipment is
    // already set by then.
    updateStats(nullptr);
}

void Requirement::onEquipmentChangedSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    // Recomputing first lets listeners read the new stats.
    updateStats(a_parameter);
    emitChangedSignal();
}

}  // namespace kel::game::crafting
