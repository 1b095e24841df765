#pragma once
// MissionHelper: the outcome texts of a mission, as the briefing and the end-of-match dialog
// show them.
// - OutcomeStatText: "+ " for a gain stat, else "- ", the value in decimal, a blank and the
//   stat id's translation in the namespace "Mission". A stat that is no StatInt gives the
//   empty text and logs "OutcomeStatText: cant generate text for {0}" (tag "OutcomeStatText").
// - OutcomeText: the stats' texts in order, each but the last followed by "\n".
// - OutcomeModel: one IconLabel per stat (id the stat id) with its text, the icon
//   "Mission" + stat id of the UI resources, "Color.Green" for a gain and "Color.Orange"
//   otherwise.

#include <string>
#include <vector>

#include "core/stats/IStat.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::missionsystem {

struct MissionHelper {
    [[nodiscard]] static std::string OutcomeStatText(const kel::stats::IStatPtr& a_stat);
    [[nodiscard]] static std::string OutcomeText(const std::vector<kel::stats::IStatPtr>& a_stats);
    [[nodiscard]] static std::shared_ptr<kel::ui::UIItemListModel> OutcomeModel(
        const std::vector<kel::stats::IStatPtr>& a_stats);
};

}  // namespace vandrel::missionsystem
