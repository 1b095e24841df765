/*
 * Ties the mission map's scene objects to their model components. The initComponent methods let
 * the base class bind first, then cast the component to the type they need, and return false
 * before touching any child if either step fails. After that the configuration gets its locations,
 * while the marker, dialog and window views join their child views to the model's child
 * components. Their RemoveComponent methods move the model pointer out of the field, let the base
 * unbind, and use the local copy to unbind the same children. The marker's signal handlers read
 * that field and do nothing while it is empty.
 */
#include "gameflow/missionsystem/engine/MissionMapKBehaviors.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::missionsystem::engine {

using kel::basic::SlotDelegate;
using kel::mvc::KComponentPtr;
using kel::ui::engine::BindChild;
using kel::ui::engine::RefuseComponent;
using kel::ui::engine::UnbindChild;

bool MissionMapConfigurationKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    auto* configuration = dynamic_cast<MissionMapConfiguration*>(a_component.get());
    if (configuration == nullptr) {
        return RefuseComponent(*this, *a_component, "MissionMapConfiguration");
    }
    // Gathered in a local map and handed over in one piece, so the configuration never sees a
    // half-filled set.
    MissionMapConfiguration::LocationMap locations;
    for (const auto& ref : m_locations) {
        const kel::structure::KeyHolder* holder = ref.Get();
        // A reference that yields no holder is passed over, and the remaining locations are still
        // collected.
        if (holder == nullptr) {
            continue;
        }
        // The overwrite has already happened when the flag is read: with one key at (1, 2, 0) and
        // again at (5, 6, 0), the second call gives added == false and the map holds (5, 6, 0).
        // The duplicate is logged and binding goes on.
        const auto [place, added] =
            locations.insert_or_assign(holder->Key(), holder->Object().LocalPosition());
        if (!added) {
            kel::debug::Logger::Error(
                Object().Name(),
                kel::Format("MissionMapConfiguration {0} has two locations {1}; the later stays",
                            configuration->Id(), place->first));
        }
    }
    configuration->InitLocations(std::move(locations));
    return true;
}

bool MissionTargetViewKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    // Shared ownership is kept here because the signal handlers and RemoveComponent need the view
    // after binding. A failed cast leaves the field empty.
    m_view = std::dynamic_pointer_cast<MissionTargetView>(a_component);
    if (m_view == nullptr) {
        return refuse(*a_component, "MissionTargetView");
    }
    BindChild(m_propertyAccess.Get(), m_view->PropertyAccess());
    BindChild(m_outcomeLabel.Get(), m_view->OutcomeLabel());
    BindChild(m_descriptionLabel.Get(), m_view->DescriptionLabel());
    BindChild(m_startButton.Get(), m_view->StartButton());
    // Emptied first so that binding again does not list the same colorizers twice.
    m_colorizers.clear();
    for (kel::ui::engine::Colorizer* colorizer :
         Object().GetBehaviorsInChildren<kel::ui::engine::Colorizer>(true)) {
        m_colorizers.emplace_back(colorizer);
    }
    // The count is made signed before the subtraction, so an object with a single child gives -1
    // and stays where it is instead of wrapping to a huge index. A marker with three direct
    // children gets index 1.
    m_restingDrawPosition = static_cast<int>(Object().ChildCount()) - 2;
    toRestingPosition();
    const kel::basic::Keys::SignalKeys& signals = kel::basic::Keys::Signal();
    (void)m_view->Connect(this, signals.Loaded,
                          SlotDelegate(this, &MissionTargetViewKBehavior::onLoaded));
    (void)m_view->DetailView()->Connect(
        this, kel::mvc::Keys::Component().ObjectEnabled,
        SlotDelegate(this, &MissionTargetViewKBehavior::onDetailEnabled));
    (void)m_view->Connect(this, kel::ui::Keys::Renderer().Color,
                          SlotDelegate(this, &MissionTargetViewKBehavior::onColorChanged));
    // Applies a colour the view already had before the connection was made. The handler ignores
    // its parameter, so null will do.
    onColorChanged(nullptr);
    return true;
}

void MissionTargetViewKBehavior::RemoveComponent() {
    // The field is emptied before the base runs, so a signal arriving during the base's removal
    // finds no view and is ignored. The local copy keeps the model alive until the children are
    // unbound.
    const MissionTargetViewPtr view = std::move(m_view);
    m_view = nullptr;
    TargetViewKBehavior::RemoveComponent();
    if (view != nullptr) {
        UnbindChild(m_propertyAccess.Get(), view->PropertyAccess());
        UnbindChild(m_outcomeLabel.Get(), view->OutcomeLabel());
        UnbindChild(m_descriptionLabel.Get(), view->DescriptionLabel());
        UnbindChild(m_startButton.Get(), view->StartButton());
    }
}

void MissionTargetViewKBehavior::onLoaded(const kel::basic::BasicSignalParameterPtr&) {
    platform::RectTransform* rect = RectTransform();
    if (m_view == nullptr || rect == nullptr) {
        return;
    }
    const platform::Vector3 position = m_view->Position();
    rect->SetAnchoredPosition(platform::Vector2{position.x, position.y});
}

void MissionTargetViewKBehavior::onDetailEnabled(const kel::basic::BasicSignalParameterPtr&) {
    if (m_view == nullptr) {
        return;
    }
    // The state is read from the detail view itself, since the signal's parameter is not used; one
    // handler serves both switching on and off.
    if (m_view->DetailView()->ObjectEnabled()) {
        Object().SetAsLastSibling();
    } else {
        toRestingPosition();
    }
}

void MissionTargetViewKBehavior::toRestingPosition() {
    // A negative index means no resting place is known, and casting it to an unsigned type would
    // ask for an enormous one.
    if (m_restingDrawPosition >= 0) {
        Object().SetSiblingIndex(static_cast<std::size_t>(m_restingDrawPosition));
    }
}

void MissionTargetViewKBehavior::onColorChanged(const kel::basic::BasicSignalParameterPtr&) {
    if (m_view == nullptr) {
        return;
    }
    const kel::structure::Key color = m_view->Color();
    if (color == kel::structure::Key::Null()) {
        return;
    }
    for (const auto& ref : m_colorizers) {
        // The references are checked at each change, so a colorizer that can no longer be reached
        // is skipped and the others still take the colour.
        if (kel::ui::engine::Colorizer* colorizer = ref.Get()) {
            colorizer->ChangeColor(color);
        }
    }
}

bool MissionDetailDialogKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!DialogKBehavior::initComponent(a_component)) {
        return false;
    }
    m_dialog = std::dynamic_pointer_cast<MissionDetailDialog>(a_component);
    if (m_dialog == nullptr) {
        return RefuseComponent(*this, *a_component, "MissionDetailDialog");
    }
    BindChild(m_sprite.Get(), m_dialog->MissionDetailSprite());
    BindChild(m_title.Get(), m_dialog->TitleLabel());
    BindChild(m_outcomeList.Get(), m_dialog->OutcomeList());
    return true;
}

void MissionDetailDialogKBehavior::RemoveComponent() {
    // Null when nothing was bound or the cast failed; the base is still told to unbind, and the
    // child views are left alone.
    const MissionDetailDialogPtr dialog = std::move(m_dialog);
    m_dialog = nullptr;
    DialogKBehavior::RemoveComponent();
    if (dialog != nullptr) {
        UnbindChild(m_sprite.Get(), dialog->MissionDetailSprite());
        UnbindChild(m_title.Get(), dialog->TitleLabel());
        UnbindChild(m_outcomeList.Get(), dialog->OutcomeList());
    }
}

bool MissionMapWindowKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<MissionMapWindow>(a_component);
    if (m_window == nullptr) {
        return RefuseComponent(*this, *a_component, "MissionMapWindow");
    }
    BindChild(m_detailDialog.Get(), m_window->MissionDetailWindow());
    // Both factories have to be set on this view before binding, because this is where they are
    // passed to the window.
    m_window->Init(m_arrowFactory, m_markerFactory);
    BindChild(m_arrowSystem.Get(), m_window->ArrowTargetSystem());
    return true;
}

void MissionMapWindowKBehavior::RemoveComponent() {
    const MissionMapWindowPtr window = std::move(m_window);
    m_window = nullptr;
    // Connections end while the base and the child views are still bound, so the window's own
    // slots are not called by the teardown that follows.
    if (window != nullptr) {
        window->DisconnectEstablishedConnections();
    }
    FrameKBehavior::RemoveComponent();
    if (window != nullptr) {
        UnbindChild(m_detailDialog.Get(), window->MissionDetailWindow());
        UnbindChild(m_arrowSystem.Get(), window->ArrowTargetSystem());
    }
}

}  // namespace vandrel::missionsystem::engine
