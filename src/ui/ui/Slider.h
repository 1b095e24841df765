#pragma once
// Slider: a number in a range. The properties exist only after InitSlider (the view calls
// it with the engine slider's settings when it binds); before, the getters give 0, 0, 1,
// 0 and false and the setters do nothing. NormalizedValue follows Value, MinValue and
// MaxValue: (Value - MinValue) / (MaxValue - MinValue), 0 when the range is empty.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class Slider : public UIItem {
public:
    explicit Slider(structure::Key a_id);

    // Creates "Value", "MinValue", "MaxValue", "WholeNumbers" and "NormalizedValue" (in
    // this order) from the arguments, computes NormalizedValue and follows the changes of
    // the first three. A later call sets the four values instead (the properties stay).
    void InitSlider(float a_value, float a_minValue, float a_maxValue, bool a_wholeNumbers);

    [[nodiscard]] float Value() const;
    void SetValue(float a_value);
    [[nodiscard]] float MinValue() const;
    void SetMinValue(float a_minValue);
    [[nodiscard]] float MaxValue() const;
    void SetMaxValue(float a_maxValue);
    [[nodiscard]] bool WholeNumbers() const;
    void SetWholeNumbers(bool a_wholeNumbers);
    [[nodiscard]] float NormalizedValue() const;
    // Sets NormalizedValue alone; the next change of Value, MinValue or MaxValue
    // overwrites it.
    void SetNormalizedValue(float a_normalizedValue);

private:
    void recomputeSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void recompute();

    basic::SignalizingPropertyPtr<float> m_value;
    basic::SignalizingPropertyPtr<float> m_minValue;
    basic::SignalizingPropertyPtr<float> m_maxValue;
    basic::SignalizingPropertyPtr<bool> m_wholeNumbers;
    basic::SignalizingPropertyPtr<float> m_normalizedValue;
};

using SliderPtr = std::shared_ptr<Slider>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Slider, "KEL.Lib.UI.Slider")
