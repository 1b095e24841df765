/*
 * Binds the older match set-up's frame to its views, for the local and the network variant alike.
 * After the base class has accepted the component, the frame's parts are paired with the views the
 * scene builder set, and removal unpairs them.
 */
#include "gameflow/lobby/engine/MapConfigViews.h"

#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::lobby::engine {

using kel::mvc::KComponentPtr;

// Follows the order of the enum Part from SelectMapButton to ScrollArea; a changed order here
// would bind parts to the wrong views.
std::vector<KComponentPtr> MapConfigFrameKBehavior::parts(const MapConfigFrame& a_frame) {
    return {a_frame.SelectMapButton(),       a_frame.MapLabel(),
            a_frame.FindPlayersButton(),     a_frame.InviteFriendButton(),
            a_frame.AddAIButton(),           a_frame.AddHumanButton(),
            a_frame.StartGameButton(),       a_frame.ConfigButtonsParent(),
            a_frame.StartGameParent(),       a_frame.LoadingIndicator(),
            a_frame.PlayerConfigListFrame(), a_frame.ScrollArea()};
}

bool MapConfigFrameKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<MapConfigFrame>(a_component);
    if (m_frame == nullptr) {
        return true;
    }
    kel::ui::engine::BindChildren(m_parts, parts(*m_frame));
    return true;
}

void MapConfigFrameKBehavior::RemoveComponent() {
    // Held locally so that the parts can still be read after the base class has released the
    // component.
    const MapConfigFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        kel::ui::engine::UnbindChildren(m_parts, parts(*frame));
    }
}

}  // namespace vandrel::lobby::engine
