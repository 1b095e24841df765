/*
 * Runs one row of a deck list as a small state machine over the enabled flags of its children. The
 * constructor creates the children and connects the three detail buttons; Load swaps the deck,
 * rebuilds the cards and moves the stock subscription. Each mode method collapses the details
 * first and then sets its own flags. Stock changes arrive in countChangedSlot and lead to
 * updateCount, which may switch the mode itself, guided by m_selectMode.
 */
#include "content/deck/DeckEntry.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "battlefield/game/unit/Actor.h"
#include "content/deck/DeckCard.h"
#include "content/translation/Keys.h"
#include "content/ui/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/Text.h"
#include "core/structure/StaticKey.h"
#include "data/progresssystem/DateTime.h"
#include "data/translation/Translator.h"
#include "platform/engine/Vector.h"
#include "platform/engine/ui/RichTextMarkup.h"
#include "ui/ui/Keys.h"
#include "ui/ui/SignalFollowing.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::deck {

namespace {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::translation::Translator;

// Joining the row's id with the name keeps equally named children of different rows apart.
template <class T>
std::shared_ptr<T> Child(const Key& a_row, const Key& a_name) {
    return KObject::Make<T>(kel::ui::UIItem::ChildId(a_row, a_name));
}

// "dd.hh:mm:ss": whole days (two digits at least), hours, minutes and seconds.
std::string FormatDuration(kel::progresssystem::TimeSpan a_duration) {
    // The cast drops fractions of a second. The sign is taken off first so that the parts below
    // are not negative: 93784 seconds give 01.02:03:04, and -90 gives -00.00:01:30.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(a_duration).count();
    const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
    // Days are not capped, but even the largest 64-bit count of seconds has only 15 day digits,
    // which fits with room to spare.
    char text[48];
    std::snprintf(
        text, sizeof(text), "%s%02lld.%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
        static_cast<long long>(magnitude / 86400), static_cast<long long>(magnitude / 3600 % 24),
        static_cast<long long>(magnitude / 60 % 60), static_cast<long long>(magnitude % 60));
    return text;
}

std::string UIText(const Key& a_key) {
    return Translator::Translation(a_key, translation::Keys::Namespace().UI);
}

}  // namespace

// The configuration must not be null. The base class is initialised before the members, so it
// reads the id before the pointer is moved away.
DeckEntry::DeckEntry(kel::game::configuration::DeckConfigurationPtr a_deckConfiguration)
    : SelectableItem(a_deckConfiguration->ConfigId()),
      m_deckConfiguration(std::move(a_deckConfiguration)) {
    const Key id = m_deckConfiguration->ConfigId();
    m_nameLabel = Child<kel::ui::Label>(id, StaticKey<"NameLabel">());
    m_deleteButton = Child<kel::ui::Button>(id, StaticKey<"DeleteButton">());
    m_editButton = Child<kel::ui::Button>(id, StaticKey<"EditButton">());
    m_detailsButton = Child<kel::ui::Button>(id, StaticKey<"DetailsButton">());
    m_statsButton = Child<kel::ui::Button>(id, StaticKey<"StatsButton">());
    m_abilitiesButton = Child<kel::ui::Button>(id, StaticKey<"AbilitiesButton">());
    m_buildButton = Child<kel::ui::TextButton>(id, StaticKey<"BuildButton">());
    m_buildRadLabel = Child<kel::ui::Label>(id, StaticKey<"BuildRadLabel">());
    m_buildTimeLabel = Child<kel::ui::Label>(id, StaticKey<"BuildTimeLabel">());
    m_heroButton = Child<kel::ui::Button>(id, StaticKey<"HeroButton">());
    m_heroLabel = Child<kel::ui::Label>(id, StaticKey<"HeroLabel">());
    m_deckCards = Child<kel::ui::controls::AbstractListControl>(id, StaticKey<"DeckCards">());
    m_statDetailsParent = Child<kel::mvc::KComponent>(id, StaticKey<"StatDetailsParent">());
    m_countLabel = Child<kel::ui::Label>(id, StaticKey<"CountLabel">());

    const Key& released = kel::ui::Keys::Signal::Input().Released;
    m_detailsButton->Connect(this, released, SlotDelegate(this, &DeckEntry::detailsSlot));
    m_statsButton->Connect(this, released, SlotDelegate(this, &DeckEntry::statsSlot));
    m_abilitiesButton->Connect(this, released, SlotDelegate(this, &DeckEntry::abilitiesSlot));
    // Escaping keeps markup typed into a deck name from being interpreted as formatting.
    m_nameLabel->SetText(platform::EscapeRichText(m_deckConfiguration->ConfigName()));
    m_heroLabel->SetText(
        Translator::Translation(m_deckConfiguration->Hero(), translation::Keys::Namespace().Hero));
}

void DeckEntry::Load(const kel::game::unit::DeckPtr& a_deck) {
    // Must run before m_deck changes, since followStock acts on the stock of the current m_deck;
    // afterwards the earlier stock could no longer be reached from here.
    followStock(false);
    m_deck = a_deck;
    m_hero = a_deck != nullptr ? a_deck->Hero() : nullptr;
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    if (a_deck != nullptr) {
        if (a_deck->Units().empty()) {
            a_deck->LoadTemplate();
        }
        for (const kel::game::unit::ActorPtr& unit : a_deck->Units()) {
            const auto& configuration = unit->UnitConfiguration();
            // A unit without a configuration still gets a card, under its own id and with no table
            // id.
            auto card = KObject::Make<DeckCard>(
                configuration != nullptr ? configuration->ConfigId() : unit->Id(),
                configuration != nullptr ? configuration->UnitTableId() : nullptr);
            card->Load(unit);
            (void)model->Append(card);
        }
    }
    m_deckCards->Load(model);
    // From here the new deck's stock is followed. The direct updateCount call shows the present
    // count without waiting for a change, and may also switch the mode of a row in selection mode.
    followStock(true);
    updateCount();
}

void DeckEntry::SelectionMode() {
    m_selectMode = true;
    HideDetails();
    SelectButton()->SetObjectEnabled(true);
    // Needed although HideDetails can show this button: coming from build mode, the build button
    // is still enabled during that call, so HideDetails leaves the details button hidden.
    m_detailsButton->SetObjectEnabled(true);
    m_deleteButton->SetObjectEnabled(false);
    m_editButton->SetObjectEnabled(false);
    m_buildButton->SetObjectEnabled(false);
    m_buildTimeLabel->SetObjectEnabled(false);
    m_buildRadLabel->SetObjectEnabled(false);
}

void DeckEntry::EditMode() {
    m_selectMode = false;
    HideDetails();
    SelectButton()->SetObjectEnabled(false);
    m_deleteButton->SetObjectEnabled(true);
    m_editButton->SetObjectEnabled(true);
    // Set explicitly for the same reason as in SelectionMode.
    m_detailsButton->SetObjectEnabled(true);
    m_buildButton->SetObjectEnabled(false);
    m_buildTimeLabel->SetObjectEnabled(false);
    m_buildRadLabel->SetObjectEnabled(false);
}

// Leaves m_selectMode alone on purpose of the stock logic: updateCount relies on it to bring a
// selection row back once copies are in stock.
void DeckEntry::BuildMode(bool a_buyMode) {
    HideDetails();
    SelectButton()->SetObjectEnabled(false);
    m_deleteButton->SetObjectEnabled(false);
    m_editButton->SetObjectEnabled(false);
    // Has to follow HideDetails, which shows this button when the row was not in build mode
    // before.
    m_detailsButton->SetObjectEnabled(false);
    m_buildButton->SetObjectEnabled(true);
    m_buildTimeLabel->SetObjectEnabled(true);
    m_buildRadLabel->SetObjectEnabled(true);
    const auto& texts = translation::Keys::UI();
    std::int32_t rad = 0;
    if (a_buyMode) {
        m_buildTimeLabel->SetText(UIText(texts.Instant));
        rad = m_deck != nullptr ? m_deck->RadBuyCost() : 0;
    } else {
        // Without a deck the offer reads 00.00:00:00 and 0 Rad.
        m_buildTimeLabel->SetText(FormatDuration(
            m_deck != nullptr ? m_deck->BuildDuration() : kel::progresssystem::TimeSpan::zero()));
        rad = m_deck != nullptr ? m_deck->RadBuildCost() : 0;
    }
    m_buildRadLabel->SetText(kel::ToText(rad) + " Rad");
    m_buildButton->Label()->SetText(UIText(a_buyMode ? texts.ButtonBuy : texts.ButtonBuild));
}

void DeckEntry::HideDetails() {
    setHeight(s_normalHeight);
    forEachCard([](DeckCard& a_card) { a_card.HideDetails(); });
    // The build button's flag stands in for the mode here, because m_selectMode does not tell
    // build mode from the others.
    if (!m_buildButton->ObjectEnabled()) {
        m_detailsButton->SetObjectEnabled(true);
    }
    m_abilitiesButton->SetObjectEnabled(false);
    m_statsButton->SetObjectEnabled(false);
    m_statDetailsParent->SetObjectEnabled(false);
}

// Expanding starts with the stats. The stats button is not touched, as HideDetails hid it when the
// row was collapsed.
void DeckEntry::detailsSlot(const BasicSignalParameterPtr&) {
    setHeight(s_detailHeight);
    forEachCard([](DeckCard& a_card) { a_card.ShowStats(); });
    m_detailsButton->SetObjectEnabled(false);
    m_abilitiesButton->SetObjectEnabled(true);
    m_statDetailsParent->SetObjectEnabled(true);
}

// Switching between stats and abilities keeps the expanded height; each slot hides its own button
// and offers the other one.
void DeckEntry::statsSlot(const BasicSignalParameterPtr&) {
    forEachCard([](DeckCard& a_card) { a_card.ShowStats(); });
    m_abilitiesButton->SetObjectEnabled(true);
    m_statsButton->SetObjectEnabled(false);
    m_statDetailsParent->SetObjectEnabled(true);
}

void DeckEntry::abilitiesSlot(const BasicSignalParameterPtr&) {
    forEachCard([](DeckCard& a_card) { a_card.ShowAbilities(); });
    m_abilitiesButton->SetObjectEnabled(false);
    m_statsButton->SetObjectEnabled(true);
    m_statDetailsParent->SetObjectEnabled(false);
}

void DeckEntry::countChangedSlot(const BasicSignalParameterPtr&) {
    updateCount();
}

// Following and unfollowing pass the same signal and slot, so the two calls pair up as long as
// m_deck is unchanged between them.
void DeckEntry::followStock(bool a_follow) {
    if (m_deck == nullptr) {
        return;
    }
    (void)kel::ui::FollowSignal(m_deck->Stock().get(), this,
                                kel::basic::Keys::Signal().CountChanged,
                                SlotDelegate(this, &DeckEntry::countChangedSlot), a_follow);
}

// In a selection row, a stock falling from 2 to 0 gives a red 0 and the buy offer; a rise to 1
// gives a black 1 and selection mode again. Each change there reruns a mode and so collapses open
// details. Outside selection mode only the label changes.
void DeckEntry::updateCount() {
    if (m_deck == nullptr || m_deck->Stock() == nullptr) {
        return;
    }
    const std::int32_t count = m_deck->Stock()->Count();
    m_countLabel->SetText(kel::ToText(count));
    const auto& colors = ui::Keys::Colors();
    if (count < 1) {
        m_countLabel->SetColorKey(colors.Red);
        if (m_selectMode) {
            BuildMode(true);
        }
    } else {
        m_countLabel->SetColorKey(colors.Black);
        if (m_selectMode) {
            SelectionMode();
        }
    }
}

void DeckEntry::setHeight(float a_height) {
    SetSize(platform::Vector2{Size().x, a_height});
}

// A missing model means no cards, so the modes can run before Load. Items that are not a DeckCard
// are passed over. The body lives in this source file, so the template can only be instantiated
// here.
template <class Operation>
void DeckEntry::forEachCard(Operation a_operation) const {
    const kel::ui::UIItemListModelPtr& model = m_deckCards->Model();
    if (model == nullptr) {
        return;
    }
    for (const kel::ui::UIItemPtr& item : model->Values()) {
        if (auto* card = dynamic_cast<DeckCard*>(item.get())) {
            a_operation(*card);
        }
    }
}

}  // namespace vandrel::deck
