/*
 * Keeps an image widget in step with a bound Image. Binding connects a slot for each watched
 * property, and each slot calls a rule that reads the current value from the Image instead of from
 * the signal. Sprite and fill go straight to the widget, while colour goes through a Colorizer on
 * the same object. The rules check their targets themselves, so they can run at any time, bound or
 * not.
 */
#include "ui/ui/engine/ImageKBehavior.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"

namespace kel::ui::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

void ImageKBehavior::CreateItem() {
    if (KComponent() == nullptr) {
        SetComponent(basic::KObject::Make<ui::Image>(Id()));
    }
}

void ImageKBehavior::RemoveComponent() {
    // Cleared before the base's tear-down, so a rule run during it finds no image and returns.
    m_image = nullptr;
    UIItemKBehavior::RemoveComponent();
}

bool ImageKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_image = std::dynamic_pointer_cast<ui::Image>(a_component);
    if (m_image == nullptr) {
        return refuse(a_component, "Image");
    }
    if (m_widget.Get() == nullptr) {
        m_widget = Object().GetBehavior<platform::ImageWidget>();
    }
    // Looked up at every binding, unlike the widget. Without a Colorizer on the object, colour
    // changes have no effect.
    m_colorizer = Object().GetBehavior<Colorizer>();
    const platform::ImageWidget* widget = m_widget.Get();
    const bool filled = widget != nullptr && widget->Type() == platform::ImageType::Filled;

    (void)m_image->Connect(this, Keys::Resource().ImageResource,
                           SlotDelegate(this, &ImageKBehavior::spriteSlot));
    (void)m_image->Connect(this, Keys::Renderer().Color,
                           SlotDelegate(this, &ImageKBehavior::colorSlot));
    // Connected only for a widget in fill mode at binding; one switched to it later gets no fill
    // changes until it is bound again.
    if (filled) {
        (void)m_image->Connect(this, Keys::Renderer().Fill,
                               SlotDelegate(this, &ImageKBehavior::fillSlot));
    }
    // Outside model mode an Image without a resource leaves the widget's own sprite alone. In
    // model mode the sprite rule runs regardless, and a missing resource clears the sprite.
    if (m_image->Resource() != nullptr) {
        spriteRule();
    }
    if (ModelMode()) {
        colorRule();
        spriteRule();
        if (filled) {
            fillRule();
        }
    }
    return true;
}

void ImageKBehavior::spriteSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    spriteRule();
}

void ImageKBehavior::colorSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    colorRule();
}

void ImageKBehavior::fillSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    fillRule();
}

void ImageKBehavior::spriteRule() {
    platform::ImageWidget* widget = m_widget.Get();
    if (widget == nullptr || m_image == nullptr) {
        return;
    }
    const SpriteResourcePtr resource = m_image->Resource();
    widget->SetSprite(resource != nullptr ? resource->Object() : nullptr);
}

void ImageKBehavior::colorRule() {
    Colorizer* colorizer = m_colorizer.Get();
    if (colorizer == nullptr || m_image == nullptr) {
        return;
    }
    const structure::Key color = m_image->Color();
    // A null key means no colour was chosen, so the present one stays.
    if (color == structure::Key::Null()) {
        return;
    }
    colorizer->ChangeColor(color);
}

void ImageKBehavior::fillRule() {
    platform::ImageWidget* widget = m_widget.Get();
    if (widget == nullptr || m_image == nullptr) {
        return;
    }
    // Checked again because the widget's type may have changed since the slot was connected.
    if (widget->Type() != platform::ImageType::Filled) {
        debug::Logger::Error(Id(), Format("Image {0} is not in fill mode", Id()));
        return;
    }
    widget->SetFillAmount(m_image->Fill());
}

}  // namespace kel::ui::engine
