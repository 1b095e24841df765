/*
 * Holds one on/off property that InitToggle creates on the first call and only updates afterwards,
 * so connections made to it survive a second binding.
 */
#include "ui/ui/Toggle.h"

#include "ui/ui/ItemProperties.h"

namespace kel::ui {

Toggle::Toggle(structure::Key a_id) : UIItem(std::move(a_id)) {}

void Toggle::InitToggle(bool a_isOn) {
    if (m_isOn != nullptr) {
        SetIsOn(a_isOn);
        return;
    }
    m_isOn = AddSignalizingProperty(*this, k_Keys().IsOn, a_isOn);
}

bool Toggle::IsOn() const {
    return ValueOr(m_isOn, false);
}

void Toggle::SetIsOn(bool a_isOn) {
    SetIfPresent(m_isOn, a_isOn);
}

}  // namespace kel::ui
