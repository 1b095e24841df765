#pragma once
// EditableAbilityListFrame: the unit's ability slots in the unit crafting window, one editable
// card per slot (ids "Ability.0", "Ability.1", ..., model ids TableId(0), TableId(1), ...),
// and the rules that place an ability offered by the equipment the player picks. The inherited
// ListOverflowSymbol is shown when an offered or previewed ability finds no free slot. A
// confirmed card (a second click on the selected card) opens the ability detail window; an
// empty card opens nothing.
//
// The waiting ability is the one last offered through AddMode: a delete that frees a slot moves
// it there (in add mode). Load, Reset and RemoveAdd clear it.
//
// The single-card operations act on the first card, in card order, that matches:
//   RemoveAdd             in add mode -> empty; then no waiting ability, overflow hidden
//   RemoveRemoveMarked    marked for removal -> normal
//   RemovePreview         in preview -> empty; then overflow hidden
//   MarkForRemoveMode(a)  not in add mode and holding a -> marked for removal
//   RemoveMarkedAbility   marked for removal -> empty
// (the "then" steps happen also when no card matched).

#include <memory>
#include <vector>

#include "content/capability/DetailAbilityListFrame.h"
#include "content/capability/EditableAbilityCardControl.h"
#include "core/structure/Key.h"

namespace vandrel::capability {

class EditableAbilityListFrame : public DetailAbilityListFrame {
public:
    explicit EditableAbilityListFrame(kel::structure::Key a_id);

    // A new row of that many empty cards, shown with automatic selection off.
    void SetAbilityCount(int a_count);
    // Unselects and clears the waiting ability; the i-th ability goes into the i-th card in
    // normal mode. Each ability beyond the last card is dropped with the error "Ability count
    // is smaller than loaded abilities" (tag "EditableAbilityListFrame"). The cards are not
    // rebuilt; those after the last ability keep their state.
    void Load(const AbilityList& a_abilities) override;
    // What the unit carries once the player leaves the window: the payloads, in card order, of
    // the cards in normal mode or marked for removal (a payload that is no ability gives none).
    // Empty cards, cards in add mode and cards that merely preview an ability are left out.
    [[nodiscard]] AbilityList Abilities() const;

    // No waiting ability, overflow hidden, then RemoveAdd, RemoveRemoveMarked, RemovePreview.
    void Reset();
    void RemoveAdd();
    void RemoveRemoveMarked();
    void RemovePreview();
    void RemoveMarkedAbility();
    void MarkForRemoveMode(const kel::game::unit::AbilityPtr& a_ability);
    // Offers the ability for adding; it becomes the waiting ability in every case. Nothing
    // changes when a card in normal mode holds it; else it goes, in add mode, into the first
    // card previewing it, failing that the first card in add mode, failing that the first empty
    // card; with none of these the overflow symbol is shown.
    void AddMode(const kel::game::unit::AbilityPtr& a_ability);
    // Previews the ability in the first empty card (the overflow symbol shown when none is
    // empty); nothing when any card holds it already.
    void PreviewMode(const kel::game::unit::AbilityPtr& a_ability);

    // The slots, in order.
    [[nodiscard]] const std::vector<EditableAbilityCardControlPtr>& Cards() const noexcept {
        return m_cards;
    }
    // The waiting ability; none when there is none.
    [[nodiscard]] const kel::game::unit::AbilityPtr& WaitingAddAbility() const noexcept {
        return m_waitingAddAbility;
    }

private:
    // The delete button of the card was clicked: unselect, overflow hidden, the card emptied,
    // the waiting ability offered again, the removal reported.
    void onDeleteRequested(const EditableAbilityCardControlPtr& a_card);
    // The first card for which the test holds; none when none does.
    template <class Test>
    [[nodiscard]] EditableAbilityCardControlPtr firstCard(Test a_test) const;
    // True when the card's payload equals the ability (component equality).
    [[nodiscard]] static bool holds(const EditableAbilityCardControl& a_card,
                                    const kel::game::unit::AbilityPtr& a_ability);

    std::vector<EditableAbilityCardControlPtr> m_cards;
    kel::game::unit::AbilityPtr m_waitingAddAbility;
};

using EditableAbilityListFramePtr = std::shared_ptr<EditableAbilityListFrame>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::EditableAbilityListFrame,
              "KEL.Game.Vandrel.Capability.EditableAbilityListFrame")
