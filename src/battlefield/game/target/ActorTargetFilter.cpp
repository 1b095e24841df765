#include "battlefield/game/target/ActorTargetFilter.h"

#include <utility>

namespace kel::game::target {

void ActorTargetFilter::Init(const std::shared_ptr<unit::Actor>& a_owner) {
    for (ActorTargetFilter* filter = this; filter != nullptr; filter = filter->m_decorated.get()) {
        filter->m_owner = a_owner;
    }
}

void ActorTargetFilter::Decorate(std::shared_ptr<ActorTargetFilter> a_filter) {
    m_decorated = std::move(a_filter);
}

}  // namespace kel::game::target
