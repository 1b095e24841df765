#pragma once
// The views of the headquarters room, set up by the room's scene data.
//
// BaseRoomSettingKBehavior: a plain view of one setting; the setting takes the visibility its
// scene object has when it is bound.
// BaseRoomInteractorKBehavior: a terminal's view: binding sets the terminal's position (the
// world position of the position transform, or of the view's own object when none is set)
// and its command (the select command behaviour, watched).
// BaseRoomKBehavior: binding a room hands it the music, makes one setting per setting view in
// array order (the default view's setting is default, current and shown) and binds the view
// to it, then one terminal per terminal view, likewise. BaseRoomSettingIds lists the setting
// views' ids.
// BaseRoomTargetViewKBehavior: a terminal's marker: the target view's binding, then the label
// view is bound to the marker's label.
// BaseRoomHUDKBehavior: binding a HUD runs its Init with the factory of the markers' views
// (watched) and binds the recogniser's view.
// BaseRoomControllerKBehavior: binding a controller binds the HUD view to its HUD.
// BaseUIKBehavior: the top bar's six child views (back button, header, time, title, title icon,
// Rad view), bound in this order.

#include <cstddef>
#include <vector>

#include "battlefield/audio/engine/AudioActionKBehavior.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "headquarters/base/BaseRoom.h"
#include "headquarters/base/BaseRoomController.h"
#include "headquarters/base/BaseRoomHUD.h"
#include "headquarters/base/BaseUI.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/TouchEventRecognizerKBehavior.h"

namespace vandrel::base::engine {

class BaseRoomSettingKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    BaseRoomSettingKBehavior() = default;
};

class BaseRoomInteractorKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    BaseRoomInteractorKBehavior() = default;

    void SetPositionTransform(platform::SceneObject* a_transform) {
        m_positionTransform = a_transform;
    }
    void SetSelectCommand(kel::basic::engine::AbstractCommandKBehavior* a_command) {
        m_selectCommand = a_command;
    }

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<platform::SceneObject> m_positionTransform;
    platform::Ref<kel::basic::engine::AbstractCommandKBehavior> m_selectCommand;
};

class BaseRoomKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    BaseRoomKBehavior() = default;

    void AddSettingView(BaseRoomSettingKBehavior* a_view) { m_settings.emplace_back(a_view); }
    void SetDefaultSettingView(BaseRoomSettingKBehavior* a_view) { m_defaultSetting = a_view; }
    void AddTerminalView(BaseRoomInteractorKBehavior* a_view) { m_terminals.emplace_back(a_view); }
    void SetMusic(kel::audio::engine::AudioTrackActionKBehavior* a_music) { m_music = a_music; }

    // The ids of the setting views, in array order.
    [[nodiscard]] std::vector<kel::structure::Key> BaseRoomSettingIds() const;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    std::vector<platform::Ref<BaseRoomSettingKBehavior>> m_settings;
    platform::Ref<BaseRoomSettingKBehavior> m_defaultSetting;
    std::vector<platform::Ref<BaseRoomInteractorKBehavior>> m_terminals;
    platform::Ref<kel::audio::engine::AudioTrackActionKBehavior> m_music;
};

class BaseRoomTargetViewKBehavior : public kel::game::target::engine::TargetViewKBehavior {
public:
    BaseRoomTargetViewKBehavior() = default;

    void SetLabelView(kel::ui::engine::LabelKBehavior* a_view) { m_label = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::LabelKBehavior> m_label;
};

class BaseRoomHUDKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    BaseRoomHUDKBehavior() = default;

    void SetRecognizerView(kel::ui::engine::TouchEventRecognizerKBehavior* a_view) {
        m_recognizer = a_view;
    }
    void SetTargetViewFactory(kel::game::target::TemplateFactoryRef a_factory) {
        m_factory = std::move(a_factory);
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::ui::engine::TouchEventRecognizerKBehavior> m_recognizer;
    kel::game::target::TemplateFactoryRef m_factory;
    BaseRoomHUDPtr m_hud;
};

class BaseRoomControllerKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    BaseRoomControllerKBehavior() = default;

    void SetHUDView(BaseRoomHUDKBehavior* a_view) { m_hudView = a_view; }
    [[nodiscard]] BaseRoomHUDKBehavior* HUDView() const { return m_hudView.Get(); }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<BaseRoomHUDKBehavior> m_hudView;
    BaseRoomControllerPtr m_controller;
};

class BaseUIKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    // In the order of binding.
    enum Part : std::size_t { BackButton, Header, DateTime, Title, TitleIcon, RadViewFrame };

    BaseUIKBehavior();

    void SetPartView(std::size_t a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ui::control::engine::ChildViews<BaseUI, 6> m_parts;
    BaseUIPtr m_bar;
};

}  // namespace vandrel::base::engine

KEL_TYPE_NAME(vandrel::base::engine::BaseRoomSettingKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomSettingKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseRoomInteractorKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomInteractorKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseRoomKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseRoomTargetViewKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomTargetViewKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseRoomHUDKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomHUDKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseRoomControllerKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseRoomControllerKBehavior")
KEL_TYPE_NAME(vandrel::base::engine::BaseUIKBehavior,
              "KEL.Game.Vandrel.Base.Engine.BaseUIKBehavior")
