/*
 * Binds one payload component to a selectable card. Load keeps the payload and passes it to two
 * child view controls, one for resource pictures and one for properties; Unload empties them
 * again. The disabled state is a separate signalizing property of the item, so loading or
 * unloading a payload does not write it.
 */
#include "content/ui/control/AccessCardControl.h"

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResourceLinkHolder.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace vandrel::ui::control {

using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::ui::controls::PropertyAccessViewControl;
using kel::ui::controls::ResourceLinksAccessViewControl;

AccessCardControl::AccessCardControl(Key a_id, kel::mvc::TableIdPtr a_modelId)
    : SelectableItem(a_id), m_modelId(std::move(a_modelId)) {
    m_disabled =
        kel::ui::AddSignalizingProperty(*this, kel::ui::Keys::Item::Button().Disabled, false);
    // The child ids are built from a_id, which is why the base received a copy of it above and not
    // the moved key.
    m_propertyControl =
        KObject::Make<PropertyAccessViewControl>(ChildId(a_id, StaticKey<"PropertyAccess">()));
    m_resourceLinksControl =
        KObject::Make<ResourceLinksAccessViewControl>(ChildId(a_id, StaticKey<"ResourceAccess">()));
}

void AccessCardControl::Load(const kel::mvc::KComponentPtr& a_payload) {
    if (a_payload == nullptr) {
        Unload();
        return;
    }
    m_payload = a_payload;
    if (const auto* holder =
            dynamic_cast<const kel::resource::IResourceLinkHolder*>(a_payload.get())) {
        m_resourceLinksControl->Load(holder->Resources());
    }
    m_propertyControl->Load(a_payload);
}

void AccessCardControl::Unload() {
    m_payload.reset();
    m_resourceLinksControl->Unload();
    m_propertyControl->Unload();
}

bool AccessCardControl::Disabled() const {
    return m_disabled->Value();
}

void AccessCardControl::SetDisabled(bool a_disabled) {
    m_disabled->SetValue(a_disabled);
}

}  // namespace vandrel::ui::control
