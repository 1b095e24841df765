/*
 * Builds the in-game UI once, when the match's round system is there, and passes the match's calls
 * on to the controller it made. The constructor and the view setters only store what Init reads,
 * so a view set after Init does not reach the HUD. A non-null m_controller is the mark that Init
 * has run; the forwarding calls test it and until then do nothing or answer false.
 */
#include "gameflow/hud/InGameUI.h"

#include <utility>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"

namespace vandrel::hud {

InGameUI::InGameUI(kel::game::map::engine::CameraModeSystem* a_cameraSystem,
                   kel::resource::IResourceManagerPtr a_unitSprites,
                   kel::game::target::TemplateFactoryRef a_targetViews)
    : m_cameraSystem(a_cameraSystem),
      m_unitSprites(std::move(a_unitSprites)),
      m_targetViews(std::move(a_targetViews)) {}

InGameUI::~InGameUI() {
    if (m_hud != nullptr) {
        m_hud->Release();
    }
}

void InGameUI::SetViews(engine::GameWindowKBehavior* a_window,
                        minimap::engine::MiniMapKBehavior* a_miniMap,
                        engine::GameEndDialogKBehavior* a_endDialog) {
    m_windowView = a_window;
    m_miniMap = a_miniMap;
    m_endView = a_endDialog;
}

void InGameUI::Init(kel::game::map::Level* a_level,
                    const kel::game::input::RoundSystemPtr& a_roundSystem) {
    // A null round system builds nothing and leaves m_controller null, so a later Init with a real
    // one still goes through.
    if (m_controller != nullptr || a_roundSystem == nullptr) {
        return;
    }
    if (auto* miniMap = m_miniMap.Get()) {
        miniMap->Init(a_level);
    }
    // One selection is shared by the battle view and the window, so both see the same target.
    const auto targets = KObject::Make<kel::game::target::TargetSelectionSystem>(m_targetViews);
    m_battle = std::make_shared<gameui::BattleView>(m_cameraSystem.Get(), targets);
    // Reads the weapon selection through m_battle, so the battle view must be made first.
    auto window = KObject::Make<GameWindow>(a_roundSystem, m_cameraSystem.Get(),
                                            &m_battle->WeaponSelection(), targets, m_unitSprites);
    m_hud = KObject::Make<GameHud>(std::move(window));
    m_hud->AttachWindowView(m_windowView.Get());
    m_hud->AttachMiniMap(m_miniMap.Get());
    m_hud->AttachEndDialogView(m_endView.Get());
    m_hud->AttachGestureView(m_gestureView.Get());
    m_controller = KObject::Make<gameui::GameUIController>(m_hud, m_battle);
    m_hud->Bind(m_controller);
    (void)targets->Connect(
        this, kel::basic::Keys::Signal().Selected,
        kel::basic::SlotDelegate(
            kel::basic::SlotGuard(this),
            [this](const kel::basic::BasicSignalParameterPtr&) { m_controller->TargetChanged(); }));
    m_controller->Init(a_level, a_roundSystem);
}

void InGameUI::StartGame() {
    if (m_controller != nullptr) {
        m_controller->StartGame();
    }
}

void InGameUI::OtherPlayerLeft() {
    if (m_controller != nullptr) {
        m_controller->OtherPlayerLeft();
    }
}

bool InGameUI::PlayerLeft() const {
    return m_controller != nullptr && m_controller->PlayerLeft();
}

// The answer changes with Init, so a subscriber that asked earlier holds this object and must ask
// again to hear the controller.
kel::basic::ISignalPublisher& InGameUI::Publisher() {
    if (m_controller != nullptr) {
        return m_controller->Publisher();
    }
    return *this;
}

}  // namespace vandrel::hud
