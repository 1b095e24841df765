#pragma once
// UIItemControlTemplateFactory: the library's preset of the item template factory: labels
// are shown by label views, nothing else.

#include "core/basic/TypeName.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace kel::ui::engine {

class UIItemControlTemplateFactory : public UIItemTemplateFactory {
public:
    UIItemControlTemplateFactory() = default;

protected:
    // Label -> LabelKBehavior.
    void initTypes() override;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::UIItemControlTemplateFactory,
              "KEL.Lib.UI.Engine.UIItemControlTemplateFactory")
