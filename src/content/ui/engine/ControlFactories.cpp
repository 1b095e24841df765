/*
 * Decides which view class goes with an item class, and which component is made for a requested
 * type and id. The two factories work separately: one fills a table of class pairs through
 * addType, the other tries its own kinds, then its base class, and logs an error only when both
 * have failed.
 */
#include "content/ui/engine/ControlFactories.h"

#include "content/capability/EditableAbilityCardControl.h"
#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"
#include "content/deck/DeckCard.h"
#include "content/deck/DeckEntry.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "content/herosystem/HeroCard.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "content/ui/control/MultiButton.h"
#include "content/ui/control/SlotItemManager.h"
#include "content/ui/control/Spec.h"
#include "content/ui/control/Ticker.h"
#include "content/ui/control/UnitCardControls.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/controls/IconLabel.h"
#include "ui/ui/controls/TabControl.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::ui::engine {

namespace cards = vandrel::ui::control;
namespace cardViews = vandrel::ui::control::engine;
namespace views = kel::ui::engine;

// Each line pairs a component class, given first, with the view class that shows it. A new card,
// row or tab needs its own line here, even if it derives from a class already listed.
void VandrelControlUITemplateFactory::initTypes() {
    (void)addType<kel::ui::controls::TabControl, views::TabControlKBehavior>();
    (void)addType<cards::AccessCardControl, cardViews::AccessCardControlKBehavior>();
    (void)addType<cards::DragAccessCardControl, cardViews::DragAccessCardControlKBehavior>();
    (void)addType<kel::ui::UIItem, views::UIItemKBehavior>();
    (void)addType<kel::ui::SelectableItem, views::SelectableItemKBehavior>();
    (void)addType<cards::EquipmentCardControl, cardViews::EquipmentCardControlKBehavior>();
    (void)addType<deck::DeckEntry, deck::engine::DeckEntryKBehavior>();
    (void)addType<deck::DeckCard, deck::engine::DeckCardKBehavior>();
    (void)addType<herosystem::HeroCard, herosystem::engine::HeroCardControlKBehavior>();
    (void)addType<capability::EditableAbilityCardControl,
                  capability::engine::EditableAbilityCardControlKBehavior>();
    (void)addType<cards::UnitTypeCardControl, cardViews::UnitTypeCardControlKBehavior>();
    (void)addType<cards::UnitCardControl, cardViews::UnitCardControlKBehavior>();
    (void)addType<kel::ui::controls::IconLabel, views::IconLabelKBehavior>();
}

// Returns the first component that either step yields, or null once both have failed, so callers
// must be ready for null.
kel::mvc::KComponentPtr ControlFactory::create(const kel::RuntimeType& a_type,
                                               const kel::basic::IncrementalIdPtr& a_id) {
    // The kinds listed here take their key from the id, so without an id they are skipped. A
    // Ticker requested with a null id therefore goes straight to the base class, although it is in
    // the list.
    if (a_id != nullptr) {
        if (kel::mvc::KComponentPtr made =
                makeExactly<kel::ui::ApplyRevertDialog, cards::Spec, cards::Ticker,
                            cards::MultiButton, cards::CameraCraftingControl,
                            cards::SlotItemManager>(a_type, a_id->Id())) {
            return made;
        }
    }
    // The base class is asked even when the id is null, and it makes its own decision about that
    // case.
    if (kel::mvc::KComponentPtr made = UIItemFactory::create(a_type, a_id)) {
        return made;
    }
    // A null id is logged as a default key, since reading it would dereference a null pointer in
    // the error path itself.
    kel::debug::Logger::Error(
        tag(), kel::Format("ControlFactory cant create type {0} of {1} id", a_type.FullName(),
                           a_id != nullptr ? a_id->Id() : kel::structure::Key()));
    return nullptr;
}

}  // namespace vandrel::ui::engine
