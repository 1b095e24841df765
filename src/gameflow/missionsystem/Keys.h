#pragma once
// MissionSystem.Keys: the mission's property keys, its states, its kinds and its outcome stats.
// Namespace-less keys.

#include "core/structure/Key.h"

namespace vandrel::missionsystem {

struct Keys {
    struct MissionKeys {
        kel::structure::Key MissionType{"MissionType"};
        kel::structure::Key MissionPlayer{"MissionPlayer"};
        kel::structure::Key State{"State"};
        kel::structure::Key Location{"Location"};
        kel::structure::Key LevelScene{"LevelScene"};
        kel::structure::Key Priority{"Priority"};
    };
    struct MissionStates {
        kel::structure::Key Failed{"Failed"};
        kel::structure::Key Succeeded{"Succeeded"};
        kel::structure::Key Available{"Available"};
    };
    struct MissionTypes {
        kel::structure::Key Story{"Story"};
        kel::structure::Key Multiplayer{"Multiplayer"};
        kel::structure::Key Hotseat{"Hotseat"};
        kel::structure::Key Wave{"Wave"};
    };
    struct MissionOutcomes {
        kel::structure::Key GainRad{"Gain.Rad"};
        kel::structure::Key GainRadPercent{"Gain.RadPercent"};
        kel::structure::Key GainResearch{"Gain.Research"};
        kel::structure::Key PainRad{"Pain.Rad"};
        kel::structure::Key PainRadPercent{"Pain.RadPercent"};
        kel::structure::Key PainResearch{"Pain.Research"};

        // True for the three "Gain." keys (key equality).
        [[nodiscard]] static bool IsGainStat(const kel::structure::Key& a_id);
        // True for the three "Pain." keys (key equality).
        [[nodiscard]] static bool IsPainStat(const kel::structure::Key& a_id);
    };

    static const MissionKeys& Mission();
    static const MissionStates& States();
    static const MissionTypes& Types();
    static const MissionOutcomes& Outcomes();
};

}  // namespace vandrel::missionsystem
