#pragma once
// AbilityUIController: the road from an ability card to the active input's PerformAbility in
// the in-game UI's Ability mode. A picked card is activated when the unit can pay its points
// and the player its Rad (else the list is unfocused and the shortfall flashed): the stat frame
// shows it, the list is focused on it, the function bar hides and the Rad view shows its cost;
// an ability that takes a target offers its targets (units on the lane, nodes or lanes, by the
// kind of receiver its behaviour is) and a dragged-out card passes only with a target chosen.
// A confirmed card sets the target in the behaviour and performs the ability; then, or when
// the target cannot be set, it asks for CameraMovement through its mode requester. It never
// changes the mode itself.
//
// The cards follow the active person's selection; during the computer's or the remote
// player's turn they are not reloaded.
//
// Make it with KObject::Make<AbilityUIController>(round system, hud, battle view).

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/StaticKey.h"
#include "gameflow/gameui/GameUIModeRequester.h"
#include "gameflow/gameui/IGameHud.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/input/RoundSystem.h"

namespace vandrel::gameui {

class AbilityUIController : public kel::basic::KObject {
public:
    static constexpr const char* kTag = "AbilityUIController";

    AbilityUIController(kel::game::input::RoundSystemPtr a_roundSystem,
                        std::shared_ptr<IGameHud> a_hud, std::shared_ptr<IBattleView> a_battle);

    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(kel::structure::StaticKey<"AbilityUIController">());
    }

    [[nodiscard]] const GameUIModeRequesterPtr& ModeRequester() const noexcept {
        return m_modeRequester;
    }

    // Shows the card list.
    void Show();
    // The stat frame shows the current unit again; the list loses its selection and hides.
    void Hide();
    // Cards enabled and unselected, stat frame on the current unit, no Rad cost, function bar
    // default, no targets, camera on the node.
    void Deactivate();

    // The card list's "Selected" (the ability of the picked card) and "Confirmed" (the card
    // was dragged out and its target check passed).
    void CardPicked(const kel::game::capability::AbilityPtr& a_ability);
    void CardConfirmed(const kel::game::capability::AbilityPtr& a_ability);

protected:
    void PostConstruct() override;

private:
    void loadCards();
    // The target check of a focused ability that takes a target.
    [[nodiscard]] bool targetChosen();
    void onActivePlayerSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSelectedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::game::input::RoundSystemPtr m_roundSystem;
    std::shared_ptr<IGameHud> m_hud;
    std::shared_ptr<IBattleView> m_battle;
    GameUIModeRequesterPtr m_modeRequester;
};

using AbilityUIControllerPtr = std::shared_ptr<AbilityUIController>;

}  // namespace vandrel::gameui

KEL_TYPE_NAME(vandrel::gameui::AbilityUIController, "KEL.Game.Vandrel.GameUI.AbilityUIController")
