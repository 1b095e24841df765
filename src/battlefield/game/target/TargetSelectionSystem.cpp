/*
 * Switches between the target systems so that one at most is active, and gathers their selections
 * in a single property. The loaders make their system active, some after loading and some before,
 * and Hide leads back to no active system. Selections travel the other way: a system signals a
 * change, the slot connected by follow reads its selected view, and onTargetChanged writes it to
 * the property.
 */
#include "battlefield/game/target/TargetSelectionSystem.h"

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace kel::game::target {

using structure::Key;

TargetSelectionSystem::TargetSelectionSystem(const TemplateFactoryRef& a_templateFactory) {
    const Key& selected = basic::Keys::Signal().Selected;
    m_selected =
        std::make_shared<basic::SignalizingProperty<TargetViewPtr>>(selected, nullptr, this);
    AddProperty(m_selected);
    m_arrowTargetSystem = KObject::Make<target::ArrowTargetSystem>(a_templateFactory);
    m_overviewTargetSystem = KObject::Make<target::OverviewTargetSystem>(a_templateFactory);
    m_actorTargetSystem = KObject::Make<target::ActorTargetSystem>(a_templateFactory);
    m_nodeTargetSystem = KObject::Make<target::NodeTargetSystem>(a_templateFactory);
    m_nodeMovementTargetSystem = KObject::Make<target::NodeMovementTargetSystem>(a_templateFactory);
    m_laneTargetSystem = KObject::Make<target::LaneTargetSystem>(a_templateFactory);
    // The arrow system is not followed: it is loaded from the unit system, whose selection is
    // already mirrored.
    follow(m_overviewTargetSystem);
    follow(m_actorTargetSystem);
    follow(m_nodeTargetSystem);
    follow(m_nodeMovementTargetSystem);
    follow(m_laneTargetSystem);
}

basic::MetaType TargetSelectionSystem::Type() const {
    return basic::MetaType(k_TargetSelectionSystem());
}

void TargetSelectionSystem::follow(const AbstractTargetSystemPtr& a_system) {
    // The slot is held by the system's own connection, so a shared pointer captured in it would
    // make the system keep itself alive.
    const std::weak_ptr<AbstractTargetSystem> watched = a_system;
    a_system->Connect(this, basic::Keys::Signal().Selected,
                      basic::SlotDelegate(basic::SlotGuard(this),
                                          [this, watched](const basic::BasicSignalParameterPtr&) {
                                              if (const auto system = watched.lock()) {
                                                  onTargetChanged(system->SelectedTargetView());
                                              }
                                          }));
}

ITarget* TargetSelectionSystem::Selected() const {
    // Asks the active system and not the mirrored property, which can hold a view of a system that
    // is not active.
    const TargetViewPtr view =
        m_activeTargetSystem != nullptr ? m_activeTargetSystem->SelectedTargetView() : nullptr;
    return view != nullptr ? view->Target() : nullptr;
}

bool TargetSelectionSystem::LoadOverviewTargets(
    const std::vector<std::shared_ptr<unit::Actor>>& a_units) {
    if (m_activeTargetSystem == m_overviewTargetSystem) {
        // Without this, the Hide after the load would remove the views just made. Once it has run,
        // no system is active and that later call does nothing.
        Hide();
    }
    (void)m_overviewTargetSystem->LoadOverviewTargets(a_units);
    Hide();
    m_activeTargetSystem = m_overviewTargetSystem;
    return true;
}

bool TargetSelectionSystem::LoadUnitTargetsOnLane(const std::shared_ptr<unit::Actor>& a_actor,
                                                  std::int32_t a_range,
                                                  const ITargetFilter* a_filter) {
    if (m_activeTargetSystem == m_actorTargetSystem) {
        Hide();
    }
    if (!m_actorTargetSystem->LoadUnitTargetsOnLane(a_actor, a_range, a_filter)) {
        // The offer of another system stays active here; a previous unit offer was already hidden
        // above.
        return false;
    }
    // The arrows are built from the loaded unit offer. The Hide that follows leaves them alone,
    // because it touches arrows only while the unit system is active, which it no longer is at
    // this point.
    m_arrowTargetSystem->Load(m_actorTargetSystem.get());
    Hide();
    m_activeTargetSystem = m_actorTargetSystem;
    return true;
}

void TargetSelectionSystem::LoadNodeTargets(const std::shared_ptr<unit::Actor>& a_actor,
                                            std::int32_t a_range, const ITargetFilter* a_filter) {
    // The system becomes active even if the load then offers nothing, as it does without an actor
    // or filter.
    setActiveTargetSystem(m_nodeTargetSystem);
    m_nodeTargetSystem->LoadNodeTargets(a_actor, a_range, a_filter);
}

void TargetSelectionSystem::LoadEmptyForwardNodeBranch(const std::shared_ptr<unit::Actor>& a_actor,
                                                       std::int32_t a_range) {
    setActiveTargetSystem(m_nodeMovementTargetSystem);
    m_nodeMovementTargetSystem->LoadEmptyForwardNodeBranch(a_actor, a_range);
}

void TargetSelectionSystem::LoadEmptySideNodes(const std::shared_ptr<unit::Actor>& a_actor,
                                               std::int32_t a_range) {
    // Both move offers share this system, so loading one replaces the other.
    setActiveTargetSystem(m_nodeMovementTargetSystem);
    m_nodeMovementTargetSystem->LoadEmptySideNodes(a_actor, a_range);
}

void TargetSelectionSystem::LoadLaneTargets(map::NodeSlot* a_sourceSlot) {
    setActiveTargetSystem(m_laneTargetSystem);
    m_laneTargetSystem->LoadLaneTargets(a_sourceSlot);
}

void TargetSelectionSystem::Hide() {
    if (m_activeTargetSystem == nullptr) {
        return;
    }
    if (m_activeTargetSystem == m_actorTargetSystem) {
        m_arrowTargetSystem->Hide();
    }
    m_activeTargetSystem->Hide();
    // Cleared before the property changes, so listeners to "Selected" already find no active
    // system.
    m_activeTargetSystem = nullptr;
    m_selected->SetValue(nullptr);
}

void TargetSelectionSystem::onTargetChanged(const TargetViewPtr& a_view) {
    // Views are taken from whichever system signalled, so a change during a load that precedes
    // activation is mirrored too.
    m_selected->SetValue(a_view);
}

void TargetSelectionSystem::setActiveTargetSystem(const AbstractTargetSystemPtr& a_system) {
    // Must come before the assignment: Hide works on the active system, so the other order would
    // hide the new one and leave the old views on screen.
    Hide();
    m_activeTargetSystem = a_system;
}

}  // namespace kel::game::target
