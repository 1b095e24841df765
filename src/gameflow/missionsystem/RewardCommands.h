#pragma once
// The reward commands of a mission. Neither credits anything: a mission's Rad reward is shown
// only, and the headquarters' balance stays as it was.
// - RadChangeCommand: executable from its construction; holds the outcome as a StatInt (the
//   outcome id with the value, the command as its owner).
// - ResearchChangeCommand: never executable; holds the research change as a StatKey (its
//   value the research key). ToString gives "+" for a "Gain.Research" stat, else "-",
//   followed by the research's translation in the namespace "Research". Nothing makes one yet.
//
// Make them with KObject::Make<RadChangeCommand>(id, outcome id, value) and
// KObject::Make<ResearchChangeCommand>(id, stat).

#include <cstdint>
#include <memory>
#include <string>

#include "core/basic/AbstractCommand.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatKey.h"
#include "core/structure/Key.h"

namespace vandrel::missionsystem {

class RadChangeCommand : public kel::basic::AbstractCommand {
public:
    RadChangeCommand(kel::structure::Key a_id, kel::structure::Key a_outcomeId,
                     std::int32_t a_value);

    [[nodiscard]] const std::shared_ptr<kel::stats::StatInt>& RadChange() const noexcept {
        return m_radChange;
    }
    // Changes nothing; true.
    bool Execute() override { return true; }

private:
    std::shared_ptr<kel::stats::StatInt> m_radChange;
};

class ResearchChangeCommand : public kel::basic::AbstractCommand {
public:
    ResearchChangeCommand(kel::structure::Key a_id,
                          std::shared_ptr<kel::stats::StatKey> a_researchChange);

    [[nodiscard]] const std::shared_ptr<kel::stats::StatKey>& ResearchChange() const noexcept {
        return m_researchChange;
    }
    // Changes nothing; true.
    bool Execute() override { return true; }
    [[nodiscard]] std::string ToString() const override;

private:
    std::shared_ptr<kel::stats::StatKey> m_researchChange;
};

}  // namespace vandrel::missionsystem

KEL_TYPE_NAME(vandrel::missionsystem::RadChangeCommand,
              "KEL.Game.Vandrel.MissionSystem.RadChangeCommand")
KEL_TYPE_NAME(vandrel::missionsystem::ResearchChangeCommand,
              "KEL.Game.Vandrel.MissionSystem.ResearchChangeCommand")
