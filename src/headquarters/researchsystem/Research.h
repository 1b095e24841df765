#pragma once
// Research: one node of a faction's research tree. It has a type, its links to the research it
// needs and leads to, and its resources (parameters, stats, card picture and type icon). Its
// property "TargetType" names the tab of the research screen it belongs to ("Technology" or a
// unit type of the faction; Key::Null() until the stats set it) and "RadCost" its price (0 until
// the stats set it); the factory pours the stored stats into it.
//
// Make it with KObject::Make<Research>(id, type, link, links).

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/linksystem/DoubleLink.h"
#include "data/progresssystem/DateTime.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace vandrel::researchsystem {

class Research : public kel::stats::StatSet, public kel::resource::IResourceLinkHolder {
public:
    Research(kel::structure::Key a_id, kel::structure::Key a_typeKey,
             kel::linksystem::DoubleLink<kel::structure::Key> a_link,
             kel::resource::ResourceLinksPtr a_resources);

    [[nodiscard]] const kel::structure::Key& TypeKey() const noexcept { return m_typeKey; }
    [[nodiscard]] const kel::linksystem::DoubleLink<kel::structure::Key>& Link() const noexcept {
        return m_link;
    }
    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_resources; }

    [[nodiscard]] kel::structure::Key TargetType() const { return m_targetType->Value(); }
    [[nodiscard]] std::int32_t RadCost() const { return m_radCost->Value(); }

    // The price of a timed build: the Rad cost.
    [[nodiscard]] std::int32_t RadBuildCost() const { return RadCost(); }
    // The price of finishing at once: ten times the Rad cost (held to the 32-bit maximum).
    [[nodiscard]] std::int32_t RadBuyCost() const;
    // One second per 15 Rad of the cost, whole seconds (a cost below 15 lasts no time).
    [[nodiscard]] kel::progresssystem::TimeSpan BuildDuration() const;

private:
    kel::structure::Key m_typeKey;
    kel::linksystem::DoubleLink<kel::structure::Key> m_link;
    kel::resource::ResourceLinksPtr m_resources;
    std::shared_ptr<kel::basic::SignalizingProperty<kel::structure::Key>> m_targetType;
    std::shared_ptr<kel::basic::SignalizingProperty<std::int32_t>> m_radCost;
};

using ResearchPtr = std::shared_ptr<Research>;

}  // namespace vandrel::researchsystem

KEL_TYPE_NAME(vandrel::researchsystem::Research, "KEL.Game.Vandrel.ResearchSystem.Research")
