#pragma once
// ScrollViewWidget: a viewport (its own rectangle, which clips what its subtree draws)
// over a content rectangle that may be larger. The normalised position says which part
// shows: horizontal 0 is the content's left edge, vertical 1 its top edge. The scroll view
// places its content (anchored and pivoted at its top-left corner) so that the position
// holds, whenever the position changes and every frame after the others' LateUpdate;
// dragging moves the content with the pointer, and the mouse wheel moves it by the scroll
// sensitivity (units of the canvas) a click: up shows what lies above, right what lies to
// the right; a view that scrolls only horizontally takes the vertical wheel too, up
// towards its left edge. Positions are kept within 0 to 1; an axis that is switched off,
// or whose content fits the viewport, does not move.
// OnValueChanged gets the new position whenever it changes. A disabled scroll view
// neither clips, nor places its content, nor scrolls.

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class ScrollViewWidget final : public Behavior,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IScrollHandler {
public:
    [[nodiscard]] RectTransform* Content() const noexcept { return m_content.Get(); }
    void SetContent(RectTransform* a_content);
    // Both on when added.
    [[nodiscard]] bool Horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool a_on) noexcept { m_horizontal = a_on; }
    [[nodiscard]] bool Vertical() const noexcept { return m_vertical; }
    void SetVertical(bool a_on) noexcept { m_vertical = a_on; }

    // (0, 1) when added: the top-left corner of the content shows.
    [[nodiscard]] Vector2 NormalizedPosition() const noexcept { return m_position; }
    void SetNormalizedPosition(Vector2 a_position);
    [[nodiscard]] float HorizontalNormalizedPosition() const noexcept { return m_position.x; }
    void SetHorizontalNormalizedPosition(float a_position);
    [[nodiscard]] float VerticalNormalizedPosition() const noexcept { return m_position.y; }
    void SetVerticalNormalizedPosition(float a_position);
    [[nodiscard]] WidgetEvent<Vector2>& OnValueChanged() noexcept { return m_onValueChanged; }
    // Units a wheel click moves the content (40 when added; refused unless finite).
    [[nodiscard]] float ScrollSensitivity() const noexcept { return m_sensitivity; }
    void SetScrollSensitivity(float a_units);

    // Places the content for the current position.
    void UpdateContent();

    void OnBeginDrag(const PointerEventData& a_event) override;
    void OnDrag(const PointerEventData& a_event) override;
    void OnScroll(const PointerEventData& a_event) override;

protected:
    void LateUpdate() override { UpdateContent(); }

private:
    // How far the content reaches past the viewport on each axis, in units (0 when it fits).
    [[nodiscard]] Vector2 hiddenSize() const;
    // Moves the content by units (x right, y up), as far as the axes allow.
    void moveContent(Vector2 a_units);

    Ref<RectTransform> m_content;
    bool m_horizontal = true;
    bool m_vertical = true;
    Vector2 m_position{0.0F, 1.0F};
    float m_sensitivity = 40.0F;
    WidgetEvent<Vector2> m_onValueChanged;
};

}  // namespace platform
