// Steps 1 to 4 of the journey: the campaign selection; a click on the Council opens its
// headquarters; the room with its top bar; a swipe to the next setting; the income filling
// over 30 s and collected by dragging its button; back to the bridge.

#include <filesystem>

#include "JourneyLegs.h"
#include "gameflow/StartGame.h"
#include "gameflow/menu/scenes/MenuScenes.h"
#include "headquarters/base/BaseRoomSceneEntries.h"
#include "headquarters/base/BaseUI.h"

namespace journey {

namespace {

using kel::structure::Key;
namespace menu = vandrel::menu::scenes;

constexpr Color kCollect{0.20F, 0.70F, 0.30F, 1.0F};

}  // namespace

bool StartLeg(JourneyWindow& a_journey) {
    // 1. The start.
    (void)vandrel::StartGame(a_journey.Engine());
    Check(a_journey.RunUntilTop(Key("CampaignSelection")),
          "the game opens on the campaign selection");
    if (const std::string path = a_journey.Shot("campaign"); !path.empty()) {
        const Screenshot shot(path);
        const auto council = menu::kCouncilButton;
        Check(shot.Loaded() && shot.Is(static_cast<int>(council.x + council.width / 2),
                                       static_cast<int>(council.y) + 20, menu::kCouncilColor),
              "the Council's button is drawn");
    }
    Check(!std::filesystem::exists(a_journey.UserBase()), "no headquarters file before a choice");

    // 2 and 3. The Council chosen by a click; its headquarters, first visit.
    a_journey.Click(menu::kCouncilButton.x + menu::kCouncilButton.width / 2.0F,
                    menu::kCouncilButton.y + 40.0F);
    Check(a_journey.RunUntil([&] { return a_journey.Room() != nullptr; }),
          "a click on the Council opens its headquarters");
    auto* room = a_journey.Room();
    if (room == nullptr) {
        return false;
    }
    a_journey.Host().Run(10);
    const auto& bar = room->Controller()->BaseUI();
    const std::int64_t startRad = a_journey.StoredRad();
    Check(startRad >= 0, "the Council's headquarters file is in place with a balance");
    if (const std::string path = a_journey.Shot("headquarters"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the bridge is drawn");
        Check(shot.Loaded() && shot.Is(545, 550, kBar), "the top bar is drawn");
        Check(shot.Loaded() && shot.Is(108, 224, kMarker) && shot.Is(548, 224, kMarker),
              "the terminals' markers are drawn");
        Check(shot.Loaded() && shot.Count({550, 570, 110, 26}, Bright) > 10,
              "the balance is drawn");
        Check(shot.Loaded() && !shot.Is(700, 20, kCollect), "nothing to collect yet");
    }

    // A swipe to the right: the next setting, the laboratory.
    a_journey.Drag(150, 150, 500);
    Check(room->Room()->CurrentSetting()->Id() == Key("Lab"), "a swipe shows the next setting");
    if (const std::string path = a_journey.Shot("swiped"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kLab), "the laboratory is drawn");
    }

    // 4. The income: 31 s on, the collect button shows; dragging it collects 5 Rad.
    a_journey.Clock().AdvanceSeconds(31);
    Check(a_journey.RunUntil(
              [&bar] {
                  const auto& frame = *bar->RadViewFrame();
                  return frame.GenerateContainer()->ObjectEnabled() &&
                         !frame.ProgressContainer()->ObjectEnabled();
              },
              180),
          "after 30 s the collect button shows in place of the income's progress");
    if (const std::string path = a_journey.Shot("income"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Count({670, 544, 122, 52}, [](const SDL_Color& a_color) {
                  return a_color.g > 150 && a_color.r < 90 && a_color.b < 110;
              }) > 500,
              "the collect button is drawn");
    }
    platform::Vector2 handle{};
    Check(a_journey.MiddleOf("RadGenerateHandle", handle), "the collect button's handle is found");
    a_journey.Drag(handle.x, handle.y, 150);
    Check(a_journey.StoredRad() == startRad + 5,
          "the drag collects 5 Rad, written: " + std::to_string(a_journey.StoredRad()));
    Check(bar->RadViewFrame()->RadLabel()->Text() == std::to_string(startRad + 5),
          "the balance shows it");

    // A swipe back to the bridge, where every leg starts.
    a_journey.Drag(650, 150, -500);
    a_journey.Host().Run(10);
    Check(a_journey.AtBridge(), "a swipe back shows the bridge");
    return a_journey.AtBridge();
}

}  // namespace journey
