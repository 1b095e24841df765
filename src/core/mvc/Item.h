#pragma once
// Item: a component placed in space: a position and a scale (3D vectors) and a rotation
// (a quaternion), each a signalizing property under its transform key ("Position",
// "Rotation", "Scale"), owned by the item and repeated on its "ChangedSignal".

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace kel::mvc {

class Item : public KComponent {
public:
    // An item at the origin, unrotated (0, 0, 0, 1), with scale (1, 1, 1).
    explicit Item(structure::Key a_id);

    // The class-wide key "Item".
    static const structure::Key& k_Item() { return structure::StaticKey<"Item">(); }

    // The position; (0, 0, 0) only while construction runs.
    [[nodiscard]] platform::Vector3 Position() const;
    // Sets the position; a change emits.
    void SetPosition(const platform::Vector3& a_position);
    // The rotation; (0, 0, 0, 0) only while construction runs.
    [[nodiscard]] platform::Quaternion Rotation() const;
    // Sets the rotation; a change emits.
    void SetRotation(const platform::Quaternion& a_rotation);
    // The scale; (0, 0, 0) only while construction runs.
    [[nodiscard]] platform::Vector3 Scale() const;
    // Sets the scale; a change emits.
    void SetScale(const platform::Vector3& a_scale);
    // Sets position, rotation and scale in this order; each emits only when it changes.
    void InitTransforms(const platform::Vector3& a_position, const platform::Quaternion& a_rotation,
                        const platform::Vector3& a_scale);

private:
    std::shared_ptr<basic::SignalizingProperty<platform::Vector3>> m_position;
    std::shared_ptr<basic::SignalizingProperty<platform::Quaternion>> m_rotation;
    std::shared_ptr<basic::SignalizingProperty<platform::Vector3>> m_scale;
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::Item, "KEL.Lib.Mvc.Item")
