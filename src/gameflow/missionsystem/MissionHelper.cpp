/*
 * Turns outcome stats into what the player reads: a single line, a joined text for a map marker,
 * or a coloured list model for the dialogs. Both collective forms take their wording from
 * OutcomeStatText, and nothing is kept between calls.
 */
#include "gameflow/missionsystem/MissionHelper.h"

#include <memory>

#include "content/ui/Keys.h"
#include "content/ui/UIResourceController.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/stats/StatInt.h"
#include "data/translation/Translator.h"
#include "gameflow/missionsystem/Keys.h"
#include "ui/ui/controls/IconLabel.h"

namespace vandrel::missionsystem {

using kel::structure::Key;

std::string MissionHelper::OutcomeStatText(const kel::stats::IStatPtr& a_stat) {
    // The cast gives null for a null stat as well as for another stat type, so both end in the log
    // branch below.
    const auto value = std::dynamic_pointer_cast<kel::stats::StatInt>(a_stat);
    if (value == nullptr) {
        kel::debug::Logger::Error("OutcomeStatText",
                                  kel::Format("OutcomeStatText: cant generate text for {0}",
                                              a_stat != nullptr ? a_stat->Id() : Key::Null()));
        return {};
    }
    // The sign follows the id and not the value: 50 under "Gain.Rad" starts with "+ 50 ", 50 under
    // "Pain.Rad" with "- 50 ".
    const std::string sign = Keys::MissionOutcomes::IsGainStat(value->Id()) ? "+ " : "- ";
    return sign + std::to_string(value->Value()) + " " +
           kel::translation::Translator::Translation(value->Id(), Key("Mission"));
}

std::string MissionHelper::OutcomeText(const std::vector<kel::stats::IStatPtr>& a_stats) {
    std::string text;
    for (std::size_t i = 0; i < a_stats.size(); ++i) {
        text += OutcomeStatText(a_stats[i]);
        // Three stats give two line breaks; a stat whose text is empty still takes up its line.
        if (i + 1 < a_stats.size()) {
            text += "\n";
        }
    }
    return text;
}

std::shared_ptr<kel::ui::UIItemListModel> MissionHelper::OutcomeModel(
    const std::vector<kel::stats::IStatPtr>& a_stats) {
    auto model = kel::basic::KObject::Make<kel::ui::UIItemListModel>();
    for (const auto& stat : a_stats) {
        // The id is read right below, so a null stat is skipped without a log entry, whereas
        // OutcomeText passes it on and gets an empty line.
        if (stat == nullptr) {
            continue;
        }
        auto label = kel::basic::KObject::Make<kel::ui::controls::IconLabel>(stat->Id());
        label->Load(OutcomeStatText(stat), vandrel::ui::UIResourceController::Instance().Icon(
                                               Key("Mission") + stat->Id()));
        const auto& colors = vandrel::ui::Keys::Colors();
        label->SetColor(Keys::MissionOutcomes::IsGainStat(stat->Id()) ? colors.Green
                                                                      : colors.Orange);
        (void)model->Append(label);
    }
    return model;
}

}  // namespace vandrel::missionsystem
