/*
 * Hands out the mission key groups, each one shared instance fetched through Singleton, and sorts
 * stat ids into gains and pains by comparing them with those shared keys.
 */
#include "gameflow/missionsystem/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::missionsystem {

using kel::structure::Key;

const Keys::MissionKeys& Keys::Mission() {
    return kel::structure::Singleton<MissionKeys>::Instance();
}
const Keys::MissionStates& Keys::States() {
    return kel::structure::Singleton<MissionStates>::Instance();
}
const Keys::MissionTypes& Keys::Types() {
    return kel::structure::Singleton<MissionTypes>::Instance();
}
const Keys::MissionOutcomes& Keys::Outcomes() {
    return kel::structure::Singleton<MissionOutcomes>::Instance();
}

bool Keys::MissionOutcomes::IsGainStat(const Key& a_id) {
    const MissionOutcomes& outcomes = Outcomes();
    return a_id == outcomes.GainRad || a_id == outcomes.GainRadPercent ||
           a_id == outcomes.GainResearch;
}

// An id can fail both tests: "Gain.Other" is neither gain nor pain, because whole keys are
// compared and not their prefix.
bool Keys::MissionOutcomes::IsPainStat(const Key& a_id) {
    const MissionOutcomes& outcomes = Outcomes();
    return a_id == outcomes.PainRad || a_id == outcomes.PainRadPercent ||
           a_id == outcomes.PainResearch;
}

}  // namespace vandrel::missionsystem
