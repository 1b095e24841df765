/*
 * Fills and reads a call-out's two properties, which are created together on first use. Until then
 * both pointers are null, so reads and writes go through helpers given the possibly null pointer.
 */
#include "content/ui/control/Spec.h"

#include "content/ui/control/Keys.h"
#include "ui/ui/ItemProperties.h"

namespace vandrel::ui::control {

using kel::ui::SetIfPresent;
using kel::ui::ValueOr;
using platform::Vector3;

Spec::Spec(kel::structure::Key a_id) : UIItem(std::move(a_id)) {}

void Spec::InitSpec() {
    // The label pointer stands for both properties, so a repeated call adds neither key twice.
    if (m_label != nullptr) {
        return;
    }
    const Keys::SpecControlKeys& keys = Keys::SpecControl();
    m_label = kel::ui::AddSignalizingProperty(*this, keys.Label, std::string());
    m_startPos = kel::ui::AddSignalizingProperty(*this, keys.StartPos, Vector3{});
}

void Spec::DrawSpec(const Vector3& a_startPos, const std::string& a_label) {
    InitSpec();
    // The label goes first because the view draws when the start position changes, and the text
    // must be in place by then.
    SetIfPresent(m_label, a_label);
    SetIfPresent(m_startPos, a_startPos);
}

std::string Spec::Label() const {
    return ValueOr(m_label, std::string());
}

Vector3 Spec::StartPos() const {
    return ValueOr(m_startPos, Vector3{});
}

}  // namespace vandrel::ui::control
