#pragma once
// MissionMapConfigFrame: the lobby of Story and Hotseat missions ("MissionMapConfigFrame" in
// the scene "MissionMapConfiguration"). Show lists the first player on the own side and every
// other on the enemy side, the mission's name (namespace "Mission") and the map's description
// ("small\n3 LaneS\n7 NodeS\n" for the lobby's map), its gains and pains, and an inactive,
// grey start button with the mission kind's icon. Once every player of the map's count has a
// deck the start button turns yellow and active (it never turns back). Start: the first press
// uses up the first human's copy, stores the configuration under "GameConfiguration", cuts
// the configuration's and the mission's connections, hides "DeckSelection" and replaces every
// scene by "Level1"; any later press does nothing.

#include <memory>
#include <string>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/lobby/AbstractMissionMapConfigFrame.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::lobby {

class MissionMapConfigFrame : public AbstractMissionMapConfigFrame {
public:
    MissionMapConfigFrame(kel::structure::Key a_id,
                          decksystem::DeckSelectionWindowPtr a_deckSelectionWindow,
                          kel::game::unit::IUnitLoaderPtr a_unitLoader);

    void Show() override;
    void Hide() override;
    // Colours the start button yellow and activates it when the map's player count is listed
    // and every listed player has a deck.
    void evaluateStartPossible();
    // Starts the match once (see above).
    void startGame();

    // The description of the map: its size word, lanes and nodes, each on a line.
    [[nodiscard]] static std::string MapDescription(const kel::game::map::MapConfiguration& a_map);

    [[nodiscard]] const kel::ui::ScrollAreaPtr& ScrollArea() const noexcept { return m_scrollArea; }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& StartGameButton() const noexcept {
        return m_startGameButton;
    }
    [[nodiscard]] const kel::ui::LabelPtr& MapNameLabel() const noexcept { return m_mapNameLabel; }
    [[nodiscard]] const kel::ui::LabelPtr& MapDescriptionLabel() const noexcept {
        return m_mapDescriptionLabel;
    }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& GainList() const noexcept {
        return m_gainList;
    }
    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& PainList() const noexcept {
        return m_painList;
    }

protected:
    void onDeckSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter) override;
    virtual void requestStartGameSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Whether the start has run.
    [[nodiscard]] bool StartingGame() const noexcept { return m_startingGame; }
    // The start button as Show leaves it: inactive, grey, labelled start.
    void resetStartButton();

private:
    kel::ui::ScrollAreaPtr m_scrollArea;
    kel::ui::GraphicalTextButtonPtr m_startGameButton;
    kel::ui::LabelPtr m_mapNameLabel;
    kel::ui::LabelPtr m_mapDescriptionLabel;
    kel::ui::controls::AbstractListControlPtr m_gainList;
    kel::ui::controls::AbstractListControlPtr m_painList;
    bool m_startingGame = false;
};

using MissionMapConfigFramePtr = std::shared_ptr<MissionMapConfigFrame>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::MissionMapConfigFrame, "KEL.Game.Vandrel.Lobby.MissionMapConfigFrame")
