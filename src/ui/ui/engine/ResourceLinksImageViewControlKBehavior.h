#pragma once
// ResourceLinksImageViewControlKBehavior: shows a linked picture resource in its image
// widget (the one set, else the first on its object or below it; "ResourceLinksImageView
// ControlKBehavior has no image field" when there is none). A resource that carries no
// picture, or no widget, logs "ResourceLinksImageViewControlKBehavior {0} has no image or
// resource key". Nothing loaded: no picture.

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

namespace kel::ui::engine {

class ResourceLinksImageViewControlKBehavior : public AbstractResourceLinksViewControlKBehavior {
public:
    ResourceLinksImageViewControlKBehavior() = default;

    void SetImage(platform::ImageWidget* a_image) { m_image = a_image; }

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void loadResource() override;
    void unloadResource() override;

private:
    platform::Ref<platform::ImageWidget> m_image;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ResourceLinksImageViewControlKBehavior,
              "KEL.Lib.UI.Engine.ResourceLinksImageViewControlKBehavior")
