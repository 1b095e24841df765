/*
 * Keeps a number within a range and lets the left button set it from the pointer's place along the
 * rectangle. The pointer becomes a fraction of the width, the fraction a value, and SetValue alone
 * clamps, rounds, stores and notifies. The setters for the range and for whole numbers store their
 * setting first, then pass the current value through SetValue again.
 */
#include "platform/engine/ui/SliderWidget.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {
namespace {

bool Refused(float a_value, const char* a_what) {
    if (std::isfinite(a_value)) {
        return false;
    }
    LogError(std::string("A slider's ") + a_what + " must be a finite number");
    return true;
}

}  // namespace

void SliderWidget::SetMinValue(float a_min) {
    if (Refused(a_min, "minimum")) {
        return;
    }
    m_min = a_min;
    SetValue(m_value);
}

void SliderWidget::SetMaxValue(float a_max) {
    if (Refused(a_max, "maximum")) {
        return;
    }
    m_max = a_max;
    SetValue(m_value);
}

void SliderWidget::SetWholeNumbers(bool a_wholeNumbers) {
    m_wholeNumbers = a_wholeNumbers;
    SetValue(m_value);
}

void SliderWidget::SetValue(float a_value) {
    if (Refused(a_value, "value")) {
        return;
    }
    // The minimum may be larger than the maximum, and std::clamp needs its bounds in order.
    float value = std::clamp(a_value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers) {
        value = std::round(value);
    }
    // Compared after rounding, so a drag within the same whole number stays silent.
    if (value == m_value) {
        return;
    }
    m_value = value;
    m_onValueChanged.Invoke(m_value);
}

float SliderWidget::NormalizedValue() const noexcept {
    // An empty range would divide by zero. A reversed range works because both signs flip: value 7
    // from 10 to 0 gives -3 / -10 = 0.3.
    return m_max == m_min ? 0.0F : std::clamp((m_value - m_min) / (m_max - m_min), 0.0F, 1.0F);
}

void SliderWidget::SetNormalizedValue(float a_normalized) {
    if (Refused(a_normalized, "normalised value")) {
        return;
    }
    SetValue(m_min + (m_max - m_min) * std::clamp(a_normalized, 0.0F, 1.0F));
}

void SliderWidget::OnPointerDown(const PointerEventData& a_event) {
    if (a_event.button == PointerButton::Left) {
        setFromPointer(a_event.position);
    }
}

void SliderWidget::OnDrag(const PointerEventData& a_event) {
    if (a_event.button == PointerButton::Left) {
        setFromPointer(a_event.position);
    }
}

void SliderWidget::setFromPointer(Vector2 a_position) {
    const Rect rect = RectTransform::ScreenRectOf(Object());
    // A rectangle without width has no fraction to compute. At x 100 and width 200, a pointer at
    // 150 gives 0.25; one beyond either edge ends at that end of the range.
    if (rect.width > 0.0F) {
        SetNormalizedValue((a_position.x - rect.x) / rect.width);
    }
}

}  // namespace platform
