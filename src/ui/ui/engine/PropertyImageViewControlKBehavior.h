#pragma once
// PropertyImageViewControlKBehavior: shows a key property as a picture: the image resource
// of the id (the key, the category holder's key) from the image resource manager
// "IconImageResourceManager" that its resource manager factory makes when it is bound. A
// missing resource keeps the picture shown and logs "PropertyAccessViewControl {0} with
// resource id {1} cannot find resource "; a property that is no key, or no image widget,
// logs "PropertyAccessViewControl {0} has no image or resource key". Nothing loaded: no
// picture. Without an image widget set it takes the first on its object or below it
// ("PropertyImageViewControlKBehavior has no image field" when there is none). Unbinding
// also unbinds what its factory made.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/KeyHolder.h"
#include "data/resource/ImageResourceManager.h"
#include "data/resource/engine/ResourceManagerFactory.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

namespace kel::ui::engine {

class PropertyImageViewControlKBehavior : public AbstractPropertyViewControlKBehavior {
public:
    PropertyImageViewControlKBehavior() = default;

    void SetResourceCategoryHolder(structure::KeyHolder* a_holder) {
        m_resourceCategoryHolder = a_holder;
    }
    void SetResourceManagerFactory(resource::engine::ResourceManagerFactory* a_factory) {
        m_resourceManagerFactory = a_factory;
    }
    void SetImage(platform::ImageWidget* a_image) { m_image = a_image; }
    [[nodiscard]] const resource::ImageResourceManagerPtr& ImageResourceManager() const noexcept {
        return m_imageResourceManager;
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void loadProperty() override;
    void unloadProperty() override;

private:
    platform::Ref<structure::KeyHolder> m_resourceCategoryHolder;
    platform::Ref<resource::engine::ResourceManagerFactory> m_resourceManagerFactory;
    platform::Ref<platform::ImageWidget> m_image;
    resource::ImageResourceManagerPtr m_imageResourceManager;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::PropertyImageViewControlKBehavior,
              "KEL.Lib.UI.Engine.PropertyImageViewControlKBehavior")
