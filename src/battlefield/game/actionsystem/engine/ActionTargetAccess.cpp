/*
 * Turns a list of scene target holders into the track table in a single pass at construction;
 * nothing here changes the table afterwards.
 */
#include "battlefield/game/actionsystem/engine/ActionTargetAccess.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem::engine {

ActionTargetAccess::ActionTargetAccess(
    const std::vector<const TimelineActionTargetHolder*>& a_holders) {
    for (const TimelineActionTargetHolder* holder : a_holders) {
        if (holder == nullptr) {
            continue;
        }
        const structure::Key track = holder->Track();
        // Searches the tracks entered so far, so of holders keyed A, B, A the third is logged and
        // skipped.
        if (FindTrack(m_tracks, track) != nullptr) {
            debug::Logger::Error(
                "ActionTargetAccess",
                Format("ActionTargetAccess: track {0} is held twice; the first is kept", track));
            continue;
        }
        m_tracks.push_back({track, holder->Target(), holder->RootOverride()});
    }
}

}  // namespace kel::game::actionsystem::engine
