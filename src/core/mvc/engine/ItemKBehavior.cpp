/*
 * Carries placement between a scene object and an Item. Binding copies the object's local
 * placement into the item and then connects three slots, after which changes flow from the item to
 * the object. The slots ignore the signal's parameter and read the current value from the item.
 */
#include "core/mvc/engine/ItemKBehavior.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::mvc::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;
using structure::Key;

void ItemKBehavior::CreateItem() {
    if (m_item == nullptr && KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<mvc::Item>(Id()));
    }
}

void ItemKBehavior::RemoveComponent() {
    m_item = nullptr;
    KComponentKBehavior::RemoveComponent();
}

bool ItemKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    // The base steps have already connected the component at this point, so a refusal relies on
    // SetComponent, which answers false with RemoveComponent.
    m_item = std::dynamic_pointer_cast<mvc::Item>(a_component);
    if (m_item == nullptr) {
        debug::Logger::Error(k_ItemKBehavior(),
                             Format("cant set component of {0} with {1}; it is no Item",
                                    Type().ObjectName(), a_component->Type().ObjectName()));
        return false;
    }
    // RemoveComponent leaves this reference alone, so a later binding uses the same object unless
    // it has been destroyed.
    if (m_transform.Get() == nullptr) {
        m_transform = &Object();
    }
    const platform::SceneObject& transform = *m_transform;
    // This must come before the slots are connected, or the item's signals would come straight
    // back. The item gets a local position, but onPositionChanged writes a world position: an
    // object at local 1 under an unrotated, unscaled parent at 10 would jump from world 11 to
    // world 1.
    m_item->InitTransforms(transform.LocalPosition(), transform.LocalRotation(),
                           transform.LocalScale());
    const Keys::TransformKeys& keys = Keys::Transform();
    (void)m_item->Connect(this, keys.Position,
                          SlotDelegate::Member<&ItemKBehavior::onPositionChanged>(this));
    (void)m_item->Connect(this, keys.Rotation,
                          SlotDelegate::Member<&ItemKBehavior::onRotationChanged>(this));
    (void)m_item->Connect(this, keys.Scale,
                          SlotDelegate::Member<&ItemKBehavior::onScaleChanged>(this));
    return true;
}

void ItemKBehavior::onPositionChanged(const BasicSignalParameterPtr& /*a_parameter*/) {
    // The item is null after RemoveComponent and the reference reads null once the object is
    // destroyed, so a late signal changes nothing.
    if (m_item != nullptr && m_transform.Get() != nullptr) {
        m_transform->SetPosition(m_item->Position());
    }
}

void ItemKBehavior::onRotationChanged(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_item != nullptr && m_transform.Get() != nullptr) {
        m_transform->SetLocalRotation(m_item->Rotation());
    }
}

void ItemKBehavior::onScaleChanged(const BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_item != nullptr && m_transform.Get() != nullptr) {
        m_transform->SetLocalScale(m_item->Scale());
    }
}

}  // namespace kel::mvc::engine
