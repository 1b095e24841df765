/*
 * Puts the picture of a loaded resource into an image widget and takes it out again on unloading.
 * The base class decides when, by calling loadResource and unloadResource from its slots and, for
 * a resource already loaded, during binding.
 */
#include "ui/ui/engine/ResourceLinksImageViewControlKBehavior.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Image.h"

namespace kel::ui::engine {

bool ResourceLinksImageViewControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    // The widget has to be found before the base binds, because the base may call loadResource()
    // from inside its own initComponent.
    if (m_image.Get() == nullptr) {
        m_image = Object().GetBehaviorInChildren<platform::ImageWidget>(true);
        if (m_image.Get() == nullptr) {
            debug::Logger::Warning(Object().Name(),
                                   "ResourceLinksImageViewControlKBehavior has no image field");
        }
    }
    return AbstractResourceLinksViewControlKBehavior::initComponent(a_component);
}

void ResourceLinksImageViewControlKBehavior::loadResource() {
    const auto& resource = ResourceLinksViewControl()->LoadedResource();
    // The cast gives null both for no resource and for one of another kind, so one test below
    // covers the two cases.
    const auto sprite = std::dynamic_pointer_cast<resource::IResourceOf<platform::Picture>>(resource);
    platform::ImageWidget* image = m_image.Get();
    if (sprite == nullptr || image == nullptr) {
        const std::string& name = Object().Name();
        debug::Logger::Error(
            name, Format("ResourceLinksImageViewControlKBehavior {0} has no image or resource key",
                         name));
        return;
    }
    image->SetSprite(sprite->Object());
}

void ResourceLinksImageViewControlKBehavior::unloadResource() {
    if (platform::ImageWidget* image = m_image.Get()) {
        // A null sprite clears the picture; the widget itself stays as it is.
        image->SetSprite(nullptr);
    }
}

}  // namespace kel::ui::engine
