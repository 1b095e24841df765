#pragma once
// BaseRoomController ("BaseRoomController"): the headquarters room's controller over the
// faction's state: the top bar (id + "BaseUI") and the room's screen layer (id +
// "BaseHUDWindow"). Load(room) shows the room: one marker per terminal, the header reads the
// translation of the room id in "Base", the title and its icon follow the current setting
// (the setting id's translation in "Base" and its icon) whenever the room's "Current" changes,
// and the room's music plays.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseStateManager.h"
#include "headquarters/base/BaseUI.h"

namespace vandrel::base {

class BaseRoomController : public kel::mvc::KComponent {
public:
    BaseRoomController(kel::structure::Key a_id, BaseStateManagerPtr a_baseStateManager);

    void Load(const BaseRoomPtr& a_room);

    [[nodiscard]] const BaseUIPtr& BaseUI() const noexcept { return m_baseUI; }
    [[nodiscard]] const BaseRoomHUDPtr& BaseHUDWindow() const noexcept { return m_hud; }
    [[nodiscard]] const BaseRoomPtr& Room() const noexcept { return m_room; }

private:
    void currentSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void showCurrentSetting();

    BaseUIPtr m_baseUI;
    BaseRoomHUDPtr m_hud;
    BaseRoomPtr m_room;
};

using BaseRoomControllerPtr = std::shared_ptr<BaseRoomController>;

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::BaseRoomController, "KEL.Game.Vandrel.Base.BaseRoomController")
