// The colorizers of widgets and of colour receivers.
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ColorReceiverColorizer.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/RichTextColorizer.h"

namespace kel::ui::engine {

namespace {
// What CurrentColor gives when no widget is found: fully transparent black, so callers need no
// null check.
constexpr platform::Color kNoColor{0.0F, 0.0F, 0.0F, 0.0F};
}

// Looks the widget up on first need and keeps it in m_image, which is mutable so that this const
// getter can fill it. A widget given through SetImage wins, because the search runs only while the
// reference is empty.
platform::ImageWidget* ImageColorizer::Image() const {
    if (m_image.Get() == nullptr) {
        m_image = Object().GetBehavior<platform::ImageWidget>();
    }
    return m_image.Get();
}

platform::Color ImageColorizer::CurrentColor() const {
    const platform::ImageWidget* image = Image();
    return image != nullptr ? image->GetColor() : kNoColor;
}

void ImageColorizer::applyColor(const platform::Color& a_color) {
    if (platform::ImageWidget* image = Image()) {
        image->SetColor(a_color);
    }
}

platform::TextGraphic* RichTextColorizer::Text() const {
    if (m_text.Get() == nullptr) {
        m_text = Object().GetBehavior<platform::TextGraphic>();
    }
    return m_text.Get();
}

platform::Color RichTextColorizer::CurrentColor() const {
    const platform::TextGraphic* text = Text();
    return text != nullptr ? text->GetColor() : kNoColor;
}

void RichTextColorizer::applyColor(const platform::Color& a_color) {
    if (platform::TextGraphic* text = Text()) {
        text->SetColor(a_color);
    }
}

void ColorReceiverColorizer::applyColor(const platform::Color& a_color) {
    // The receivers are collected once, at the first colour; one added to the object later is not
    // in the list and gets no colours.
    if (!m_gathered) {
        m_gathered = true;
        for (std::size_t i = 0; i < Object().BehaviorCount(); ++i) {
            auto* receiver = dynamic_cast<IColorReceiver*>(Object().BehaviorAt(i));
            // Skipping this object keeps the loop below from handing it its own colour.
            if (receiver != nullptr && receiver != this) {
                m_colorReceiver.push_back(receiver);
            }
        }
    }
    // Stored here because IColorReceiver can take a colour but not report one.
    m_currentColor = a_color;
    for (IColorReceiver* receiver : m_colorReceiver) {
        receiver->SetColor(a_color);
    }
}

}  // namespace kel::ui::engine
