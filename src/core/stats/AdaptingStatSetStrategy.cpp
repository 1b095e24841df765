/*
 * Passes each change notification of an adapting stat set on to the behaviour it owns, and does
 * nothing without one.
 */
#include "core/stats/AdaptingStatSetStrategy.h"

namespace kel::stats {

AdaptingStatSetStrategy::AdaptingStatSetStrategy(
    structure::Key a_id, std::unique_ptr<AdaptingStatSetBehavior> a_behavior)
    : AbstractAdaptingStatSet(std::move(a_id)), m_behavior(std::move(a_behavior)) {
    if (m_behavior != nullptr) {
        // Must precede Init(), which may already use the strategy.
        m_behavior->SetStrategy(this);
        m_behavior->Init();
    }
}

void AdaptingStatSetStrategy::updateStats(const basic::BasicSignalParameterPtr&) {
    if (m_behavior != nullptr) {
        m_behavior->UpdateStats();
    }
}

}  // namespace kel::stats
