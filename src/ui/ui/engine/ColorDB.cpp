/*
 * Keeps named colours as properties of one carried object and fills them lazily from the scene.
 * Lookups and sets call Fill first, which is why the fill state is mutable and a const lookup can
 * add colours.
 */
#include "ui/ui/engine/ColorDB.h"

#include "core/basic/KObject.h"
#include "core/basic/Liveness.h"
#include "core/basic/SignalizingProperty.h"
#include "platform/engine/Engine.h"
#include "ui/ui/engine/ColorHolderParent.h"

namespace kel::ui::engine {

ColorDB::ColorDB() : m_kObject(basic::KObject::Make<basic::KObjectBehavior::DefaultKObject>()) {}

void ColorDB::Awake() {
    (void)InstalledColorTable::Install(basic::Watched<const IColorTable>(this, Liveness()));
}

void ColorDB::OnDestroy() {
    // Another table may have been installed since; that one must stay.
    if (InstalledColorTable::Get().Get() == this) {
        InstalledColorTable::Uninstall();
    }
}

bool ColorDB::Fill() const {
    // Setting a colour can emit a signal whose slot asks for a colour again. m_filling stops that
    // nested call from starting a second fill; it gets false and sees the colours entered so far.
    if (m_filled || m_filling) {
        return m_filled;
    }
    // The optional is empty before the first failed search and then equals no count, so the first
    // call does search.
    if (m_searchedAtWakes == ColorHolderParent::Wakes()) {
        return false;  // no holder parent has woken since the last search found none
    }
    ++m_searches;
    const ColorHolderParent* parent = GetEngine().FindObjectOfType<ColorHolderParent>();
    if (parent == nullptr) {
        m_searchedAtWakes = ColorHolderParent::Wakes();
        return false;
    }
    m_filling = true;
    for (const auto& holder : parent->ColorHolders()) {
        const ColorHolder* held = holder.Get();
        if (held != nullptr && !m_setBeforeFill.contains(held->Key())) {
            setColor(held->Key(), held->Color());
        }
    }
    m_setBeforeFill.clear();
    m_filling = false;
    m_filled = true;
    return true;
}

void ColorDB::SetColor(const structure::Key& a_name, const platform::Color& a_color) {
    if (!Fill()) {
        // Also reached from a slot during the fill, so a holder visited later does not overwrite
        // this colour.
        m_setBeforeFill.insert(a_name);
    }
    setColor(a_name, a_color);
}

void ColorDB::setColor(const structure::Key& a_name, const platform::Color& a_color) const {
    if (m_kObject->HasProperty(a_name)) {
        if (const auto held = m_kObject->Property<platform::Color>(a_name)) {
            held->SetValue(a_color);
        }
        // A name held by a property that does not read as a colour is left unchanged.
        return;
    }
    (void)m_kObject->AddProperty(std::make_shared<basic::SignalizingProperty<platform::Color>>(
        a_name, a_color, m_kObject.get()));
}

bool ColorDB::HasColor(const structure::Key& a_name) const {
    (void)Fill();
    return m_kObject->HasProperty(a_name);
}

platform::Color ColorDB::FindColor(const structure::Key& a_name) const {
    (void)Fill();
    // Checked even if the fill failed, so colours set in code are found before any holder parent
    // has loaded.
    if (m_kObject->HasProperty(a_name)) {
        if (const auto held = m_kObject->Property<platform::Color>(a_name)) {
            return held->Value();
        }
    }
    return ColorTable::Missing(a_name);
}

}  // namespace kel::ui::engine
