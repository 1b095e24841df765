/*
 * Derives the prices and build time of a research from its Rad cost. Both results are computed at
 * each call, so they follow the cost once the stats replace its initial 0.
 */
#include "headquarters/researchsystem/Research.h"

#include <algorithm>
#include <limits>

#include "battlefield/game/crafting/Keys.h"
#include "headquarters/researchsystem/Keys.h"

namespace vandrel::researchsystem {

using kel::structure::Key;

Research::Research(Key a_id, Key a_typeKey, kel::linksystem::DoubleLink<Key> a_link,
                   kel::resource::ResourceLinksPtr a_resources)
    : StatSet(std::move(a_id)),
      m_typeKey(std::move(a_typeKey)),
      m_link(std::move(a_link)),
      m_resources(std::move(a_resources)),
      m_targetType(std::make_shared<kel::basic::SignalizingProperty<Key>>(
          Keys::Research().TargetType, Key::Null(), this)),
      m_radCost(std::make_shared<kel::basic::SignalizingProperty<std::int32_t>>(
          kel::game::crafting::Keys::Stat().RadCost, 0, this)) {
    AddProperty(m_targetType);
    AddProperty(m_radCost);
}

std::int32_t Research::RadBuyCost() const {
    // The product is taken in 64 bits because ten times a cost above 214,748,364 no longer fits 32
    // bits. A negative cost counts as 0; a cost of 120 gives 1200.
    const std::int64_t price = 10 * static_cast<std::int64_t>(std::max(RadCost(), 0));
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

kel::progresssystem::TimeSpan Research::BuildDuration() const {
    // Integer division drops the remainder: a cost of 100 gives 6 seconds.
    return std::chrono::duration_cast<kel::progresssystem::TimeSpan>(
        std::chrono::seconds(std::max(RadCost(), 0) / 15));
}

}  // namespace vandrel::researchsystem
