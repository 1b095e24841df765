/*
 * Keeps arrows at the canvas edge pointing towards target views that lie outside the screen
 * rectangle. When the system signals loading, onLoaded matches its arrow views with the arrows and
 * targets in the scene and fills m_targetArrowMap; FixedUpdate walks that list to hide, turn and
 * place the arrows, and unloading or RemoveComponent empties it. initComponent has to come first,
 * since it connects these signals and finds the rectangle, half sizes and parent object used
 * later.
 */
#include "battlefield/game/target/engine/ArrowTargetSystemKBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "platform/engine/Quaternion.h"

namespace kel::game::target::engine {

using platform::Vector2;

// Maps the direction of the offset, not its length, to a point on the border of a rectangle
// centred on the origin. Straight up is 0 degrees, and a positive angle lands on the right half.
// 45 and 135 degrees stand for the corners whatever the rectangle's proportions, and neighbouring
// branches meet there, so the arrow does not jump.
ArrowTargetSystemKBehavior::Placement ArrowTargetSystemKBehavior::PlaceArrow(Vector2 a_offset,
                                                                             float a_halfWidth,
                                                                             float a_halfHeight) {
    const float angle = platform::SignedAngle(a_offset, Vector2{0.0F, 1.0F});
    const float a = std::abs(angle);
    const float s = angle > 0.0F ? 1.0F : -1.0F;
    Placement placement;
    placement.rotation = -angle;
    // Top edge: with half sizes 400 and 300, an angle of 30 gives x = 30 / 45 * 400, about 267,
    // and y = 300. At 0 the sign has no effect, as x is 0.
    if (a < 45.0F) {
        placement.anchoredPosition = Vector2{a / 45.0F * s * a_halfWidth, a_halfHeight};
    } else if (a > 135.0F) {
        // Bottom edge, running back to the middle: 150 gives x = (15 / -45 + 1) * 400, about 267,
        // and 180 gives 0, where both signs meet.
        placement.anchoredPosition =
            Vector2{s * ((a - 135.0F) / -45.0F + 1.0F) * a_halfWidth, -a_halfHeight};
    } else if (a <= 90.0F) {
        // Upper half of a side edge: 60 gives y = 300 * (15 / -45 + 1) = 200, and 90 gives 0.
        placement.anchoredPosition =
            Vector2{s * a_halfWidth, a_halfHeight * ((a - 45.0F) / -45.0F + 1.0F)};
    } else {
        // Lower half of a side edge: 120 gives y = 300 * (30 / -45) = -200, and 135 reaches the
        // corner at -300.
        placement.anchoredPosition =
            Vector2{s * a_halfWidth, a_halfHeight * ((a - 90.0F) / -45.0F)};
    }
    return placement;
}

bool ArrowTargetSystemKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_arrowTargetSystem = std::dynamic_pointer_cast<target::ArrowTargetSystem>(a_component);
    if (m_arrowTargetSystem == nullptr) {
        debug::Logger::Error(
            TargetViewKBehavior::k_TargetViewKBehavior(),
            Format("cant set component of {0} with {1}; it is no {2}", Type().ObjectName(),
                   a_component->Type().ObjectName(), "ArrowTargetSystem"));
        return false;
    }
    // With no parent set, targets are looked for below this object.
    if (m_externalTargetViewParent.Get() == nullptr) {
        m_externalTargetViewParent = &Object();
    }
    if (const platform::RectTransform* canvas = m_canvas.Get()) {
        const platform::Rect rect = canvas->ScreenRect();
        // Measured once at binding; FixedUpdate reuses these half sizes.
        m_canvasHalfWidth = rect.width / 2.0F;
        m_canvasHalfHeight = rect.height / 2.0F;
    }
    m_fullCanvasRect = Object().GetBehavior<platform::RectTransform>();
    const basic::Keys::SignalKeys& signals = basic::Keys::Signal();
    (void)m_arrowTargetSystem->Connect(
        this, signals.Loaded,
        basic::SlotDelegate::Member<&ArrowTargetSystemKBehavior::onLoaded>(this));
    (void)m_arrowTargetSystem->Connect(
        this, signals.Unloaded,
        basic::SlotDelegate::Member<&ArrowTargetSystemKBehavior::onUnloaded>(this));
    return true;
}

void ArrowTargetSystemKBehavior::RemoveComponent() {
    m_targetArrowMap.clear();
    // Once this is cleared, a load signal that still arrives returns early in onLoaded.
    m_arrowTargetSystem = nullptr;
    KComponentKBehavior::RemoveComponent();
}

void ArrowTargetSystemKBehavior::onLoaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_arrowTargetSystem == nullptr) {
        return;
    }
    const platform::SceneObject* parent = m_externalTargetViewParent.Get();
    const std::vector<TargetViewKBehavior*> targets =
        parent != nullptr ? parent->GetBehaviorsInChildren<TargetViewKBehavior>(true)
                          : std::vector<TargetViewKBehavior*>{};
    const std::vector<ArrowTargetViewKBehavior*> arrows =
        Object().GetBehaviorsInChildren<ArrowTargetViewKBehavior>(true);
    for (const TargetViewPtr& view : m_arrowTargetSystem->TargetViews()) {
        const auto* arrowView = dynamic_cast<const target::ArrowTargetView*>(view.get());
        const auto arrow = std::find_if(arrows.begin(), arrows.end(), [view](auto* a_arrow) {
            return a_arrow->KComponent() == view;
        });
        // The view may be of another kind or have no arrow among the children; the iterator must
        // not be read in that case.
        if (arrowView == nullptr || arrow == arrows.end()) {
            continue;
        }
        const TargetViewPtr pointedAt = arrowView->Payload();
        const auto target = std::find_if(targets.begin(), targets.end(), [&](auto* a_target) {
            return pointedAt != nullptr && a_target->KComponent() == pointedAt;
        });
        // A target gets one arrow, the first in the order of the views. An arrow whose payload is
        // none, has no match in the scene or is already taken is switched off, and since it stays
        // out of the list, FixedUpdate does not switch it on again.
        const bool paired =
            target != targets.end() &&
            std::none_of(m_targetArrowMap.begin(), m_targetArrowMap.end(),
                         [&](const Pair& a_pair) { return a_pair.first.Get() == *target; });
        if (paired) {
            m_targetArrowMap.emplace_back(*target, *arrow);
        } else {
            (*arrow)->Object().SetActive(false);
        }
    }
}

void ArrowTargetSystemKBehavior::onUnloaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    m_targetArrowMap.clear();
}

void ArrowTargetSystemKBehavior::FixedUpdate() {
    const platform::RectTransform* canvas = m_canvas.Get();
    // Visibility is judged against this object's own rectangle, while directions start at the
    // canvas's position or, without a canvas, at the middle of that rectangle.
    const platform::Rect full = m_fullCanvasRect.Get() != nullptr
                                    ? m_fullCanvasRect->ScreenRect()
                                    : platform::RectTransform::ScreenRectOf(Object());
    const Vector2 centre = canvas != nullptr
                               ? canvas->ScreenPosition()
                               : Vector2{full.x + full.width / 2.0F, full.y + full.height / 2.0F};
    for (const Pair& pair : m_targetArrowMap) {
        TargetViewKBehavior* target = pair.first.Get();
        ArrowTargetViewKBehavior* arrow = pair.second.Get();
        const platform::RectTransform* targetRect =
            target != nullptr ? target->RectTransform() : nullptr;
        // Either side of a pair may have been destroyed since loading; the pair then stays in the
        // list unused until it is emptied.
        if (targetRect == nullptr || arrow == nullptr) {
            continue;
        }
        const Vector2 position = targetRect->ScreenPosition();
        // A target inside needs no arrow; the first step that finds it outside switches the arrow
        // on again.
        if (full.Contains(position)) {
            arrow->Object().SetActive(false);
            continue;
        }
        arrow->Object().SetActive(true);
        const Placement placement =
            PlaceArrow(Vector2{position.x - centre.x, position.y - centre.y}, m_canvasHalfWidth,
                       m_canvasHalfHeight);
        arrow->Object().SetLocalRotation(
            platform::Quaternion::Euler(0.0F, 0.0F, placement.rotation));
        if (platform::RectTransform* arrowRect = arrow->RectTransform()) {
            arrowRect->SetAnchoredPosition(placement.anchoredPosition);
        }
    }
}

}  // namespace kel::game::target::engine
