/*
 * Ties the crafting window of a bound overview to the window view found in the loaded scenes, and
 * on release undoes only the tie it made itself.
 */
#include "headquarters/crafting/engine/AbstractUnitConfigurationOverviewKBehavior.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::crafting::engine {

bool AbstractUnitConfigurationOverviewKBehavior::initComponent(
    const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_overview = std::dynamic_pointer_cast<AbstractUnitConfigurationOverview>(a_component);
    m_craftingWindow = Object().GetEngine().FindObjectOfType<CraftingWindowKBehavior>();
    if (auto* view = m_craftingWindow.Get(); view != nullptr && m_overview != nullptr) {
        if (view->Window() != nullptr) {
            // The view may still hold another screen's window, so that one is let go before the
            // new one is set.
            view->RemoveComponent();
        }
        view->SetComponent(m_overview->CraftingWindow());
    }
    return true;
}

void AbstractUnitConfigurationOverviewKBehavior::RemoveComponent() {
    // Moving the pointer to a local empties the member before the teardown calls run, yet keeps
    // the overview alive for the window comparison below.
    const AbstractUnitConfigurationOverviewPtr overview = std::move(m_overview);
    m_overview = nullptr;
    if (overview != nullptr) {
        overview->DisconnectEstablishedConnections();
    }
    FrameKBehavior::RemoveComponent();
    // If the view already shows a different window, it is left bound.
    if (auto* view = m_craftingWindow.Get();
        view != nullptr && overview != nullptr && view->Window() == overview->CraftingWindow()) {
        view->RemoveComponent();
    }
    m_craftingWindow = nullptr;
}

}  // namespace vandrel::crafting::engine
