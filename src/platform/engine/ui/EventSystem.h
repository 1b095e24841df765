#pragma once
// EventSystem: turns raw pointer and keyboard input into the events of PointerEvents.h
// and delivers them to the widgets of the canvases (Engine::Events()).
//
// Raw input comes from the frame's input (InputState::Events(), in the input phase, in
// the order it was injected) or from the calls below, which are handled at once:
// - Move: the pointer is over the topmost widget it hits (see Canvas, AlphaGroup and
//   WidgetRenderer: inactive objects, disabled graphics, non-targets and graphics under a
//   group that does not block the pointer are passed over). The hovered object and its
//   ancestors form the hover path; objects that leave it get "exit" (deepest first), then
//   objects that join it get "enter" (outermost first). For each held button the pointer
//   drags once it has moved the drag threshold from where the button went down: the drag
//   receiver gets "begin drag", then "drag" on every move while dragging.
// - Press: selects the nearest selectable object up from the hit (left button only; a press
//   on nothing selectable deselects), then "down" to the nearest receiver up from the hit.
// - Release: "up" to the nearest receiver up from the object the press hit (with the
//   dragging flag); "click" when no drag happened and the nearest click receiver up from
//   the object now hit is the one of the press; "end drag" when a drag began.
// - Scroll: "scroll" (the wheel's clicks) to the nearest receiver up from the object under
//   the pointer.
// - Submit: "submit" to the nearest receiver up from the selected object.
// - Select: "deselect" to the old selected object, "select" to the new one.
// - KeyDown and Text: to the nearest text-input receiver up from the selected object; a
//   Return (virtual key 0x0D) that no text-input receiver takes is a Submit.
// An event reaches every active, enabled behaviour with its interface on the receiving
// object, in add order; an exception escaping one is logged and the next one is called.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/PointerEvents.h"

namespace platform {

class Engine;
class InputState;

class EventSystem {
public:
    // The virtual-key codes the event system reads.
    static constexpr int kReturnKey = 0x0D;

    explicit EventSystem(Engine& a_engine) noexcept : m_engine(a_engine) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The distance in pixels a held pointer moves before it drags (10 at start).
    [[nodiscard]] float DragThreshold() const noexcept { return m_dragThreshold; }
    // Negative and non-finite thresholds are refused with an engine error.
    void SetDragThreshold(float a_pixels);

    // Raw input, handled at once (see above).
    void Move(Vector2 a_position);
    void Press(PointerButton a_button);
    void Release(PointerButton a_button);
    void Scroll(Vector2 a_clicks);
    void Submit();
    void Select(SceneObject* a_object);
    void KeyDown(int a_virtualKey);
    void Text(std::string_view a_text);

    [[nodiscard]] Vector2 PointerPosition() const noexcept { return m_position; }
    // True while the left button (the primary pointer, or a touch) is held.
    [[nodiscard]] bool IsPrimaryPointerHeld() const noexcept { return m_presses[0].held; }
    // The selected object, or null.
    [[nodiscard]] SceneObject* Selected() const noexcept { return m_selected.Get(); }
    // The object under the pointer as of the last pointer input, or null.
    [[nodiscard]] SceneObject* Hovered() const noexcept;
    // The object of the topmost graphic the point hits, or null.
    [[nodiscard]] SceneObject* HitTest(Vector2 a_point) const;

private:
    friend class Engine;
    struct PressState {
        bool held = false;
        bool dragging = false;
        bool dragBegun = false;
        Vector2 position;
        Ref<SceneObject> hit;
        Ref<SceneObject> clickReceiver;
        Ref<SceneObject> dragReceiver;
    };

    // The input phase: the frame's injected input, in order.
    void ProcessFrameInput(const InputState& a_input);
    void UpdateHover(SceneObject* a_hit, const PointerEventData& a_event);
    [[nodiscard]] PointerEventData EventFor(PointerButton a_button) const;
    [[nodiscard]] PressState* PressOf(PointerButton a_button) noexcept;
    // Delivers to every active, enabled H on the object; true when there was one.
    template <class H, class F>
    bool Execute(SceneObject* a_object, F&& a_call);
    // Delivers to the nearest object up from the start that has an H; gives that object.
    template <class H, class F>
    SceneObject* ExecuteUp(SceneObject* a_start, F&& a_call);

    Engine& m_engine;
    float m_dragThreshold = 10.0F;
    Vector2 m_position;
    Vector2 m_delta;
    std::array<PressState, 3> m_presses;
    std::vector<Ref<SceneObject>> m_hoverPath;  // the hovered object first, then its ancestors
    Ref<SceneObject> m_selected;
};

// The nearest object up from the start (the start included) that has an active, enabled
// behaviour implementing H; null when none has.
template <class H>
[[nodiscard]] SceneObject* FindReceiver(SceneObject* a_start) {
    for (SceneObject* object = a_start; object != nullptr; object = object->Parent()) {
        for (std::size_t i = 0; i < object->BehaviorCount(); ++i) {
            Behavior* behaviour = object->BehaviorAt(i);
            if (behaviour->IsActiveAndEnabled() && dynamic_cast<H*>(behaviour) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

}  // namespace platform
