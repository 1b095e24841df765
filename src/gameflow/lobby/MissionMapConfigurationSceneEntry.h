#pragma once
// MissionMapConfigurationSceneEntry: the entry of the scene "MissionMapConfiguration", the
// lobby of Story and Hotseat missions. Load pushes the deck choice ("DeckSelection",
// configured, additive) and loads the units' "BuildCardSprite" and "TypeIcon" through the
// crafting controller; once both have completed it takes the deck choice window of the
// "DeckSelection" entry, makes the frame (createConfigFrame) and binds it to the frame view of
// the scene data. Show and Hide forward to the frame; Unload unbinds it from its view.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/lobby/AbstractMissionMapConfigFrame.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::lobby {

class MissionMapConfigurationSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "MissionMapConfiguration".
    static const kel::structure::Key& kMissionMapConfiguration();

    [[nodiscard]] kel::structure::Key Id() const override { return kMissionMapConfiguration(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override;
    void Unload() override;

    void SetFrameView(kel::ui::engine::FrameKBehavior* a_view) { m_frameView = a_view; }
    // The frame; none before the loads completed.
    [[nodiscard]] const std::shared_ptr<AbstractMissionMapConfigFrame>& Frame() const noexcept {
        return m_frame;
    }

protected:
    // The lobby's frame over the deck choice window: here the local lobby
    // ("MissionMapConfigFrame").
    virtual std::shared_ptr<AbstractMissionMapConfigFrame> createConfigFrame(
        const decksystem::DeckSelectionWindowPtr& a_window);

private:
    void loadedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<kel::ui::engine::FrameKBehavior> m_frameView;
    std::shared_ptr<AbstractMissionMapConfigFrame> m_frame;
    std::shared_ptr<kel::basic::ICompleteable> m_loading;
};

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::MissionMapConfigurationSceneEntry,
              "KEL.Game.Vandrel.Lobby.MissionMapConfigurationSceneEntry")
