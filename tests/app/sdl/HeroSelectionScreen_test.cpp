// The hero selection in a real window: the scene stack opens "HeroSelection" over the shipped
// content (the packaged databases of this build, in a data folder of its own), drawn by the SDL
// host. The screenshot shows the chosen faction's two hero cards in their frames with their
// names; a click on the second card, pushed into SDL's queue, shows that hero in the hero
// window, and a click on the select button hands it to the deck being made. The pictures may
// still be placeholders, so the frames and colours are checked, not the art. Exits 0 when every
// check holds, 1 when one fails, 77 (skipped) when there is no display to open a window on.
//
// Usage: test_hero_selection_screen SCREENSHOT_PREFIX

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ScreenChecks.h"
#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/herosystem/HeroSelectionSetUp.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/herosystem/scenes/HeroSelectionScene.h"
#include "core/basic/ICompleteable.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/Key.h"
#include "mechanics/StartLibrary.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/sdl/SdlHost.h"
#include "ui/scene/SceneStack.h"

namespace {

using kel::structure::Key;
using screenchecks::Bright;
using screenchecks::Check;
using screenchecks::Click;
using screenchecks::Screenshot;
using screenchecks::Shoot;
using CardView = vandrel::herosystem::engine::HeroCardControlKBehavior;

// Runs frames until the operation completes, at most the count; true when it did.
bool RunUntil(platform::sdl::SdlHost& a_host, const kel::basic::ICompleteable& a_operation,
              int a_frames) {
    for (int i = 0; i < a_frames && !a_operation.Completed(); ++i) {
        a_host.Run(1);
    }
    return a_operation.Completed();
}

// The shown hero card views, left to right.
std::vector<CardView*> Cards(const platform::Engine& a_engine) {
    std::vector<CardView*> shown;
    for (CardView* card : a_engine.FindObjectsOfType<CardView>()) {
        if (card->Object().ActiveInHierarchy() && card->KComponent() != nullptr) {
            shown.push_back(card);
        }
    }
    std::sort(shown.begin(), shown.end(), [](CardView* a_left, CardView* a_right) {
        return platform::RectTransform::ScreenRectOf(a_left->Object()).x <
               platform::RectTransform::ScreenRectOf(a_right->Object()).x;
    });
    return shown;
}

// The text of the active widget of the named object; "-" when there is none.
std::string Shown(const platform::Engine& a_engine, const std::string& a_object) {
    for (auto* text : a_engine.FindObjectsOfType<platform::TextWidget>()) {
        if (text->Object().Name() == a_object && text->Object().ActiveInHierarchy()) {
            return text->Text();
        }
    }
    return "-";
}

void CheckCards(const Screenshot& a_shot, const std::vector<CardView*>& a_cards) {
    for (std::size_t i = 0; i < a_cards.size(); ++i) {
        const platform::Rect card = platform::RectTransform::ScreenRectOf(a_cards[i]->Object());
        const std::string which = "hero card " + std::to_string(i + 1);
        Check(a_shot.Is(static_cast<int>(card.x) + 4, static_cast<int>(card.y) + 4,
                        vandrel::crafting::scenes::kHeroCardFrame) &&
                  a_shot.Is(static_cast<int>(card.Right()) - 5, static_cast<int>(card.y) + 4,
                            vandrel::crafting::scenes::kHeroCardFrame),
              which + "'s frame is drawn");
        Check(a_shot.Count({card.x, card.y, card.width, card.height}, Bright) > 30,
              which + "'s name is drawn on it");
    }
}

int Run(const std::string& a_prefix) {
    platform::ResetQuit();
    const std::filesystem::path data = a_prefix + "_data";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::filesystem::create_directories(data);
    platform::SetPersistentDataPath(data);
    platform::SetResourcesPath(VANDREL_PACKAGED_RESOURCES);
    kel::StartLibrary();

    platform::Engine engine;
    Check(heroselectiontest::AddShownUITemplates(engine), "the shown UI's templates are in place");
    platform::sdl::HostOptions options;
    options.title = "Vandrel hero selection";
    options.width = screenchecks::kWidth;
    options.height = screenchecks::kHeight;
    options.softwareRendering = true;
    std::string error;
    std::unique_ptr<platform::sdl::SdlHost> host =
        platform::sdl::SdlHost::Open(engine, options, error);
    if (host == nullptr) {
        std::printf("SKIP: %s\n", error.c_str());
        return screenchecks::kSkipped;
    }

    Check(RunUntil(*host, *heroselectiontest::StartShownUI(engine), 30), "the shown UI starts");
    Check(RunUntil(*host, *heroselectiontest::StartButtons(), 30), "the buttons are loaded");
    auto deck = std::make_shared<kel::game::configuration::DBInsertDeckConfiguration>(
        "New deck", std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Key("Council"));
    store->InsertConfig(Key("DeckConfiguration"), deck);
    const auto load = kel::scene::SceneStack::Instance()->Push(Key("HeroSelection"), true,
                                                               kel::scene::PushMode::Single);
    Check(RunUntil(*host, *load, 240) && !load->Failed(), "the hero selection opens");

    const std::vector<CardView*> cards = Cards(engine);
    Check(cards.size() == 2U, "Council's two heroes are listed");
    const std::string first = a_prefix + "_cards.png";
    Check(Shoot(*host, first), "the cards' screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(first);
        Check(shot.Loaded(), "the screenshot has the window's size");
        if (shot.Loaded()) {
            CheckCards(shot, cards);
        }
    }
    if (cards.size() != 2U) {
        return 0;
    }

    const platform::Vector2 second =
        platform::RectTransform::ScreenRectOf(*cards[1]->Object().Child(0)).Center();
    Click(*host, second.x, second.y);
    Check(Shown(engine, "NameLabel") == "Varro Ironhand",
          "a click on the second card shows Varro in the hero window");
    auto* entry = engine.FindObjectOfType<vandrel::herosystem::HeroSelectionSceneEntry>();
    auto* select = entry != nullptr ? entry->HeroSelectionWindowView()->SelectButtonView() : nullptr;
    Check(select != nullptr, "the select button is shown");
    const std::string chosen = a_prefix + "_chosen.png";
    Check(Shoot(*host, chosen), "the chosen screenshot is written: " + host->ScreenshotError());
    {
        const Screenshot shot(chosen);
        if (shot.Loaded()) {
            Check(shot.Is(340, 320, vandrel::herosystem::scenes::kHeroWindow),
                  "the hero window is drawn");
            Check(shot.Count({350, 490, 410, 40}, Bright) > 30, "the hero's name is drawn");
            if (select != nullptr) {
                const platform::Rect button =
                    platform::RectTransform::ScreenRectOf(select->Object());
                Check(shot.Is(static_cast<int>(button.x) + 3, static_cast<int>(button.y) + 3,
                              heroselectiontest::kSelectButton),
                      "the select button is drawn");
            }
        }
    }
    if (select != nullptr) {
        const platform::Vector2 at = platform::RectTransform::ScreenRectOf(select->Object()).Center();
        Click(*host, at.x, at.y);
    }
    Check(deck->Hero() == Key("Council.Hero.Varro"), "a click on select stores Varro on the deck");

    screenchecks::CloseWindow(host);
    std::filesystem::remove_all(data, ignored);
    return 0;
}

}  // namespace

int main(int a_argc, char** a_argv) {
    return screenchecks::Main(a_argc, a_argv, &Run);
}
