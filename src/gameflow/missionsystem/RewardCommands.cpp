/*
 * Builds the two reward commands and the text of a research change. Each command wraps one stat,
 * and only the Rad command makes its stat itself and enables execution.
 */
#include "gameflow/missionsystem/RewardCommands.h"

#include "data/translation/Translator.h"
#include "gameflow/missionsystem/Keys.h"

namespace vandrel::missionsystem {

using kel::structure::Key;

RadChangeCommand::RadChangeCommand(Key a_id, Key a_outcomeId, std::int32_t a_value)
    : AbstractCommand(std::move(a_id)),
      m_radChange(std::make_shared<kel::stats::StatInt>(std::move(a_outcomeId), a_value, this)) {
    setCanExecute(true);
}

ResearchChangeCommand::ResearchChangeCommand(Key a_id,
                                             std::shared_ptr<kel::stats::StatKey> a_researchChange)
    : AbstractCommand(std::move(a_id)), m_researchChange(std::move(a_researchChange)) {}

std::string ResearchChangeCommand::ToString() const {
    // A command made without a stat gives an empty text.
    if (m_researchChange == nullptr) {
        return {};
    }
    // The stat's id picks the sign and its value the name: a GainResearch stat whose value
    // translates to "Optics" gives "+Optics".
    const std::string sign = m_researchChange->Id() == Keys::Outcomes().GainResearch ? "+" : "-";
    return sign +
           kel::translation::Translator::Translation(m_researchChange->Value(), Key("Research"));
}

}  // namespace vandrel::missionsystem
