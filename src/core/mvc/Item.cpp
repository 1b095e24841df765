/*
 * Keeps position, rotation and scale in three signalizing properties that the constructor creates
 * and registers on the component. The getters and setters go through those properties, so a change
 * made by either route is the same state. Each accessor checks its pointer because the properties
 * come into being one after another during construction.
 */
#include "core/mvc/Item.h"

namespace kel::mvc {

using basic::SignalizingProperty;
using platform::Quaternion;
using platform::Vector3;
using structure::Key;

Item::Item(Key a_id) : KComponent(std::move(a_id)) {
    const Keys::TransformKeys& keys = Keys::Transform();
    m_position =
        std::make_shared<SignalizingProperty<Vector3>>(keys.Position, Vector3::Zero(), this);
    // The qualified call bypasses virtual dispatch, which could not reach a derived override
    // during construction anyway.
    KComponent::AddProperty(m_position);
    m_rotation = std::make_shared<SignalizingProperty<Quaternion>>(keys.Rotation,
                                                                   Quaternion::Identity(), this);
    KComponent::AddProperty(m_rotation);
    m_scale = std::make_shared<SignalizingProperty<Vector3>>(keys.Scale, Vector3::One(), this);
    KComponent::AddProperty(m_scale);
}

Vector3 Item::Position() const {
    return m_position != nullptr ? m_position->Value() : Vector3::Zero();
}

void Item::SetPosition(const Vector3& a_position) {
    // A position set before the property exists is dropped, not remembered.
    if (m_position != nullptr) {
        m_position->SetValue(a_position);
    }
}

Quaternion Item::Rotation() const {
    // This fallback is all zeros, unlike the identity rotation (0, 0, 0, 1) that a finished item
    // starts with.
    return m_rotation != nullptr ? m_rotation->Value() : Quaternion{0.0F, 0.0F, 0.0F, 0.0F};
}

void Item::SetRotation(const Quaternion& a_rotation) {
    if (m_rotation != nullptr) {
        m_rotation->SetValue(a_rotation);
    }
}

Vector3 Item::Scale() const {
    return m_scale != nullptr ? m_scale->Value() : Vector3::Zero();
}

void Item::SetScale(const Vector3& a_scale) {
    if (m_scale != nullptr) {
        m_scale->SetValue(a_scale);
    }
}

void Item::InitTransforms(const Vector3& a_position, const Quaternion& a_rotation,
                          const Vector3& a_scale) {
    // There is no combined change: on a new item, position (1, 0, 0) with identity rotation and
    // scale (1, 1, 1) emits for the position alone.
    SetPosition(a_position);
    SetRotation(a_rotation);
    SetScale(a_scale);
}

}  // namespace kel::mvc
