#pragma once
// The HUD's fixture: the headless match scene on the shipped content with both sides set up
// (two people by default), their heroes built and a round system of 30-second turns, the game's
// texts and a colour table, and a GameWindow over it as the in-game UI controller makes it (no
// camera, weapon or target system: the window only keeps them); on demand the button system
// the function bar's view takes its buttons from.

#include <memory>
#include <vector>

#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "gameflow/hud/GameWindow.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchGuard.h"
#include "mechanics/match/MatchSetUp.h"
#include "mechanics/support/MatchFixture.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/ColorTable.h"

// After the battlefield's headers: it brings kel::game::ui, which they would take for kel::ui.
#include "content/herosystem/HeroSelectionSetUp.h"

namespace hudtest {

// Every colour is white.
class WhiteColors : public kel::ui::IColorTable {
public:
    [[nodiscard]] platform::Color FindColor(const kel::structure::Key&) const override {
        return platform::Color{1, 1, 1, 1};
    }
};

class HudTest : public matchtest::MatchTest {
protected:
    // Sets the match up with the sides' player types (side 0 moves first) and builds both
    // heroes; then makes the window.
    void SetUpSides(const kel::structure::Key& a_first = Human(),
                    const kel::structure::Key& a_second = Human()) {
        kel::match::MatchPlan plan;
        plan.playerTypes = {a_first, a_second};
        m_match = kel::match::SetUpMatch(Scene(), plan, m_book);
        ASSERT_TRUE(m_match.error.empty()) << m_match.error;
        m_round = kel::basic::KObject::Make<kel::game::input::RoundSystem>(m_match.players, 30.0F);
        for (const auto& player : m_match.players) {
            player->BuildHero();
        }
        m_window = kel::basic::KObject::Make<vandrel::hud::GameWindow>(m_round, nullptr, nullptr,
                                                                       nullptr, nullptr);
    }

    // The shown UI's canvas with its button area and the round button template
    // "UI.Button.Circle", the show system and the button system started over them.
    void StartButtonSystem() {
        ASSERT_TRUE(heroselectiontest::AddShownUITemplates(Engine()));
        const auto shows = heroselectiontest::StartShownUI(Engine());
        ASSERT_TRUE(StepUntil([&] { return shows->Completed(); }, 10));
        const auto buttons = heroselectiontest::StartButtons();
        ASSERT_TRUE(StepUntil([&] { return buttons->Completed(); }, 10));
    }

    [[nodiscard]] static const kel::structure::Key& Human() {
        return kel::game::unit::Keys::Player().HumanPlayerType;
    }
    [[nodiscard]] const kel::game::unit::FactionPtr& Side(std::size_t a_side) const {
        return m_book->sides[a_side];
    }
    [[nodiscard]] const vandrel::hud::GameWindowPtr& Window() const { return m_window; }
    [[nodiscard]] const kel::game::input::RoundSystemPtr& Round() const { return m_round; }
    [[nodiscard]] const std::vector<kel::game::input::IInputSystemPtr>& Players() const {
        return m_match.players;
    }

private:
    std::shared_ptr<WhiteColors> m_colors = std::make_shared<WhiteColors>();
    kel::ui::InstalledColorTable::Scope m_installedColors{{m_colors.get(), m_colors}};
    std::shared_ptr<kel::match::GuardBook> m_book = std::make_shared<kel::match::GuardBook>();
    kel::match::MatchSides m_match;
    kel::game::input::RoundSystemPtr m_round;
    vandrel::hud::GameWindowPtr m_window;
};

}  // namespace hudtest
