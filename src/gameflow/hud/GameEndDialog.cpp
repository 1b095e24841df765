/*
 * Turns the general mission dialog into an end screen by giving its apply button a return action
 * and by choosing text, colour and stats from one question, Failed. The constructor wires the
 * button, and Load must follow to supply the mission that Failed and outcomeStats read.
 */
#include "gameflow/hud/GameEndDialog.h"

#include <utility>

#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/translation/Translator.h"
#include "gameflow/missionsystem/Keys.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::hud {

using kel::structure::Key;
using kel::translation::Translator;
using missionsystem::Keys;

GameEndDialog::GameEndDialog(Key a_id) : AbstractMissionDetailDialog(std::move(a_id)) {
    ApplyButton()->Label()->SetText(Translator::Translation(
        vandrel::translation::Keys::UI().ButtonReturn, vandrel::translation::Keys::Namespace().UI));
    (void)ApplyButton()->Connect(this, kel::ui::Keys::Signal::Input().Released,
                                 kel::basic::SlotDelegate(this, &GameEndDialog::returnSlot));
}

bool GameEndDialog::Failed() const {
    // Only the failed state counts, so a mission in some other state, even an unfinished one, is
    // presented as succeeded.
    return Mission() != nullptr && Mission()->State() == Keys::States().Failed;
}

void GameEndDialog::Load(const missionsystem::AbstractMissionPtr& a_mission) {
    if (a_mission == nullptr) {
        return;
    }
    // The base load comes first because Failed reads Mission(), which must already be the new
    // mission.
    AbstractMissionDetailDialog::Load(a_mission);
    const bool failed = Failed();
    Message()->SetText(
        Translator::Translation(failed ? Keys::States().Failed : Keys::States().Succeeded,
                                vandrel::translation::Keys::Namespace().Mission));
    const auto& colors = vandrel::ui::Keys::Colors();
    Message()->SetColorKey(failed ? colors.Orange : colors.Green);
}

std::vector<kel::stats::IStatPtr> GameEndDialog::outcomeStats() const {
    // Without a mission there is nothing to ask for stats, so the list is empty.
    if (Mission() == nullptr) {
        return {};
    }
    return Failed() ? Mission()->PainStats() : Mission()->GainStats();
}

void GameEndDialog::returnSlot(const kel::basic::BasicSignalParameterPtr&) {
    (void)kel::scene::SceneRequests::Push(kel::structure::StaticKey<"Main">(), true,
                                          kel::scene::PushMode::Single);
}

}  // namespace vandrel::hud
