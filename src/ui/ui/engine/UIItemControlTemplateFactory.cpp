/*
 * Registers the pairing of label models with label views, adding no other pair.
 */
#include "ui/ui/engine/UIItemControlTemplateFactory.h"

#include "ui/ui/Label.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::ui::engine {

void UIItemControlTemplateFactory::initTypes() {
    (void)addType<ui::Label, LabelKBehavior>();
}

}  // namespace kel::ui::engine
