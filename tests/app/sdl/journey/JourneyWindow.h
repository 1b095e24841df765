#pragma once
// The window journey's shared state: the real game started over the packaged resources and a
// fresh data folder on a manual clock, shown in an SDL window and driven by pointer events
// only. Its legs (JourneyLegs.h) each start and end in the headquarters room at the bridge,
// so they run one after another in one process; each keeps a screenshot per step,
// "<prefix>_<n>_<step>.png", in the test's folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../ScreenChecks.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/multiplayer/IMultiplayerClient.h"
#include "platform/sdl/SdlHost.h"

namespace vandrel::base {
class BaseRoomControllerSceneEntry;
}
namespace vandrel::deck {
class DeckEntry;
}
namespace vandrel::decksystem {
class DeckSelectionWindow;
}
namespace vandrel::hud {
class GameWindow;
}
namespace vandrel::missionsystem::engine {
class MissionTargetViewKBehavior;
}

namespace journey {

using namespace screenchecks;  // NOLINT: the checks every leg makes

// The room's colours and pieces as drawn at the bridge.
inline constexpr Color kBridge{0.10F, 0.30F, 0.22F, 1.0F};
inline constexpr Color kLab{0.30F, 0.16F, 0.26F, 1.0F};
inline constexpr Color kBar{0.08F, 0.08F, 0.10F, 1.0F};
inline constexpr Color kMarker{0.90F, 0.70F, 0.10F, 1.0F};

class JourneyWindow {
public:
    // Opens the window over a fresh "<prefix>_data" folder; Opened() is false without one.
    explicit JourneyWindow(std::string a_prefix);
    ~JourneyWindow();
    JourneyWindow(const JourneyWindow&) = delete;
    JourneyWindow& operator=(const JourneyWindow&) = delete;

    [[nodiscard]] bool Opened() const { return m_host != nullptr; }
    [[nodiscard]] std::string OpenError() const { return m_error; }
    platform::Engine& Engine() { return m_engine; }
    platform::sdl::SdlHost& Host() { return *m_host; }
    platform::ManualClock& Clock() { return m_clock; }
    [[nodiscard]] const std::filesystem::path& Data() const { return m_data; }

    // Runs frames until the condition holds, at most the limit; whether it holds.
    template <class Condition>
    bool RunUntil(Condition a_condition, int a_limit = 600) {
        for (int frame = 0; frame < a_limit && !a_condition(); ++frame) {
            m_host->Run(1);
        }
        return a_condition();
    }
    // Runs frames until the scene of the key is the stack's top.
    bool RunUntilTop(const kel::structure::Key& a_scene, int a_limit = 600);

    // The step's screenshot, kept as "<prefix>_<n>_<step>.png"; its path, empty when not
    // written (which is a failed check).
    std::string Shot(const std::string& a_step);

    // Pointer events at engine coordinates (origin bottom-left).
    void Click(float a_x, float a_y);
    // A drag with the left button from the point, in ten steps of the distance.
    void Drag(float a_x, float a_y, float a_dx, float a_dy = 0.0F);
    // A click in the middle of the first active object of the name; false when there is none.
    bool ClickNamed(const std::string& a_name);
    // The middle of the first active object of the name; false when there is none.
    bool MiddleOf(const std::string& a_name, platform::Vector2& a_middle) const;

    // The room's scene entry while the headquarters is loaded, else null.
    vandrel::base::BaseRoomControllerSceneEntry* Room();
    // Whether the room is on top and shows the bridge.
    bool AtBridge();
    // Swipes (drags) the room until it shows the setting; whether it does.
    bool SwipeTo(const kel::structure::Key& a_setting);

    // The chosen faction's user base ("DB/<Faction>UserBase.db").
    void SetFaction(std::string a_faction) { m_faction = std::move(a_faction); }
    [[nodiscard]] std::filesystem::path UserBase() const;
    // The single integer of a query on the user base (-1 without a row).
    [[nodiscard]] std::int64_t Scalar(const std::string& a_query) const;
    [[nodiscard]] std::int64_t StoredRad() const;
    [[nodiscard]] std::int64_t StoredStock(const kel::structure::Key& a_deck) const;

    // A row's parts: the first active object of the name below the root (depth first, none
    // without one), a click in the middle of an active object (false for none), and the scene
    // object of the active view of the type bound to the model (none without one).
    static const platform::SceneObject* Descendant(const platform::SceneObject& a_root,
                                                   const std::string& a_name);
    bool ClickObject(const platform::SceneObject* a_object);
    template <class View, class Model>
    const platform::SceneObject* ViewOfType(const Model& a_model) const {
        for (auto* view : m_engine.FindObjectsOfType<View>()) {
            if (view->KComponent() == a_model && view->Object().ActiveInHierarchy()) {
                return &view->Object();
            }
        }
        return nullptr;
    }

    // Taps on what a model shows, as a person taps what he sees.
    // The first active view bound to the model; none when no view shows it.
    [[nodiscard]] platform::SceneObject* ViewOf(const kel::mvc::KComponentPtr& a_model) const;
    // Whether a tap at the point reaches the object (or one of its children).
    [[nodiscard]] bool Reaches(const platform::SceneObject& a_object,
                               platform::Vector2 a_point) const;
    // Where a person taps the object: its middle, or the first point of a grid over it that
    // reaches it when something covers the middle (noted); false when nothing of it does.
    bool TapPoint(const platform::SceneObject& a_object, platform::Vector2& a_point) const;
    // A tap on the object where a person sees it; false (noted) when no tap reaches it.
    bool Tap(const platform::SceneObject& a_object);
    // A tap on the model's view; false without a view a tap reaches.
    bool ClickViewOf(const kel::mvc::KComponentPtr& a_model);

    // The network lobby's relay.
    // Points the game's network connector at the relay on the host and port, as the game's
    // --relay does; gives the client it had, for the leg to give back.
    std::shared_ptr<platform::multiplayer::IMultiplayerClient> UseRelay(const std::string& a_host,
                                                                        std::uint16_t a_port);

    // Ways to the room's terminals, the mission map's markers and the HUD's skip points.
    // A tap on the room's terminal of the scene; whether its scene is on top then.
    bool OpenTerminal(const kel::structure::Key& a_scene);
    // The mission map's marker of the mission; none when the map shows none.
    [[nodiscard]] vandrel::missionsystem::engine::MissionTargetViewKBehavior* MissionMarker(
        const kel::structure::Key& a_mission) const;
    // A click on the pip after the spent points (the current one at rest: a click makes it the
    // skip point, a second click skips) near its upper edge, clear of the function bar's
    // buttons; false when the HUD shows no such pip.
    bool ClickPip(const vandrel::hud::GameWindow& a_window);
    // Runs frames until the headquarters room is loaded again and on top (after a match), then
    // swipes it to the bridge; whether it is back in the room.
    bool BackInRoom();
    // Buys a copy of the deck choice's row through its build button and the finish dialog, by
    // way of the insufficient-Rad dialog and the shop when short of Rad; whether a copy of its
    // deck is stored then.
    bool BuyDeckCopy(const vandrel::decksystem::DeckSelectionWindow& a_decks,
                     const std::shared_ptr<vandrel::deck::DeckEntry>& a_row);

private:
    std::string m_prefix;
    std::filesystem::path m_data;
    std::string m_faction = "Council";
    platform::ManualClock m_clock;
    platform::IClock* m_previousClock = nullptr;
    platform::Engine m_engine;
    std::unique_ptr<platform::sdl::SdlHost> m_host;
    std::string m_error;
    int m_shots = 0;
};

// The single integer of a query on a database file (-1 without a row).
std::int64_t ScalarOf(const std::filesystem::path& a_path, const std::string& a_query);

}  // namespace journey
