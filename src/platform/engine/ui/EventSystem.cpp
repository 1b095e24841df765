/*
 * Turns pointer and key input into handler calls on scene objects. An entry point finds its target
 * by a hit test at the stored pointer position or from the selected object, then climbs the
 * parents to the nearest object with a fitting handler. One record per button ties a press to the
 * moves and the release that follow. Press, Release and Scroll use the position of the last Move,
 * so a Move has to come first. Objects that must outlast a handler call are held as Ref and read
 * again with Get, because handlers may destroy them.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputState.h"
#include "platform/engine/ui/CanvasWalk.h"

namespace platform {
namespace {

float DistanceSquared(Vector2 a_left, Vector2 a_right) {
    const Vector2 d = a_left - a_right;
    return d.x * d.x + d.y * d.y;
}

// Runs from the object up to its root, so the front is the deepest object. UpdateHover and Hovered
// rely on that order. Null gives an empty path.
std::vector<Ref<SceneObject>> PathOf(SceneObject* a_object) {
    std::vector<Ref<SceneObject>> path;
    for (SceneObject* object = a_object; object != nullptr; object = object->Parent()) {
        path.emplace_back(object);
    }
    return path;
}

bool Holds(const std::vector<Ref<SceneObject>>& a_path, const Ref<SceneObject>& a_object) {
    return std::find(a_path.begin(), a_path.end(), a_object) != a_path.end();
}

}  // namespace

// The result tells whether receivers were found at the start, even if a handler then disabled the
// later ones before their turn.
template <class H, class F>
bool EventSystem::Execute(SceneObject* a_object, F&& a_call) {
    if (a_object == nullptr) {
        return false;
    }
    // Gathered first: a handler may add, remove or destroy behaviours.
    std::vector<Ref<Behavior>> receivers;
    for (std::size_t i = 0; i < a_object->BehaviorCount(); ++i) {
        Behavior* behaviour = a_object->BehaviorAt(i);
        if (behaviour->IsActiveAndEnabled() && dynamic_cast<H*>(behaviour) != nullptr) {
            receivers.emplace_back(behaviour);
        }
    }
    for (const Ref<Behavior>& receiver : receivers) {
        Behavior* behaviour = receiver.Get();
        // An earlier receiver in this loop may have destroyed or disabled this one since it was
        // gathered.
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        auto* handler = dynamic_cast<H*>(behaviour);
        m_engine.Invoke(behaviour, [&] { a_call(*handler); });
    }
    return !receivers.empty();
}

// The event stops at this one object and its ancestors do not get it. KeyDown uses the result
// purely as a null test for whether anyone took the key.
template <class H, class F>
SceneObject* EventSystem::ExecuteUp(SceneObject* a_start, F&& a_call) {
    SceneObject* receiver = FindReceiver<H>(a_start);
    Execute<H>(receiver, std::forward<F>(a_call));
    return receiver;
}

void EventSystem::SetDragThreshold(float a_pixels) {
    // The negated comparison also refuses NaN, for which >= is false; the finite check then
    // refuses infinity. A refused value leaves the old threshold in place.
    if (!(a_pixels >= 0.0F) || !std::isfinite(a_pixels)) {
        LogError("The drag threshold must be a finite number of pixels, 0 or more");
        return;
    }
    m_dragThreshold = a_pixels;
}

SceneObject* EventSystem::Hovered() const noexcept {
    return m_hoverPath.empty() ? nullptr : m_hoverPath.front().Get();
}

SceneObject* EventSystem::HitTest(Vector2 a_point) const {
    const std::vector<Canvas*> canvases = RootCanvases(m_engine);
    std::vector<WidgetVisit> visits;
    // Canvases come in draw order, so going backwards tries the topmost first, and those below a
    // hit are not walked.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        visits.clear();
        WalkCanvas(**canvas, [&visits](const WidgetVisit& a_visit) {
            if (a_visit.graphic != nullptr) {
                visits.push_back(a_visit);
            }
        });
        // The walk reports in draw order too, hence the visits are collected and read from the
        // back: a child drawn over its parent is tested before it.
        for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
            if (visit->IsHitBy(a_point)) {
                return const_cast<SceneObject*>(visit->object);
            }
        }
    }
    return nullptr;
}

EventSystem::PressState* EventSystem::PressOf(PointerButton a_button) noexcept {
    const auto index = static_cast<std::size_t>(a_button);
    return index < m_presses.size() ? &m_presses[index] : nullptr;
}

// A snapshot of the button's record. Take it after the record is filled, as Press does, and before
// it is cleared, as Release does.
PointerEventData EventSystem::EventFor(PointerButton a_button) const {
    PointerEventData event;
    event.position = m_position;
    event.delta = m_delta;
    event.button = a_button;
    const auto index = static_cast<std::size_t>(a_button);
    if (index < m_presses.size()) {
        const PressState& press = m_presses[index];
        event.dragging = press.held && press.dragging;
        event.pressPosition = press.position;
        event.pressed = press.hit.Get();
    }
    return event;
}

void EventSystem::UpdateHover(SceneObject* a_hit, const PointerEventData& a_event) {
    std::vector<Ref<SceneObject>> path = PathOf(a_hit);
    // The new path is stored before any handler runs, so a handler that calls Hovered sees the new
    // object. The loops use the local copies, which a nested Move cannot change.
    const std::vector<Ref<SceneObject>> old = std::exchange(m_hoverPath, path);
    // Ancestors shared by both paths hear nothing: going from one child of a panel to its sibling
    // exits the first and enters the second, but not the panel.
    for (const Ref<SceneObject>& object : old) {
        if (!Holds(path, object)) {
            Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& a_h) { a_h.OnPointerExit(a_event); });
        }
    }
    for (auto object = path.rbegin(); object != path.rend(); ++object) {
        if (!Holds(old, *object)) {
            Execute<IPointerEnterHandler>(
                object->Get(), [&](IPointerEnterHandler& a_h) { a_h.OnPointerEnter(a_event); });
        }
    }
}

void EventSystem::Move(Vector2 a_position) {
    // The delta needs the old position, so it is computed before the position is overwritten.
    m_delta = a_position - m_position;
    m_position = a_position;
    // Hover events carry the left button's record, whichever button is held.
    UpdateHover(HitTest(a_position), EventFor(PointerButton::Left));
    for (std::size_t index = 0; index < m_presses.size(); ++index) {
        PressState& press = m_presses[index];
        if (!press.held) {
            continue;
        }
        const auto button = static_cast<PointerButton>(index);
        // Squares are compared to save a root, and the distance counts from the press, not from
        // the last move. With a threshold of 10, a move by (6, 8) gives 36 + 64 = 100 >= 100 and
        // starts the drag. Coming back nearer does not end it.
        if (!press.dragging &&
            DistanceSquared(a_position, press.position) >= m_dragThreshold * m_dragThreshold) {
            press.dragging = true;
            // A press without a drag receiver still counts as dragging, which rules out a click on
            // release, but it gets no drag events.
            press.dragBegun = press.dragReceiver.Get() != nullptr;
            const PointerEventData event = EventFor(button);
            Execute<IBeginDragHandler>(press.dragReceiver.Get(),
                                       [&](IBeginDragHandler& a_h) { a_h.OnBeginDrag(event); });
        }
        // The move that starts a drag also delivers its first "drag", while a move to the same
        // position delivers none. The flag is read again here because a begin handler that
        // releases the button resets the record.
        if (press.dragBegun && (m_delta.x != 0.0F || m_delta.y != 0.0F)) {
            const PointerEventData event = EventFor(button);
            Execute<IDragHandler>(press.dragReceiver.Get(),
                                  [&](IDragHandler& a_h) { a_h.OnDrag(event); });
        }
    }
    m_engine.FlushIfIdle();
}

void EventSystem::Press(PointerButton a_button) {
    PressState* press = PressOf(a_button);
    // A second press of a held button is ignored, so the first press keeps its position and
    // receivers.
    if (press == nullptr || press->held) {
        return;
    }
    SceneObject* hit = HitTest(m_position);
    *press = {};
    press->held = true;
    press->position = m_position;
    press->hit = hit;
    // Both receivers are fixed at the press. The drag receiver is looked up by IDragHandler, so an
    // object that handles just the begin or end of a drag is not found.
    press->clickReceiver = FindReceiver<IPointerClickHandler>(hit);
    press->dragReceiver = FindReceiver<IDragHandler>(hit);
    // Selection comes before "down", so a widget's OnSelect has already run when its OnPointerDown
    // is called.
    if (a_button == PointerButton::Left) {
        Select(FindReceiver<ISelectHandler>(hit));
    }
    const PointerEventData event = EventFor(a_button);
    ExecuteUp<IPointerDownHandler>(hit,
                                   [&](IPointerDownHandler& a_h) { a_h.OnPointerDown(event); });
    m_engine.FlushIfIdle();
}

void EventSystem::Release(PointerButton a_button) {
    PressState* found = PressOf(a_button);
    if (found == nullptr || !found->held) {
        return;
    }
    const PointerEventData event = EventFor(a_button);
    // The event above still needs the record. It is then emptied before any handler runs, so
    // handlers see the button as up and may press it again.
    const PressState press = std::exchange(*found, {});
    ExecuteUp<IPointerUpHandler>(press.hit.Get(),
                                 [&](IPointerUpHandler& a_h) { a_h.OnPointerUp(event); });
    if (!press.dragging) {
        SceneObject* clickReceiver = press.clickReceiver.Get();
        // Both hits are compared by their click receiver, so pressing on a button's label and
        // releasing on its icon still clicks the button.
        if (clickReceiver != nullptr &&
            FindReceiver<IPointerClickHandler>(HitTest(m_position)) == clickReceiver) {
            Execute<IPointerClickHandler>(
                clickReceiver, [&](IPointerClickHandler& a_h) { a_h.OnPointerClick(event); });
        }
    }
    if (press.dragBegun) {
        Execute<IEndDragHandler>(press.dragReceiver.Get(),
                                 [&](IEndDragHandler& a_h) { a_h.OnEndDrag(event); });
    }
    m_engine.FlushIfIdle();
}

void EventSystem::Scroll(Vector2 a_clicks) {
    PointerEventData event = EventFor(PointerButton::Left);
    event.scrollDelta = a_clicks;
    ExecuteUp<IScrollHandler>(HitTest(m_position),
                              [&](IScrollHandler& a_h) { a_h.OnScroll(event); });
    m_engine.FlushIfIdle();
}

void EventSystem::Submit() {
    SceneObject* selected = m_selected.Get();
    const SubmitEventData event{selected};
    ExecuteUp<ISubmitHandler>(selected, [&](ISubmitHandler& a_h) { a_h.OnSubmit(event); });
    m_engine.FlushIfIdle();
}

void EventSystem::Select(SceneObject* a_object) {
    const Ref<SceneObject> next(a_object);
    if (next == m_selected) {
        return;
    }
    // The member changes first, so the handler of the old object already sees the new one through
    // Selected.
    const Ref<SceneObject> old = std::exchange(m_selected, next);
    Execute<IDeselectHandler>(old.Get(), [](IDeselectHandler& a_h) { a_h.OnDeselect(); });
    Execute<ISelectHandler>(m_selected.Get(), [](ISelectHandler& a_h) { a_h.OnSelect(); });
    m_engine.FlushIfIdle();
}

void EventSystem::KeyDown(int a_virtualKey) {
    const SceneObject* receiver = ExecuteUp<ITextInputHandler>(
        m_selected.Get(), [&](ITextInputHandler& a_h) { a_h.OnKeyDown(a_virtualKey); });
    // A text receiver counts as taking Return whatever it does with it; Submit runs just when
    // there is none.
    if (receiver == nullptr && a_virtualKey == kReturnKey) {
        Submit();
    }
    m_engine.FlushIfIdle();
}

void EventSystem::Text(std::string_view a_text) {
    ExecuteUp<ITextInputHandler>(m_selected.Get(),
                                 [&](ITextInputHandler& a_h) { a_h.OnTextInput(a_text); });
    m_engine.FlushIfIdle();
}

void EventSystem::ProcessFrameInput(const InputState& a_input) {
    for (const InputEvent& event : a_input.Events()) {
        switch (event.kind) {
            case InputEvent::Kind::PointerMove:
                Move(event.position);
                break;
            case InputEvent::Kind::ButtonDown:
                // The code is checked as an int before the cast. With three press records, 0 to 2
                // pass and other codes are dropped.
                if (event.code >= 0 && event.code < static_cast<int>(m_presses.size())) {
                    Press(static_cast<PointerButton>(event.code));
                }
                break;
            case InputEvent::Kind::ButtonUp:
                if (event.code >= 0 && event.code < static_cast<int>(m_presses.size())) {
                    Release(static_cast<PointerButton>(event.code));
                }
                break;
            case InputEvent::Kind::KeyDown:
                KeyDown(event.code);
                break;
            case InputEvent::Kind::Text:
                Text(event.text);
                break;
            case InputEvent::Kind::Scroll:
                // A scroll event carries its wheel clicks in the position field.
                Scroll(event.position);
                break;
        }
    }
}

}  // namespace platform
