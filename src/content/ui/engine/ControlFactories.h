#pragma once
// The factories that make the game's controls known to the UI library.
//
// VandrelControlUITemplateFactory: the item template factory of the game's cards, rows and
// tabs. It registers exactly these item classes with their views, and none of the library's:
// TabControl, AccessCardControl, DragAccessCardControl, UIItem, SelectableItem,
// EquipmentCardControl, DeckEntry, DeckCard, HeroCard, EditableAbilityCardControl,
// UnitTypeCardControl, UnitCardControl, IconLabel. Classes match exactly, so a card class left
// out gets no view even when its base is listed. The rows of the match lobby's player
// configurations and of the headquarters' deck building cards belong to those screens, which
// register them with factories of their own.
//
// ControlFactory: the component factory of the game's stand-alone controls. It makes exactly
// an ApplyRevertDialog, Spec, Ticker, MultiButton, CameraCraftingControl or SlotItemManager
// from the id's key (tested in this order); any other kind goes to the library's item factory,
// and when that makes none either, "ControlFactory cant create type {0} of {1} id" follows the
// base factories' own errors.
//
// They sit above every card folder (they name the views of all of them).

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "ui/ui/engine/UIItemFactory.h"
#include "ui/ui/engine/UIItemTemplateFactory.h"

namespace vandrel::ui::engine {

class VandrelControlUITemplateFactory : public kel::ui::engine::UIItemTemplateFactory {
public:
    VandrelControlUITemplateFactory() = default;

protected:
    void initTypes() override;
};

class ControlFactory : public kel::ui::engine::UIItemFactory {
public:
    ControlFactory() = default;

protected:
    [[nodiscard]] kel::mvc::KComponentPtr create(const kel::RuntimeType& a_type,
                                                 const kel::basic::IncrementalIdPtr& a_id) override;
};

}  // namespace vandrel::ui::engine

KEL_TYPE_NAME(vandrel::ui::engine::VandrelControlUITemplateFactory,
              "KEL.Game.Vandrel.UI.Engine.VandrelControlUITemplateFactory")
KEL_TYPE_NAME(vandrel::ui::engine::ControlFactory, "KEL.Game.Vandrel.UI.Engine.ControlFactory")
