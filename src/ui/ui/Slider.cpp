/*
 * Keeps a slider's value, its bounds and its position within them in signalizing properties.
 * InitSlider makes the properties, and connects the slider to its own signals for the three inputs
 * of the position. From then on a setter changes a property, its signal reaches recomputeSlot, and
 * recompute writes the new position.
 */
#include "ui/ui/Slider.h"

#include "core/basic/SlotDelegate.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using basic::SlotDelegate;
using structure::Key;

Slider::Slider(Key a_id) : UIItem(std::move(a_id)) {}

void Slider::InitSlider(float a_value, float a_minValue, float a_maxValue, bool a_wholeNumbers) {
    // On a later call each changed bound or value recomputes the position at once, so listeners
    // may see intermediate positions before SetValue settles it.
    if (m_value != nullptr) {
        SetWholeNumbers(a_wholeNumbers);
        SetMinValue(a_minValue);
        SetMaxValue(a_maxValue);
        SetValue(a_value);
        return;
    }
    const Keys::Item::SliderKeys& keys = Keys::Item::Slider();
    m_value = AddSignalizingProperty(*this, keys.Value, a_value);
    m_minValue = AddSignalizingProperty(*this, keys.MinValue, a_minValue);
    m_maxValue = AddSignalizingProperty(*this, keys.MaxValue, a_maxValue);
    m_wholeNumbers = AddSignalizingProperty(*this, keys.WholeNumbers, a_wholeNumbers);
    m_normalizedValue = AddSignalizingProperty(*this, keys.NormalizedValue, 0.0F);
    // The slot is not connected yet, so the first position is computed by hand; m_normalizedValue
    // must exist by now, or the setter would drop the result.
    recompute();
    const SlotDelegate slot(this, &Slider::recomputeSlot);
    // WholeNumbers is left out because it plays no part in the formula.
    for (const Key* key : {&keys.Value, &keys.MinValue, &keys.MaxValue}) {
        Connect(this, *key, slot);
    }
}

float Slider::Value() const {
    return ValueOr(m_value, 0.0F);
}

void Slider::SetValue(float a_value) {
    SetIfPresent(m_value, a_value);
}

float Slider::MinValue() const {
    return ValueOr(m_minValue, 0.0F);
}

void Slider::SetMinValue(float a_minValue) {
    SetIfPresent(m_minValue, a_minValue);
}

float Slider::MaxValue() const {
    return ValueOr(m_maxValue, 1.0F);
}

void Slider::SetMaxValue(float a_maxValue) {
    SetIfPresent(m_maxValue, a_maxValue);
}

bool Slider::WholeNumbers() const {
    return ValueOr(m_wholeNumbers, false);
}

void Slider::SetWholeNumbers(bool a_wholeNumbers) {
    SetIfPresent(m_wholeNumbers, a_wholeNumbers);
}

float Slider::NormalizedValue() const {
    return ValueOr(m_normalizedValue, 0.0F);
}

void Slider::SetNormalizedValue(float a_normalizedValue) {
    SetIfPresent(m_normalizedValue, a_normalizedValue);
}

void Slider::recomputeSlot(const basic::BasicSignalParameterPtr&) {
    recompute();
}

void Slider::recompute() {
    // With bounds 10 and 20, a value of 15 gives 5 / 10 = 0.5; nothing clamps, so 25 gives 1.5.
    const float range = MaxValue() - MinValue();
    // An empty range has no position in it: 0, not the division's infinity or NaN.
    SetNormalizedValue(range != 0.0F ? (Value() - MinValue()) / range : 0.0F);
}

}  // namespace kel::ui
