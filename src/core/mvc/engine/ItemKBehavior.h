#pragma once
// ItemKBehavior: the view of an Item. At binding it hands the scene object's local
// position, rotation and scale to the item (InitTransforms, so the item emits whatever
// differs); afterwards an item's position change sets the scene object's world position,
// and rotation and scale changes set its local rotation and scale.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/Item.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::mvc::engine {

class ItemKBehavior : public KComponentKBehavior {
public:
    ItemKBehavior() = default;

    // The class-wide type key "ItemKBehavior".
    static const structure::Key& k_ItemKBehavior() {
        return structure::StaticKey<"ItemKBehavior">();
    }

    // The bound item; none while unbound.
    [[nodiscard]] const ItemPtr& Item() const noexcept { return m_item; }
    // The scene object whose placement the view sets; none before the first binding.
    [[nodiscard]] platform::SceneObject* Transform() const noexcept { return m_transform.Get(); }

    // Makes an Item with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Forgets the item, then the base tear-down.
    void RemoveComponent() override;

protected:
    // The base steps, then the item takes the scene object's local placement and the view
    // follows its "Position", "Rotation" and "Scale"; false (an error) for a component that
    // is not an Item.
    [[nodiscard]] bool initComponent(const KComponentPtr& a_component) override;

private:
    void onPositionChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onRotationChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onScaleChanged(const basic::BasicSignalParameterPtr& a_parameter);

    ItemPtr m_item;
    platform::Ref<platform::SceneObject> m_transform;
};

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::ItemKBehavior, "KEL.Lib.Mvc.Engine.ItemKBehavior")
