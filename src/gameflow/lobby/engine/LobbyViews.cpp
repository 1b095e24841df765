/*
 * Connects the lobby's models to the views that draw them: the whole frame, one side's player list
 * and a single player row. Each view lets its base class bind first, casts the component to its
 * own model type and then binds that model's children to the child views set by the scene builder.
 * Removal runs through the same pairs to unbind them. The player row also follows its entry's
 * colour signal and passes the colour to the colorizers below it.
 */
#include "gameflow/lobby/engine/LobbyViews.h"

#include "gameflow/lobby/NetworkMissionMapConfigFrame.h"

#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/SignalFollowing.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::lobby::engine {

using kel::mvc::KComponentPtr;
using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

// The order must match the enum Part, because BindChildren and UnbindChildren receive this list
// alongside m_parts. Adding a part means extending both at the same position. The last place holds
// null for a local lobby, so the list keeps its length for both kinds of lobby.
std::vector<KComponentPtr> MissionMapConfigFrameKBehavior::parts(const MissionMapConfigFrame& a_frame) {
    const auto* network = dynamic_cast<const NetworkMissionMapConfigFrame*>(&a_frame);
    return {a_frame.ScrollArea(),  a_frame.StartGameButton(),       a_frame.MapNameLabel(),
            a_frame.MapDescriptionLabel(), a_frame.PlayerConfigListFrame(),
            a_frame.EnemyConfigListFrame(), a_frame.GainList(),      a_frame.PainList(),
            network != nullptr ? network->LoadingIndicator() : nullptr};
}

bool MissionMapConfigFrameKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<MissionMapConfigFrame>(a_component);
    // A component of another type still counts as bound by the base class; it just gets no part
    // bindings, and m_frame stays null.
    if (m_frame == nullptr) {
        return true;
    }
    kel::ui::engine::BindChildren(m_parts, parts(*m_frame));
    return true;
}

void MissionMapConfigFrameKBehavior::RemoveComponent() {
    // The local pointer keeps the frame alive through the base class's removal, since its parts
    // are still needed for the unbinding below.
    const MissionMapConfigFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        kel::ui::engine::UnbindChildren(m_parts, parts(*frame));
    }
}

bool PlayerConfigListFrameKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<PlayerConfigListFrame>(a_component);
    if (m_frame != nullptr) {
        BindChild(m_list.Get(), m_frame->PlayerConfigListControl());
    }
    return true;
}

void PlayerConfigListFrameKBehavior::RemoveComponent() {
    // Same pattern as the lobby frame: the member is cleared first, while the local copy still
    // supplies the list control to unbind.
    const PlayerConfigListFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        UnbindChild(m_list.Get(), frame->PlayerConfigListControl());
    }
}

// Listed in the order of this class's enum Part, name first and hero image last, since the list is
// matched with m_parts.
std::vector<KComponentPtr> PlayerConfigListEntryKBehavior::parts(const PlayerConfigListEntry& a_entry) {
    return {a_entry.Name(),           a_entry.Faction(),          a_entry.DeckCards(),
            a_entry.SelectDeckParent(), a_entry.PlayerAreaParent(), a_entry.HeroImage()};
}

bool PlayerConfigListEntryKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!SelectableItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_entry = std::dynamic_pointer_cast<PlayerConfigListEntry>(a_component);
    if (m_entry == nullptr) {
        return true;
    }
    kel::ui::engine::BindChildren(m_parts, parts(*m_entry));
    // The search runs once per view, and the references are kept when the row is bound to another
    // entry. A colorizer added below the row after the first binding is therefore not found.
    if (!m_collected) {
        m_collected = true;
        for (auto* colorizer :
             Object().GetBehaviorsInChildren<kel::ui::engine::Colorizer>(true)) {
            m_colorizers.emplace_back(colorizer);
        }
    }
    (void)kel::ui::FollowSignal(m_entry.get(), this, kel::structure::StaticKey<"Color">(),
                                kel::basic::SlotDelegate(
                                    this, &PlayerConfigListEntryKBehavior::colorChangedSlot),
                                true);
    // The signal reports later changes, so the colour the entry already has must be applied here.
    applyColor();
    return true;
}

void PlayerConfigListEntryKBehavior::colorChangedSlot(const kel::basic::BasicSignalParameterPtr&) {
    applyColor();
}

void PlayerConfigListEntryKBehavior::applyColor() {
    if (m_entry == nullptr) {
        return;
    }
    for (auto& colorizer : m_colorizers) {
        // The references may have become empty since they were collected; those are skipped.
        if (auto* shown = colorizer.Get()) {
            shown->ChangeColor(m_entry->Color());
        }
    }
}

void PlayerConfigListEntryKBehavior::RemoveComponent() {
    const PlayerConfigListEntryPtr entry = std::move(m_entry);
    m_entry = nullptr;
    // Stops following the colour before the base class lets go of the item. Passing false undoes
    // the connection that initComponent made with true, so signal, receiver and slot have to be
    // the same in both calls.
    if (entry != nullptr) {
        (void)kel::ui::FollowSignal(entry.get(), this, kel::structure::StaticKey<"Color">(),
                                    kel::basic::SlotDelegate(
                                        this, &PlayerConfigListEntryKBehavior::colorChangedSlot),
                                    false);
    }
    SelectableItemKBehavior::RemoveComponent();
    if (entry != nullptr) {
        kel::ui::engine::UnbindChildren(m_parts, parts(*entry));
    }
}

}  // namespace vandrel::lobby::engine
