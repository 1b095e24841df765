#pragma once
// SliderWidget: a value between a minimum and a maximum, dragged along its rectangle
// from left (minimum) to right (maximum).
//
// The value always lies within the range (between the smaller and the larger of minimum
// and maximum) and, with whole numbers, is rounded to the nearest whole number; changing
// the range or the whole-numbers flag applies these rules to the value again. Values that
// are no finite numbers are refused. OnValueChanged gets the new value whenever it
// changes, by a set or by the pointer.

#include "platform/engine/Behavior.h"
#include "platform/engine/ui/PointerEvents.h"
#include "platform/engine/ui/WidgetEvent.h"

namespace platform {

class SliderWidget final : public Behavior, public IPointerDownHandler, public IDragHandler {
public:
    // 0 when added.
    [[nodiscard]] float MinValue() const noexcept { return m_min; }
    void SetMinValue(float a_min);
    // 1 when added.
    [[nodiscard]] float MaxValue() const noexcept { return m_max; }
    void SetMaxValue(float a_max);
    // Off when added.
    [[nodiscard]] bool WholeNumbers() const noexcept { return m_wholeNumbers; }
    void SetWholeNumbers(bool a_wholeNumbers);
    // 0 when added.
    [[nodiscard]] float Value() const noexcept { return m_value; }
    void SetValue(float a_value);
    // The value's place in the range, 0 to 1 (0 for an empty range).
    [[nodiscard]] float NormalizedValue() const noexcept;
    // Sets the value at the place in the range (clamped to 0 to 1).
    void SetNormalizedValue(float a_normalized);
    [[nodiscard]] WidgetEvent<float>& OnValueChanged() noexcept { return m_onValueChanged; }

    void OnPointerDown(const PointerEventData& a_event) override;
    void OnDrag(const PointerEventData& a_event) override;

private:
    void setFromPointer(Vector2 a_position);

    float m_min = 0.0F;
    float m_max = 1.0F;
    bool m_wholeNumbers = false;
    float m_value = 0.0F;
    WidgetEvent<float> m_onValueChanged;
};

}  // namespace platform
