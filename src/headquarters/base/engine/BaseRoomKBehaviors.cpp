/*
 * Binds the components of the headquarters room to their scene views and passes the binding down
 * to child views. Each initComponent runs its base class first, then casts the component to the
 * type it needs; if either fails it gives false before doing any step of its own. The controller
 * view leads to the HUD view and that to the touch recogniser, while the room view makes its
 * settings and terminals as it binds them. The HUD, controller and top bar views keep their
 * component, because RemoveComponent needs it to reach the same children again.
 */
#include "headquarters/base/engine/BaseRoomKBehaviors.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::base::engine {

using kel::mvc::KComponentPtr;

namespace {
// Logs that the view cannot show the component and gives false.
bool Refuse(const kel::mvc::engine::KComponentKBehavior& a_view, const KComponentPtr& a_component,
            const char* a_kind) {
    // A null component is logged with an empty key instead of being dereferenced.
    kel::debug::Logger::Error(
        "KComponentKBehavior",
        kel::Format("{0} cannot show {1}: it is no {2}", a_view.Object().Name(),
                    a_component != nullptr ? a_component->Id() : kel::structure::Key(), a_kind));
    return false;
}
}  // namespace

bool BaseRoomInteractorKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    auto* terminal = dynamic_cast<BaseRoomInteractor*>(a_component.get());
    if (terminal == nullptr) {
        return Refuse(*this, a_component, "BaseRoomInteractor");
    }
    const platform::SceneObject* place =
        m_positionTransform.Get() != nullptr ? m_positionTransform.Get() : &Object();
    // The position is read at binding, so the scene object must stand in its place before then.
    terminal->Init(place->Position(),
                   kel::basic::SharedOrWatched<kel::basic::ICommand>(m_selectCommand.Get()));
    return true;
}

std::vector<kel::structure::Key> BaseRoomKBehavior::BaseRoomSettingIds() const {
    std::vector<kel::structure::Key> ids;
    for (const auto& view : m_settings) {
        // Unset views are skipped, so the list can be shorter than the array and its indexes need
        // not match.
        if (view.Get() != nullptr) {
            ids.push_back(view->Id());
        }
    }
    return ids;
}

bool BaseRoomKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    auto* room = dynamic_cast<BaseRoom*>(a_component.get());
    if (room == nullptr) {
        return Refuse(*this, a_component, "BaseRoom");
    }
    room->SetAudioTrackAction(
        kel::basic::SharedOrWatched<kel::game::actionsystem::IAction>(m_music.Get()));
    for (const auto& view : m_settings) {
        BaseRoomSettingKBehavior* setting = view.Get();
        if (setting == nullptr) {
            continue;
        }
        // Compared by identity. With no default view set, or one that is missing from m_settings,
        // no setting becomes the default.
        const bool isDefault = setting == m_defaultSetting.Get();
        const BaseRoomSettingPtr model = room->CreateSetting(setting->Id(), isDefault);
        // Binding must come before Show, since it overwrites the setting's visibility. The other
        // settings keep what their objects had: an inactive object gives a hidden setting.
        kel::ui::engine::BindChild(setting, model);
        if (isDefault) {
            model->Show();  // the view handed over its object's flag
        }
    }
    for (const auto& view : m_terminals) {
        if (BaseRoomInteractorKBehavior* terminal = view.Get()) {
            kel::ui::engine::BindChild(terminal, room->CreateRoomObject(terminal->Id()));
        }
    }
    return true;
}

bool BaseRoomTargetViewKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    const auto* marker = dynamic_cast<const BaseRoomTargetView*>(a_component.get());
    if (marker == nullptr) {
        return refuse(*a_component, "BaseRoomTargetView");
    }
    bindPart(m_label.Get(), marker->Label());
    return true;
}

void BaseRoomTargetViewKBehavior::RemoveComponent() {
    // The label goes first, while the base class still has its component: the reverse of the order
    // in initComponent.
    unbindPart(m_label.Get());
    TargetViewKBehavior::RemoveComponent();
}

bool BaseRoomHUDKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_hud = std::dynamic_pointer_cast<BaseRoomHUD>(a_component);
    if (m_hud == nullptr) {
        return Refuse(*this, a_component, "BaseRoomHUD");
    }
    // The factory must be set before binding: a later SetTargetViewFactory only changes the member
    // and does not run Init again.
    m_hud->Init(m_factory);
    kel::ui::engine::BindChild(m_recognizer.Get(), m_hud->TouchEventRecognizer());
    return true;
}

void BaseRoomHUDKBehavior::RemoveComponent() {
    // Moved to a local so that the member is already empty while the base class runs, yet the HUD
    // stays alive until its recogniser is unbound.
    const BaseRoomHUDPtr hud = std::move(m_hud);
    m_hud = nullptr;
    FrameKBehavior::RemoveComponent();
    if (hud != nullptr) {
        kel::ui::engine::UnbindChild(m_recognizer.Get(), hud->TouchEventRecognizer());
    }
}

bool BaseRoomControllerKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_controller = std::dynamic_pointer_cast<BaseRoomController>(a_component);
    if (m_controller == nullptr) {
        return Refuse(*this, a_component, "BaseRoomController");
    }
    kel::ui::engine::BindChild(m_hudView.Get(), m_controller->BaseHUDWindow());
    return true;
}

void BaseRoomControllerKBehavior::RemoveComponent() {
    const BaseRoomControllerPtr controller = std::move(m_controller);
    m_controller = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (controller != nullptr) {
        kel::ui::engine::UnbindChild(m_hudView.Get(), controller->BaseHUDWindow());
    }
}

// The place in this list is the index SetPartView takes, so it must match the enum Part:
// BackButton is 0, RadViewFrame is 5. A new part needs a getter here, an enum value and a larger
// count in the type of m_parts.
BaseUIKBehavior::BaseUIKBehavior()
    : m_parts({
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.BackButton(); },
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.Header(); },
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.DateTime(); },
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.Title(); },
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.TitleIcon(); },
          [](const BaseUI& a_bar) -> KComponentPtr { return a_bar.RadViewFrame(); },
      }) {}

bool BaseUIKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_bar = std::dynamic_pointer_cast<BaseUI>(a_component);
    if (m_bar == nullptr) {
        return Refuse(*this, a_component, "BaseUI");
    }
    m_parts.Bind(*m_bar);
    return true;
}

void BaseUIKBehavior::RemoveComponent() {
    const BaseUIPtr bar = std::move(m_bar);
    m_bar = nullptr;
    KComponentKBehavior::RemoveComponent();
    // The bar is null when binding failed at the cast, and then no part was bound.
    if (bar != nullptr) {
        m_parts.Unbind(*bar);
    }
}

}  // namespace vandrel::base::engine
