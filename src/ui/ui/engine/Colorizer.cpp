#include "ui/ui/engine/Colorizer.h"

#include "core/basic/SlotDelegate.h"
#include "ui/ui/engine/ColorDB.h"

namespace kel::ui::engine {

using basic::SlotDelegate;

void Colorizer::ChangeColor(const structure::Key& a_color) {
    structure::Key key = a_color;
    if (const structure::KeyHolder* shade = m_shadeKeyHolder.Get()) {
        key = key + shade->Key();
    }
    ColorDB& table = *ColorDB::Instance();
    const SlotDelegate slot(this, &Colorizer::tableColorChanged);
    const bool changed = !(m_color == key);
    if (m_registered && changed) {
        (void)table.Disconnect(this, m_color, slot);
        m_registered = false;
    }
    m_color = key;
    if (m_registerForChanges && !m_registered) {
        // The table fills itself before a name is looked for among its signals.
        (void)table.Fill();
        m_registered = table.Connect(this, m_color, slot);
    }
    lookUpAndApply();
}

void Colorizer::RemoveComponent() {
    KComponentKBehavior::RemoveComponent();
    m_registered = false;  // the tear-down ended the registration with the view's connections
}

void Colorizer::SetColor(const platform::Color& a_color) {
    applyColor(a_color);
}

void Colorizer::tableColorChanged(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    lookUpAndApply();
}

void Colorizer::lookUpAndApply() {
    applyColor(ColorDB::Instance()->FindColor(m_color));
}

}  // namespace kel::ui::engine
