#pragma once
// ScriptedMatch: a match of a scripted person against the computer on a headless MatchScene,
// through the game's match controller as a lobby hands a Story mission over to it: the Council
// person first, the Vuzu computer second, each with a deck of its faction that the seed chooses,
// on the scene's lane map with its two start positions, 100 Rad and 30 s a turn. On each of its
// turns the person builds a unit of its deck beside its hero (when there is room and Rad),
// moves all its units and ends the turn; the controller plays the computer's turns. The
// stand-in in-game UI ends the match at the first hero out of the battle, or after the person's
// turn cap; the controller then gives every unit back to the loader's pool, so the scene serves
// the next match as it served this one. The benchmark of many matches and its test play it.

#include <cstdint>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/structure/StaticKey.h"
#include "gameflow/level/IGameUIController.h"
#include "mechanics/match/MatchScene.h"
#include "platform/engine/Engine.h"

namespace vandrel::level {

// The in-game UI of a scripted match: Finish completes it, as the real one does at the end.
class ScriptedMatchUI : public kel::basic::KObject, public IGameUIController {
public:
    ScriptedMatchUI();

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"ScriptedMatchUI">());
    }
    void Init(kel::game::map::Level* a_level,
              const kel::game::input::RoundSystemPtr& a_roundSystem) override;
    void StartGame() override {}
    [[nodiscard]] kel::basic::ISignalPublisher& Publisher() override { return *this; }
    void Finish();

private:
    kel::basic::Signal m_completed;
};

struct ScriptedMatchResult {
    bool played = false;    // the controller ran the match and ended it
    bool heroFell = false;  // else the person's turn cap ended it
    bool personLost = false;  // the person's hero fell
    int personTurns = 0;
};

// Plays one match on the scene (the engine's random numbers seeded with the seed first).
[[nodiscard]] ScriptedMatchResult PlayScriptedMatch(platform::Engine& a_engine,
                                                    kel::match::MatchScene& a_scene,
                                                    std::uint32_t a_seed);

}  // namespace vandrel::level
