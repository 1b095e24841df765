/*
 * Keeps one side's player rows: each added player becomes an entry in the list's current model,
 * and unloading swaps that model for an empty one.
 */
#include "gameflow/lobby/PlayerConfigListFrame.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"

namespace vandrel::lobby {

using kel::basic::KObject;

PlayerConfigListFrame::PlayerConfigListFrame(kel::structure::Key a_id)
    : Frame(a_id),
      m_playerConfigListControl(KObject::Make<kel::ui::controls::AbstractListControl>(
          kel::structure::StaticKey<"PlayerListControl">())) {
    // Makes the first model; AddPlayer uses m_model without a check, so it has to exist before any
    // player is added.
    Unload();
}

PlayerConfigListEntryPtr PlayerConfigListFrame::AddPlayer(
    const configuration::PlayerConfigurationPtr& a_player,
    const kel::game::unit::IUnitLoaderPtr& a_unitLoader) {
    if (a_player == nullptr) {
        return nullptr;
    }
    auto entry = KObject::Make<PlayerConfigListEntry>(a_player->PlayerId());
    // Filled before it is appended, so the list receives a complete row.
    entry->Load(a_player, a_unitLoader);
    (void)m_model->Append(entry);
    return entry;
}

void PlayerConfigListFrame::Unload() {
    m_playerConfigListControl->Unload();
    m_model = KObject::Make<kel::ui::UIItemListModel>();
    m_playerConfigListControl->Load(m_model);
}

}  // namespace vandrel::lobby
