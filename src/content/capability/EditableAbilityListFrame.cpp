/*
 * Runs a fixed row of ability cards as slots and decides which slot an ability enters or leaves.
 * No separate slot table is kept: each operation searches the cards through firstCard with a test
 * on their mode or payload, then changes the card it found. SetAbilityCount must come before Load,
 * because Load only fills cards that exist. The waiting ability links offering and deleting, since
 * a delete runs AddMode again with it.
 */
#include "content/capability/EditableAbilityListFrame.h"

#include <string>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/analytics/Tracker.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/Keys.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::capability {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::game::unit::AbilityPtr;
using kel::structure::Key;

EditableAbilityListFrame::EditableAbilityListFrame(Key a_id)
    : DetailAbilityListFrame(std::move(a_id)) {}

void EditableAbilityListFrame::SetAbilityCount(int a_count) {
    // A count of zero or less skips the loop, and an empty model is loaded.
    m_cards.clear();
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    for (int column = 0; column < a_count; ++column) {
        const kel::mvc::TableIdPtr modelId = kel::mvc::MakeTableId(column);
        auto card = KObject::Make<EditableAbilityCardControl>(
            Key("Ability." + std::to_string(column)), modelId);
        // The slot is held by the card's own button, so a shared pointer in it would form a cycle
        // that keeps the card alive. With the weak one, a click after the card is gone finds
        // nothing to lock and does nothing.
        const std::weak_ptr<EditableAbilityCardControl> watched = card;
        card->DeleteButton()->Connect(
            this, kel::ui::Keys::Signal::Input().Clicked,
            kel::basic::SlotDelegate(kel::basic::SlotGuard(this),
                                     [this, watched](const BasicSignalParameterPtr&) {
                                         if (const auto deleted = watched.lock()) {
                                             onDeleteRequested(deleted);
                                         }
                                     }));
        connectCardClick(card);
        (void)model->Insert(modelId, card);
        card->EmptyMode();
        // Moved last, because the steps above still use the pointer, which is null afterwards.
        m_cards.push_back(std::move(card));
    }
    // Set before the model goes in, so that loading it already runs without automatic selection.
    ListControl()->SetAutoSelect(false);
    ListControl()->Load(model);
}

void EditableAbilityListFrame::Load(const AbilityList& a_abilities) {
    Unselect();
    m_waitingAddAbility.reset();
    for (std::size_t i = 0; i < a_abilities.size(); ++i) {
        if (i >= m_cards.size()) {
            // With 3 cards and 5 abilities, indexes 0 to 2 are loaded and indexes 3 and 4 each log
            // this error.
            kel::debug::Logger::Error("EditableAbilityListFrame",
                                      "Ability count is smaller than loaded abilities");
            continue;
        }
        m_cards[i]->Load(a_abilities[i]);
    }
}

AbilityListFrame::AbilityList EditableAbilityListFrame::Abilities() const {
    AbilityList abilities;
    for (const EditableAbilityCardControlPtr& card : m_cards) {
        // A mark is only a pending removal that RemoveRemoveMarked can still undo, so the marked
        // ability counts until RemoveMarkedAbility empties its card.
        if (card->InNormalMode() || card->InMarkedRemoveMode()) {
            abilities.push_back(
                std::dynamic_pointer_cast<kel::game::unit::Ability>(card->Payload()));
        }
    }
    return abilities;
}

void EditableAbilityListFrame::Reset() {
    m_waitingAddAbility.reset();
    ListOverflowSymbol()->SetObjectEnabled(false);
    RemoveAdd();
    RemoveRemoveMarked();
    RemovePreview();
}

void EditableAbilityListFrame::RemoveAdd() {
    if (const auto card = firstCard([](const auto& a_card) { return a_card.InAddMode(); })) {
        // Emptied, not set to normal: the payload was only on offer, and in normal mode
        // Abilities() would count it as held.
        card->EmptyMode();
    }
    m_waitingAddAbility.reset();
    ListOverflowSymbol()->SetObjectEnabled(false);
}

void EditableAbilityListFrame::RemoveRemoveMarked() {
    if (const auto card =
            firstCard([](const auto& a_card) { return a_card.InMarkedRemoveMode(); })) {
        // The payload was never unloaded by the mark, so going back to normal mode restores the
        // slot in full.
        card->NormalMode();
    }
}

void EditableAbilityListFrame::RemovePreview() {
    if (const auto card = firstCard([](const auto& a_card) { return a_card.InPreviewMode(); })) {
        card->Unload();
        card->EmptyMode();
    }
    ListOverflowSymbol()->SetObjectEnabled(false);
}

void EditableAbilityListFrame::RemoveMarkedAbility() {
    if (const auto card =
            firstCard([](const auto& a_card) { return a_card.InMarkedRemoveMode(); })) {
        card->EmptyMode();
    }
}

void EditableAbilityListFrame::MarkForRemoveMode(const AbilityPtr& a_ability) {
    if (const auto card = firstCard([&a_ability](const auto& a_card) {
            // Cards in add mode are passed over, so an ability that is merely on offer is not
            // marked for removal.
            return !a_card.InAddMode() && holds(a_card, a_ability);
        })) {
        card->MarkedRemoveMode();
    }
}

void EditableAbilityListFrame::AddMode(const AbilityPtr& a_ability) {
    const bool mounted = firstCard([&a_ability](const auto& a_card) {
                             return a_card.InNormalMode() && holds(a_card, a_ability);
                         }) != nullptr;
    if (!mounted) {
        EditableAbilityCardControlPtr target = firstCard([&a_ability](const auto& a_card) {
            return a_card.InPreviewMode() && holds(a_card, a_ability);
        });
        // Reusing the card in add mode lets a new offer replace the former one. With a normal
        // card, one offering X and an empty one, offering Y puts Y in place of X and the third
        // card stays empty.
        if (target == nullptr) {
            target = firstCard([](const auto& a_card) { return a_card.InAddMode(); });
        }
        if (target == nullptr) {
            target = firstCard([](const auto& a_card) { return a_card.IsEmpty(); });
        }
        if (target != nullptr) {
            // Load resets the card to normal mode, so AddMode has to follow it; the other way
            // round the offer would look like a held ability.
            target->Load(a_ability);
            target->AddMode();
        } else {
            ListOverflowSymbol()->SetObjectEnabled(true);
        }
    }
    // Kept even when no slot was found, so a later delete can try again. With two cards holding P
    // and Q, offering R shows the overflow symbol; deleting P then empties the first card and R is
    // offered there.
    m_waitingAddAbility = a_ability;
}

void EditableAbilityListFrame::PreviewMode(const AbilityPtr& a_ability) {
    // The mode does not matter in this test: a card that offers the ability or is marked for
    // removal also stops the preview.
    if (firstCard([&a_ability](const auto& a_card) { return holds(a_card, a_ability); })) {
        return;
    }
    if (const auto card = firstCard([](const auto& a_card) { return a_card.IsEmpty(); })) {
        card->Load(a_ability);
        card->MountPreviewMode();
    } else {
        ListOverflowSymbol()->SetObjectEnabled(true);
    }
}

void EditableAbilityListFrame::onDeleteRequested(const EditableAbilityCardControlPtr& a_card) {
    Unselect();
    ListOverflowSymbol()->SetObjectEnabled(false);
    // Taken before EmptyMode unloads the card, since the report below still needs the ability's
    // behavior.
    const auto removed =
        std::dynamic_pointer_cast<kel::game::capability::Ability>(a_card->Payload());
    a_card->EmptyMode();
    // Must follow EmptyMode, so that AddMode can find the freed slot. The ability stays waiting,
    // so deleting the very ability that was last added offers it again.
    if (m_waitingAddAbility != nullptr) {
        AddMode(m_waitingAddAbility);
    }
    const Key command = removed != nullptr && removed->Behavior() != nullptr
                            ? removed->Behavior()->Id()
                            : Key::Null();
    kel::analytics::Tracker::Remove(kel::game::capability::Keys::Types().Ability, command,
                                    kel::analytics::Tracker::Priority::Verbose);
}

// Defined here and not in the header, so only this source file can instantiate it. The test sees a
// const card, while the caller receives the shared pointer and may change the card.
template <class Test>
EditableAbilityCardControlPtr EditableAbilityListFrame::firstCard(Test a_test) const {
    for (const EditableAbilityCardControlPtr& card : m_cards) {
        if (a_test(*card)) {
            return card;
        }
    }
    return nullptr;
}

bool EditableAbilityListFrame::holds(const EditableAbilityCardControl& a_card,
                                     const AbilityPtr& a_ability) {
    // Null on either side gives false, so an empty card never matches a null ability.
    return a_ability != nullptr && a_card.Payload() != nullptr &&
           a_card.Payload()->Equals(a_ability.get());
}

}  // namespace vandrel::capability
