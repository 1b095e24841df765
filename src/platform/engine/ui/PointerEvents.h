#pragma once
// The events the event system delivers to behaviours, and the interfaces a behaviour
// implements to receive them. An event goes to the nearest object up the hierarchy from
// the hit widget that has an active, enabled behaviour implementing its interface, and
// there to every such behaviour in add order (see EventSystem).

#include <string_view>

#include "platform/engine/Vector.h"

namespace platform {

class SceneObject;

// Pointer buttons, numbered as InputState's mouse buttons.
enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// What a pointer event carries.
struct PointerEventData {
    Vector2 position;  // screen pixels, origin bottom-left
    Vector2 delta;     // the movement of the last pointer move
    PointerButton button = PointerButton::Left;
    bool dragging = false;           // the pointer moved past the drag threshold since this press
    Vector2 pressPosition;           // where the button went down
    SceneObject* pressed = nullptr;  // the object that received the press (or null)
    Vector2 scrollDelta;             // wheel clicks of a scroll (y up, x right positive)
};

// What a submit event carries.
struct SubmitEventData {
    SceneObject* selected = nullptr;  // the selected object the submit is for
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& a_event) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& a_event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& a_event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& a_event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& a_event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& a_event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& a_event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& a_event) = 0;
};
// The mouse wheel over the object (delivered to the nearest receiver up from the widget
// under the pointer).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& a_event) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(const SubmitEventData& a_event) = 0;
};
// Selection: a press selects the nearest selectable object up from what it hits (or
// nothing), and EventSystem::Select selects outright.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Keyboard input for the selected object: typed text (UTF-8) and key presses by
// virtual-key code, in the order they were typed.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view a_text) = 0;
    virtual void OnKeyDown(int a_virtualKey) = 0;
};

}  // namespace platform
