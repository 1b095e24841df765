#pragma once
// The pieces the suites' widget scenes are laid out of: a child object, a widget of a size whose
// pivot stands at a point (on a canvas of constant pixel size anchored at the screen's
// bottom-left corner the point is the screen point; below another widget it is the offset from
// that widget's centre), with an image as its graphic when asked and a key holder of its name,
// and a text widget of 120 x 30 pixels on the canvas.

#include <string>

#include "core/structure/Key.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"

namespace kel::testing::scenewidgets {

inline platform::SceneObject& Child(platform::SceneObject& a_parent, const std::string& a_name) {
    return *a_parent.GetEngine().CreateObject(a_name, &a_parent);
}

inline platform::SceneObject& Widget(platform::SceneObject& a_parent, const std::string& a_name,
                                     platform::Vector2 a_point, platform::Vector2 a_size,
                                     bool a_onCanvas, bool a_image = true) {
    platform::SceneObject& widget = Child(a_parent, a_name);
    auto* rect = widget.AddBehavior<platform::RectTransform>();
    if (a_onCanvas) {
        rect->SetAnchors({0.0F, 0.0F}, {0.0F, 0.0F});
    }
    rect->SetSizeDelta(a_size);
    rect->SetAnchoredPosition(a_point);
    if (a_image) {
        widget.AddBehavior<platform::ImageWidget>();
    }
    widget.AddBehavior<structure::KeyHolderWriter>(structure::Key(a_name));
    return widget;
}

inline platform::TextWidget& Text(platform::SceneObject& a_canvas, const std::string& a_name,
                                  platform::Vector2 a_point) {
    return *Widget(a_canvas, a_name, a_point, {120.0F, 30.0F}, true, false)
                .AddBehavior<platform::TextWidget>();
}

}  // namespace kel::testing::scenewidgets
