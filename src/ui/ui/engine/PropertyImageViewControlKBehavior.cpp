/*
 * Turns a loaded key into a picture by combining it with a category into a resource id and asking
 * an image resource manager for the sprite. Binding prepares the widget and the manager before the
 * base class binds; loading needs both and logs an error when either, or the key, is absent.
 * Unbinding runs the base class first and releases the manager afterwards.
 */
#include "ui/ui/engine/PropertyImageViewControlKBehavior.h"

#include "core/basic/Box.h"
#include "core/basic/Format.h"
#include "core/basic/IncrementalId.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::engine {

bool PropertyImageViewControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    const std::string& name = Object().Name();
    if (m_image.Get() == nullptr) {
        m_image = Object().GetBehaviorInChildren<platform::ImageWidget>(true);
        if (m_image.Get() == nullptr) {
            debug::Logger::Warning(name, "PropertyImageViewControlKBehavior has no image field");
        }
    }
    // Cleared first, so a manager from an earlier binding is not reused when no factory is set
    // now.
    m_imageResourceManager = nullptr;
    if (resource::engine::ResourceManagerFactory* factory = m_resourceManagerFactory.Get()) {
        factory->Init();
        m_imageResourceManager = factory->Create<resource::ImageResourceManager>(
            basic::MakeIncrementalId(structure::Key("IconImageResourceManager")));
    }
    if (m_imageResourceManager == nullptr) {
        debug::Logger::Warning(name, "PropertyImageViewControlKBehavior cannot create "
                                     "ImageResourceManager");
    }
    // Runs last, so the image and the manager are in place for any load the base class starts.
    return AbstractPropertyViewControlKBehavior::initComponent(a_component);
}

void PropertyImageViewControlKBehavior::RemoveComponent() {
    AbstractPropertyViewControlKBehavior::RemoveComponent();
    if (resource::engine::ResourceManagerFactory* factory = m_resourceManagerFactory.Get()) {
        factory->RemoveComponentsOfCreated();
    }
    m_imageResourceManager = nullptr;
}

void PropertyImageViewControlKBehavior::loadProperty() {
    const std::string& name = Object().Name();
    const auto& property = PropertyViewControl()->LoadedProperty();
    // The box stays in a local because key is a pointer obtained from it and is read further down.
    const Box value = property != nullptr ? property->ValueObject() : Box();
    const structure::Key* key = value.As<structure::Key>();
    platform::ImageWidget* image = m_image.Get();
    if (key == nullptr || image == nullptr || m_imageResourceManager == nullptr) {
        debug::Logger::Error(name,
                             Format("PropertyAccessViewControl {0} has no image or resource key", name));
        return;
    }
    const structure::KeyHolder* category = m_resourceCategoryHolder.Get();
    // Without a category holder a default key fills the category, and the lookup still goes ahead.
    const resource::ResourceIdPtr id =
        resource::MakeResourceId(*key, category != nullptr ? category->Key() : structure::Key());
    if (!m_imageResourceManager->HasResource(id)) {
        debug::Logger::Error(
            name, Format("PropertyAccessViewControl {0} with resource id {1} cannot find resource ",
                         name, id->ToString()));
        return;
    }
    // A null result here keeps the current sprite and logs nothing, unlike the failed check above.
    if (const auto found = m_imageResourceManager->Resource(id)) {
        image->SetSprite(found->Object());
    }
}

void PropertyImageViewControlKBehavior::unloadProperty() {
    if (platform::ImageWidget* image = m_image.Get()) {
        image->SetSprite(nullptr);
    }
}

}  // namespace kel::ui::engine
