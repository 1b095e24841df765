#pragma once
// ImageKBehavior: the view of an Image over the image widget of its scene object (or the
// one set), coloured by the Colorizer on that object when there is one.
//
// Rules: the sprite rule (the widget shows the resource's picture, none without a
// resource), the colour rule (the colorizer applies the model's colour key; the key
// Key::Null() names no colour and is passed over, as the text button does) and the fill
// rule (the widget's fill amount is Fill; only a filled widget follows Fill, and a fill
// change reaching a widget that is not filled logs "Image {0} is not in fill mode").
// Binding shows the model's resource when it holds one, and in model mode also runs the
// colour rule, the sprite rule and, for a filled widget, the fill rule. Nothing flows back.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ImageWidget.h"
#include "ui/ui/Image.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class ImageKBehavior : public UIItemKBehavior {
public:
    ImageKBehavior() = default;

    // The bound image; none while unbound.
    [[nodiscard]] const ImagePtr& Image() const noexcept { return m_image; }
    // The widget written to; none until set or bound.
    [[nodiscard]] platform::ImageWidget* Widget() const noexcept { return m_widget.Get(); }
    void SetWidget(platform::ImageWidget* a_widget) { m_widget = a_widget; }
    // The colorizer found at binding; none without one.
    [[nodiscard]] Colorizer* ImageColorizer() const noexcept { return m_colorizer.Get(); }

    // Makes an Image with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void spriteSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void colorSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void fillSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void spriteRule();
    void colorRule();
    void fillRule();

    ImagePtr m_image;
    platform::Ref<platform::ImageWidget> m_widget;
    platform::Ref<Colorizer> m_colorizer;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ImageKBehavior, "KEL.Lib.UI.Engine.ImageKBehavior")
