// The deck building frame's cards: filling one by one as the build's percentage rises, over
// decks of 1, 3, 0 and more than 100 units, and their build picture.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "headquarters/decksystem/DeckBuildingCard.h"
#include "support/EngineTest.h"

namespace {

using vandrel::decksystem::DeckBuildingCard;
using vandrel::decksystem::DeckBuildingCardPtr;

std::vector<DeckBuildingCardPtr> Cards(int a_count) {
    std::vector<DeckBuildingCardPtr> cards;
    for (int i = 0; i < a_count; ++i) {
        cards.push_back(kel::basic::KObject::Make<DeckBuildingCard>(
            kel::structure::Key("Unit" + std::to_string(i)), kel::mvc::MakeTableId(i)));
    }
    return cards;
}

// Each card as its fill in hundredths, "x" when disabled, "*" when it is the filling card;
// only the cards at the positions asked for.
std::string State(const std::vector<DeckBuildingCardPtr>& a_cards,
                  const vandrel::decksystem::DeckCardFill& a_fill,
                  const std::vector<std::size_t>& a_shown) {
    std::string state;
    for (const std::size_t i : a_shown) {
        const auto& card = a_cards.at(i);
        state += std::to_string(std::lround(card->CardSprite()->Fill() * 100.0F)) +
                 (card->Disabled() ? "x" : "") + (card == a_fill.Current() ? "*" : "") + " ";
    }
    return state;
}

TEST(DeckCardFill, CardsFillOneByOneAsTheBuildAdvances) {
    struct Step {
        int percentage;
        const char* state;
    };
    const struct {
        int cards;
        std::vector<std::size_t> shown;
        std::vector<Step> steps;
    } cases[] = {
        {1, {0}, {{0, "0* "}, {50, "50* "}, {99, "99* "}}},
        {3,
         {0, 1, 2},
         {{0, "0* 0x 0x "},
          {20, "61* 0x 0x "},
          {40, "100 21* 0x "},
          {40, "100 21* 0x "},
          {70, "100 100 12* "},
          {99, "100 100 100* "}}},
        {150,  // more than 100 units: each takes one percent
         {0, 1, 40, 41, 149},
         {{0, "0* 0x 0x 0x 0x "}, {40, "100 100 0* 0x 0x "}, {99, "100 100 100 100 0x "}}},
    };
    for (const auto& testCase : cases) {
        const auto cards = Cards(testCase.cards);
        vandrel::decksystem::DeckCardFill fill;
        for (const Step& step : testCase.steps) {
            fill.Fill(cards, step.percentage);
            EXPECT_EQ(State(cards, fill, testCase.shown), step.state)
                << testCase.cards << " cards at " << step.percentage << " %";
        }
    }
}

TEST(DeckCardFill, NoCardsFillNothing) {
    vandrel::decksystem::DeckCardFill fill;
    for (const int percentage : {0, 50, 100}) {
        fill.Fill({}, percentage);
        EXPECT_EQ(fill.Current(), nullptr);
    }
}

class BuildingCardPicture : public testsupport::EngineTest {};

// A unit whose links lack its build picture is named in the log and shows no picture; a unit
// without links is shown without a word.
TEST_F(BuildingCardPicture, AUnitWithoutItsBuildPictureIsLoggedAndShowsNone) {
    const auto unit = [](const char* a_id, bool a_links) {
        return kel::basic::KObject::Make<kel::game::unit::Actor>(
            kel::structure::Key(a_id), kel::structure::Key("Council.Gladius"),
            std::vector<kel::game::crafting::SlotIdPtr>{},
            a_links ? kel::basic::KObject::Make<kel::resource::ResourceLinks>(
                          kel::structure::Key("Council.Gladius"))
                    : nullptr);
    };
    const auto cards = Cards(2);
    cards[0]->Load(unit("Linked", true));
    cards[1]->Load(unit("Bare", false));
    int logged = 0;
    for (const std::string& line : LogLines()) {
        logged += line.find("Cant find BuildCardSprite for Unit0") != std::string::npos;
        EXPECT_EQ(line.find("Cant find BuildCardSprite for Unit1"), std::string::npos);
    }
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(cards[0]->CardSprite()->Resource(), nullptr);
    EXPECT_NE(cards[0]->Payload(), nullptr);
}

}  // namespace
