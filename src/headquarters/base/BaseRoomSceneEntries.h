#pragma once
// The scene entries of the headquarters room.
//
// BaseRoomControllerSceneEntry ("BaseRoomController", pushed by the campaign selection and the
// main menu): Load registers and loads the base icons, builds the faction's headquarters state
// (BaseResourceController), pushes the room scene named by the room id (not configured,
// additive) and then "BaseUI" (configured, additive), and gives a compressor over the four.
// Once it has completed: the controller "BaseRoomController" is made over the state and bound
// to the controller view (whose HUD view runs the HUD's Init), the room of the room id is made
// and bound to the first room view of the loaded scenes, and the top bar is bound to the first
// top bar view. Show loads the room into the controller; Hide and Unload do nothing. The room
// id is "Council.Room.Headquarter" unless the scene data gives another.
//
// BaseRoomSceneEntry: the entry of a room scene, its id the room id; Load registers the room's
// icons (the setting ids of its room view) and gives that load.
//
// BaseUISceneEntry ("BaseUI"): Load is complete at once; Show, Hide and Unload do nothing.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomController.h"
#include "headquarters/base/engine/BaseRoomKBehaviors.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::base {

class BaseRoomControllerSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    BaseRoomControllerSceneEntry();

    static const kel::structure::Key& k_BaseRoomController();

    [[nodiscard]] kel::structure::Key Id() const override { return k_BaseRoomController(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Hide() override {}
    void Show() override;

    // Scene data.
    void SetRoomId(kel::structure::Key a_roomId) { m_roomId = std::move(a_roomId); }
    void SetControllerView(engine::BaseRoomControllerKBehavior* a_view) {
        m_controllerView = a_view;
    }
    void SetResourceController(BaseResourceController* a_controller) {
        m_resourceController = a_controller;
    }

    [[nodiscard]] const kel::structure::Key& RoomId() const noexcept { return m_roomId; }
    [[nodiscard]] const BaseRoomControllerPtr& Controller() const noexcept { return m_controller; }
    [[nodiscard]] const BaseRoomPtr& Room() const noexcept { return m_room; }
    [[nodiscard]] engine::BaseRoomKBehavior* RoomView() const { return m_roomView.Get(); }

private:
    void onLoaded(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::structure::Key m_roomId;
    platform::Ref<engine::BaseRoomControllerKBehavior> m_controllerView;
    platform::Ref<BaseResourceController> m_resourceController;
    BaseRoomControllerPtr m_controller;
    BaseRoomPtr m_room;
    platform::Ref<engine::BaseRoomKBehavior> m_roomView;
};

class BaseRoomSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    BaseRoomSceneEntry() = default;

    // The key constant of the room scenes' entries.
    static const kel::structure::Key& k_BaseRoom();

    [[nodiscard]] kel::structure::Key Id() const override { return m_id; }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Unload() override {}
    void Hide() override {}
    void Show() override {}

    // Scene data: the room id and the room's view.
    void SetId(kel::structure::Key a_id) { m_id = std::move(a_id); }
    void SetRoomView(engine::BaseRoomKBehavior* a_view) { m_roomView = a_view; }

private:
    kel::structure::Key m_id;
    platform::Ref<engine::BaseRoomKBehavior> m_roomView;
};

class BaseUISceneEntry : public kel::scene::AbstractSceneEntry {
public:
    BaseUISceneEntry() = default;

    static const kel::structure::Key& k_BaseUI();

    [[nodiscard]] kel::structure::Key Id() const override { return k_BaseUI(); }
    void Unload() override {}
    void Hide() override {}
    void Show() override {}
};

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseRoomControllerSceneEntry,
              "KEL.Game.Vandrel.Base.BaseRoomControllerSceneEntry")
KEL_TYPE_NAME(vandrel::base::BaseRoomSceneEntry, "KEL.Game.Vandrel.Base.BaseRoomSceneEntry")
KEL_TYPE_NAME(vandrel::base::BaseUISceneEntry, "KEL.Game.Vandrel.Base.BaseUISceneEntry")
