#pragma once
// DeckEntry: one row of a deck list: the deck's name, its hero, a strip of unit cards
// (DeckCards, one DeckCard per template unit), the number of ready copies in stock and the
// buttons the surrounding window connects to and decides about. The row shows and hides its
// parts by mode, expands to show the cards' details, and keeps its stock count current. The
// children's ids are the row's id (the deck configuration's id) joined with their names.
// Shown and hidden mean ObjectEnabled.
//
//   mode       shown                                     hidden
//   selection  SelectButton, DetailsButton              DeleteButton, EditButton, the build offer
//   edit       DeleteButton, EditButton, DetailsButton  SelectButton, the build offer
//   build      the build offer (BuildButton, BuildTimeLabel, BuildRadLabel)
//                                                       SelectButton, DeleteButton, EditButton,
//                                                       DetailsButton
//
// Build mode offers the deck for its build cost with its build time ("dd.hh:mm:ss", days,
// hours, minutes and seconds of two digits each: 00.00:01:30 for 90 seconds) and the text
// "Button.Build"; buy mode for ten times that, "Instant", "Button.Buy". The Rad label reads
// "<amount> Rad". Every mode first collapses the details.
//
// The count label shows the stock's count on every change: red below 1, black otherwise; a row
// in selection mode turns into the buy offer while its stock is empty and back into selection
// mode when it is not. The deck's name is the player's own text, shown exactly as typed.

#include <memory>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/Deck.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/KComponent.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/progresssystem/Stock.h"
#include "ui/ui/Button.h"
#include "ui/ui/Label.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::deck {

class DeckEntry : public kel::ui::SelectableItem {
public:
    // The row's collapsed and expanded heights, in UI units.
    static constexpr float s_normalHeight = 300.0F;
    static constexpr float s_detailHeight = 960.0F;

    explicit DeckEntry(kel::game::configuration::DeckConfigurationPtr a_deckConfiguration);

    // Shows the deck: its hero, one card per template unit (the deck's templates are loaded
    // when it lists none yet), and its stock's count, followed from now on. A second Load stops
    // following the earlier deck's stock.
    void Load(const kel::game::unit::DeckPtr& a_deck);
    void SelectionMode();
    void EditMode();
    // The build offer; a_buyMode offers the instant buy. The selection-mode flag stays.
    void BuildMode(bool a_buyMode);
    // Collapses the details: the collapsed height, every card's details hidden, the details
    // button shown unless the build offer is, the stats and abilities buttons and the stat
    // details hidden.
    void HideDetails();

    [[nodiscard]] const kel::game::configuration::DeckConfigurationPtr& DeckConfiguration()
        const noexcept {
        return m_deckConfiguration;
    }
    [[nodiscard]] const kel::game::unit::DeckPtr& Deck() const noexcept { return m_deck; }
    [[nodiscard]] const kel::stats::StatSetPtr& Hero() const noexcept { return m_hero; }
    [[nodiscard]] bool InSelectMode() const noexcept { return m_selectMode; }

    [[nodiscard]] const kel::ui::LabelPtr& NameLabel() const noexcept { return m_nameLabel; }
    [[nodiscard]] const kel::ui::ButtonPtr& DeleteButton() const noexcept { return m_deleteButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& EditButton() const noexcept { return m_editButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& DetailsButton() const noexcept {
        return m_detailsButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& StatsButton() const noexcept { return m_statsButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& AbilitiesButton() const noexcept {
        return m_abilitiesButton;
    }
    [[nodiscard]] const kel::ui::TextButtonPtr& BuildButton() const noexcept {
        return m_buildButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& BuildRadLabel() const noexcept {
        return m_buildRadLabel;
    }
    [[nodiscard]] const kel::ui::LabelPtr& BuildTimeLabel() const noexcept {
        return m_buildTimeLabel;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& HeroButton() const noexcept { return m_heroButton; }
    [[nodiscard]] const kel::ui::LabelPtr& HeroLabel() const noexcept { return m_heroLabel; }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& DeckCards() const noexcept {
        return m_deckCards;
    }
    [[nodiscard]] const kel::mvc::KComponentPtr& StatDetailsParent() const noexcept {
        return m_statDetailsParent;
    }
    [[nodiscard]] const kel::ui::LabelPtr& CountLabel() const noexcept { return m_countLabel; }

private:
    void detailsSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void statsSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void abilitiesSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void countChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Follows, or stops following, the shown deck's stock.
    void followStock(bool a_follow);
    void updateCount();
    // Sets the row's height, keeping its width.
    void setHeight(float a_height);
    // Runs the operation on every DeckCard of the strip, in model order.
    template <class Operation>
    void forEachCard(Operation a_operation) const;

    kel::game::configuration::DeckConfigurationPtr m_deckConfiguration;
    kel::game::unit::DeckPtr m_deck;
    kel::stats::StatSetPtr m_hero;
    bool m_selectMode = false;

    kel::ui::LabelPtr m_nameLabel;
    kel::ui::ButtonPtr m_deleteButton;
    kel::ui::ButtonPtr m_editButton;
    kel::ui::ButtonPtr m_detailsButton;
    kel::ui::ButtonPtr m_statsButton;
    kel::ui::ButtonPtr m_abilitiesButton;
    kel::ui::TextButtonPtr m_buildButton;
    kel::ui::LabelPtr m_buildRadLabel;
    kel::ui::LabelPtr m_buildTimeLabel;
    kel::ui::ButtonPtr m_heroButton;
    kel::ui::LabelPtr m_heroLabel;
    kel::ui::controls::AbstractListControlPtr m_deckCards;
    kel::mvc::KComponentPtr m_statDetailsParent;
    kel::ui::LabelPtr m_countLabel;
};

using DeckEntryPtr = std::shared_ptr<DeckEntry>;

}  // namespace vandrel::deck

KEL_TYPE_NAME(vandrel::deck::DeckEntry, "KEL.Game.Vandrel.Deck.DeckEntry")
