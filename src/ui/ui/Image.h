#pragma once
// Image: a picture from a sprite resource. Properties, in this order: "ResourceId" (the
// shown resource's id, none), "ImageResource" (the shown resource, none), "Color" (the
// name of a colour of the colour table, Key::Null()) and "Fill" (the fill amount, 1).

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/AssetKinds.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

// A resource that carries a picture: what an image shows.
using SpriteResourcePtr = std::shared_ptr<resource::IResourceOf<platform::Picture>>;

class Image : public UIItem {
public:
    explicit Image(structure::Key a_id);

    // Sets ResourceId to the resource's id, then ImageResource to the resource. None acts
    // as Unload (callers pass icons that may not be registered).
    void Load(const SpriteResourcePtr& a_imageResource);
    // Sets ResourceId, then ImageResource, to none.
    void Unload();

    // The shown resource; none when nothing is shown.
    [[nodiscard]] SpriteResourcePtr Resource() const;
    [[nodiscard]] resource::ResourceIdPtr ResourceId() const;
    [[nodiscard]] structure::Key Color() const;
    void SetColor(const structure::Key& a_color);
    [[nodiscard]] float Fill() const;
    void SetFill(float a_fill);

private:
    basic::SignalizingPropertyPtr<resource::ResourceIdPtr> m_resourceId;
    basic::SignalizingPropertyPtr<SpriteResourcePtr> m_imageResource;
    basic::SignalizingPropertyPtr<structure::Key> m_color;
    basic::SignalizingPropertyPtr<float> m_fill;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Image, "KEL.Lib.UI.Image")
