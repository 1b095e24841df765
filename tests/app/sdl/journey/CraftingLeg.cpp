// Steps 5 and 6 of the journey: the workshop terminal opens the unit configuration overview (a
// tab per unit type, the designs' cards and "new" at the end of each); a delete asks first and
// names the decks that lose the design; the new card's name dialog, typed into, leads to unit
// crafting. There a tab per slot; a tap on a card previews the part with its bonus and malus,
// Mount confirms it and offers its ability, another tab puts a previewed part back, a drag
// turns the camera around the unit; leaving saves (or reverts) the design. The design made
// here is deleted again at the end, so the later legs find the starter decks whole.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "JourneyLegs.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/unit/Actor.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/scenes/CraftingUIScene.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "content/ui/control/UnitCardControls.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/crafting/UnitCraftingWindow.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WorldShape.h"
#include "ui/ui/engine/TextInputKBehavior.h"

namespace journey {

namespace {

using kel::structure::Key;
using vandrel::crafting::UnitConfigurationOverviewSceneEntry;
using vandrel::crafting::UnitConfigurationOverviewWindow;
using vandrel::crafting::UnitCraftingSceneEntry;
using vandrel::crafting::UnitCraftingWindow;
using ItemView = kel::mvc::engine::KComponentKBehavior;

// The workshop terminal's place on the bridge.
constexpr float kWorkshopX = 400.0F;
constexpr float kWorkshopY = 120.0F;
// The bonus and malus panels of the crafting layout, on the screen.
constexpr Rect kStatBonus{
    vandrel::crafting::scenes::kStatBonus.x, vandrel::crafting::scenes::kStatBonus.y,
    vandrel::crafting::scenes::kStatBonus.width, vandrel::crafting::scenes::kStatBonus.height};
constexpr Rect kStatMalus{
    vandrel::crafting::scenes::kStatMalus.x, vandrel::crafting::scenes::kStatMalus.y,
    vandrel::crafting::scenes::kStatMalus.width, vandrel::crafting::scenes::kStatMalus.height};

// The bonus panel's text.
bool Green(const SDL_Color& a_color) {
    return a_color.g > 180 && a_color.r < 150 && a_color.b < 150;
}

// The crafting layout's tab face.
constexpr Color kTab{0.22F, 0.26F, 0.32F, 1.0F};
// The name the journey gives its design.
constexpr const char* kDesign = "Vanguard";

std::string Hash(const Key& a_key) {
    return std::to_string(a_key.Hash());
}

// The shown view of the model; null when none shows it.
ItemView* ViewOf(JourneyWindow& a_journey, const kel::mvc::KComponentPtr& a_model) {
    if (a_model == nullptr) {
        return nullptr;
    }
    for (auto* view : a_journey.Engine().FindObjectsOfType<ItemView>()) {
        if (view->KComponent() == a_model && view->Object().ActiveInHierarchy()) {
            return view;
        }
    }
    return nullptr;
}

// A click in the middle of the model's shown view; false when none shows it.
bool ClickView(JourneyWindow& a_journey, const kel::mvc::KComponentPtr& a_model) {
    ItemView* view = ViewOf(a_journey, a_model);
    if (view == nullptr) {
        return false;
    }
    const platform::Vector2 middle = Middle(view->Object());
    a_journey.Click(middle.x, middle.y);
    return true;
}

Rect RectOf(const platform::SceneObject& a_object) {
    return platform::RectTransform::ScreenRectOf(a_object);
}

// Chooses the tab by pointer: the tabs show again through the chosen tab's name first when
// another tab is chosen.
bool ChooseTab(JourneyWindow& a_journey, const vandrel::ui::viewmodel::CardViewFrame& a_frame,
               const kel::ui::UIItemPtr& a_tab) {
    if (a_frame.TabList()->CurrentItem() == a_tab) {
        return true;
    }
    if (ViewOf(a_journey, a_tab) == nullptr) {
        (void)ClickView(a_journey, a_frame.ActiveTabControl());
    }
    return ClickView(a_journey, a_tab) && a_frame.TabList()->CurrentItem() == a_tab;
}

// True when the shot shows the frame's tabs: each shown tab's face, or the chosen tab's name.
bool TabsDrawn(JourneyWindow& a_journey, const Screenshot& a_shot,
               const vandrel::ui::viewmodel::CardViewFrame& a_frame) {
    if (!a_shot.Loaded()) {
        return false;
    }
    if (auto* active = ViewOf(a_journey, a_frame.ActiveTabControl())) {
        return a_shot.Count(RectOf(active->Object()), Bright) > 20;
    }
    int drawn = 0;
    for (const auto& tab : a_frame.TabList()->Model()->Values()) {
        if (auto* view = ViewOf(a_journey, tab)) {
            const Rect rect = RectOf(view->Object());
            drawn +=
                a_shot.Is(static_cast<int>(rect.x) + 3, static_cast<int>(rect.y) + 3, kTab) ? 1 : 0;
        }
    }
    return drawn == static_cast<int>(a_frame.TabList()->Model()->Values().size());
}

// The design of a configuration card; none for the new card.
std::string DesignName(const kel::ui::UIItemPtr& a_card) {
    const auto card = std::dynamic_pointer_cast<vandrel::ui::control::UnitCardControl>(a_card);
    const auto unit = card != nullptr
                          ? std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload())
                          : nullptr;
    return unit != nullptr && unit->UnitConfiguration() != nullptr
               ? unit->UnitConfiguration()->ConfigName()
               : std::string();
}

// The tab whose cards hold the design, and its card; none when no tab holds it.
std::pair<kel::ui::UIItemPtr, kel::ui::UIItemPtr> FindDesign(
    const UnitConfigurationOverviewWindow& a_window, const std::string& a_name) {
    for (const auto& [tab, cards] : a_window.CardModels()) {
        for (const auto& card : cards->Values()) {
            if (DesignName(card) == a_name) {
                return {tab, card};
            }
        }
    }
    return {};
}

UnitConfigurationOverviewSceneEntry* Overview(JourneyWindow& a_journey) {
    auto* entry = a_journey.Engine().FindObjectOfType<UnitConfigurationOverviewSceneEntry>();
    return entry != nullptr && entry->Window() != nullptr ? entry : nullptr;
}

UnitCraftingSceneEntry* Crafting(JourneyWindow& a_journey) {
    auto* entry = a_journey.Engine().FindObjectOfType<UnitCraftingSceneEntry>();
    return entry != nullptr && entry->Window() != nullptr &&
                   entry->Window()->Configurator()->Current() != nullptr
               ? entry
               : nullptr;
}

std::filesystem::path Designs(const JourneyWindow& a_journey) {
    return a_journey.Data() / "DB" / "UserConfiguration.db";
}

// The stored key of the design of the name (-1 without one).
std::int64_t StoredDesign(const JourneyWindow& a_journey, const std::string& a_name) {
    return ScalarOf(Designs(a_journey),
                    "SELECT UnitConfigurationKey FROM UnitConfiguration WHERE "
                    "UnitConfigurationName = '" +
                        a_name + "'");
}

// The equipment stored in the design's slot (-1 without a mount).
std::int64_t StoredMount(const JourneyWindow& a_journey, std::int64_t a_design, const Key& a_slot) {
    return ScalarOf(Designs(a_journey),
                    "SELECT EquipmentKey FROM UnitMount WHERE "
                    "UnitConfigurationKey = " +
                        std::to_string(a_design) + " AND SlotKey = " + Hash(a_slot));
}

std::int64_t EquipmentHash(const kel::game::crafting::EquipmentPtr& a_equipment) {
    if (a_equipment == nullptr) {
        return -1;
    }
    const Key key =
        a_equipment->Configuration() != nullptr
            ? a_equipment->Configuration()->EquipmentKey()
            : (a_equipment->Resources() != nullptr ? a_equipment->Resources()->Category() : Key());
    return static_cast<std::int64_t>(key.Hash());
}

// The equipment of an equipment card.
kel::game::crafting::EquipmentPtr EquipmentOf(const kel::ui::UIItemPtr& a_card) {
    const auto card = std::dynamic_pointer_cast<vandrel::ui::control::EquipmentCardControl>(a_card);
    return card != nullptr
               ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload())
               : nullptr;
}

// The first card of the tab whose equipment the slot does not hold now.
kel::ui::UIItemPtr OtherCard(const UnitCraftingWindow& a_window, std::size_t a_tab) {
    const auto slot = a_window.SlotOf(a_window.CardModels().at(a_tab).first);
    const auto unit = a_window.Configurator()->Current();
    for (const auto& card : a_window.CardModels().at(a_tab).second->Values()) {
        if (EquipmentOf(card) != nullptr && EquipmentOf(card) != unit->Slot(slot) &&
            card != a_window.MountedCard(slot)) {
            return card;
        }
    }
    return nullptr;
}

// The card of the tab that shows the equipment of the key.
kel::ui::UIItemPtr CardOf(const UnitCraftingWindow& a_window, std::size_t a_tab,
                          const char* a_equipment) {
    for (const auto& card : a_window.CardModels().at(a_tab).second->Values()) {
        if (EquipmentHash(EquipmentOf(card)) ==
            static_cast<std::int64_t>(Key(a_equipment).Hash())) {
            return card;
        }
    }
    return nullptr;
}

// How many pixels of the unit's own colour lie around its screen point.
int UnitPixels(JourneyWindow& a_journey, const Screenshot& a_shot,
               const kel::game::unit::ActorPtr& a_unit) {
    auto* view =
        vandrel::crafting::CraftingController::Instance()->UnitLoader()->RetrieveKBehavior(a_unit);
    const auto* shape =
        view != nullptr ? view->Object().GetBehavior<platform::WorldShape>() : nullptr;
    return shape != nullptr ? ShapePixels(a_journey.Engine(), a_shot, *shape) : 0;
}

// The shown input field of the text input; null when none shows it.
const platform::SceneObject* FieldOf(JourneyWindow& a_journey,
                                     const kel::ui::TextInputPtr& a_input) {
    for (auto* view : a_journey.Engine().FindObjectsOfType<kel::ui::engine::TextInputKBehavior>()) {
        if (view->TextInput() == a_input && view->Object().ActiveInHierarchy()) {
            return &view->Object();
        }
    }
    return nullptr;
}

// Types the text into the shown input field of the text input, after a click on it.
bool TypeInto(JourneyWindow& a_journey, const kel::ui::TextInputPtr& a_input,
              const std::string& a_text) {
    const platform::SceneObject* field = FieldOf(a_journey, a_input);
    if (field == nullptr) {
        return false;
    }
    const platform::Vector2 middle = Middle(*field);
    a_journey.Click(middle.x, middle.y);
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", a_text.c_str());
    SDL_PushEvent(&typed);
    a_journey.Host().Run(2);
    return true;
}

}  // namespace

namespace {

// 5. The overview as it opens: a tab per unit type, each ending with the new card.
void CheckOverview(JourneyWindow& a_journey, const UnitConfigurationOverviewWindow& a_window) {
    const auto& frame = *a_window.CraftingWindow()->CardViewFrame();
    bool endsWithNew = a_window.CardModels().size() == 4U;
    for (const auto& [tab, cards] : a_window.CardModels()) {
        endsWithNew = endsWithNew && !cards->Values().empty() &&
                      cards->Values().back() == a_window.NewConfigurationCard();
    }
    Check(endsWithNew, "a tab per Council unit type, each ending with the new card");
    Check(ViewOf(a_journey, a_window.DeleteButton()) == nullptr &&
              ViewOf(a_journey, a_window.ModifyButton()) == nullptr &&
              ViewOf(a_journey, a_window.DetailButton()) == nullptr,
          "with nothing chosen there is nothing to delete, modify or detail");
    Check(!a_window.CardModels().empty() &&
              ChooseTab(a_journey, frame, a_window.CardModels().front().first),
          "a click on the first tab chooses it");
    if (const std::string path = a_journey.Shot("configurations"); !path.empty()) {
        const Screenshot shot(path);
        Check(TabsDrawn(a_journey, shot, frame), "the overview's tabs are drawn");
        int cards = 0;
        const auto& model = frame.CardList()->Model();
        for (std::size_t i = 0; model != nullptr && i < model->Values().size(); ++i) {
            if (auto* view = ViewOf(a_journey, model->Values()[i])) {
                cards += shot.Count(RectOf(view->Object()), Bright) > 20 ? 1 : 0;
            }
        }
        Check(model != nullptr && cards == static_cast<int>(model->Values().size()) && cards >= 2,
              "the tab's cards are drawn with their names, the new card among them");
    }
}

// 5. A delete asks first and names the decks that lose the design; the question is declined
// here, so the starter decks stay for the later legs.
void AskToDelete(JourneyWindow& a_journey, const UnitConfigurationOverviewWindow& a_window,
                 std::int64_t a_decks) {
    const auto& frame = *a_window.CraftingWindow()->CardViewFrame();
    const auto [tab, card] = FindDesign(a_window, "Shield Legion");
    Check(tab != nullptr && ChooseTab(a_journey, frame, tab) && ClickView(a_journey, card) &&
              a_window.CurrentConfiguration() != nullptr &&
              a_window.CurrentConfiguration()->ConfigName() == "Shield Legion",
          "a click on its tab and its card chooses the Shield Legion");
    Check(ClickView(a_journey, a_window.DeleteButton()), "the delete button is shown");
    const auto& dialog = *a_window.DeleteConfigurationDialog();
    Check(dialog.ObjectEnabled() &&
              dialog.Message()->Text().find("\nVarro's Shield Wall\n") != std::string::npos,
          "the question names the deck that uses the design: " + dialog.Message()->Text());
    if (const std::string path = a_journey.Shot("delete_question"); !path.empty()) {
        const Screenshot shot(path);
        auto* view = ViewOf(a_journey, a_window.DeleteConfigurationDialog());
        Check(view != nullptr && shot.Count(RectOf(view->Object()), Bright) > 200,
              "the question is drawn");
    }
    Check(ClickView(a_journey, dialog.RevertButton()) && !dialog.ObjectEnabled(),
          "the question's revert closes it");
    Check(ScalarOf(Designs(a_journey), "SELECT COUNT(*) FROM DeckConfiguration") == a_decks &&
              StoredDesign(a_journey, "Shield Legion") != -1,
          "a declined delete keeps the design and its deck");
}

// 5. The new card of the tab opens the name dialog empty; the typed name and its apply open
// unit crafting.
bool NameADesign(JourneyWindow& a_journey, const UnitConfigurationOverviewWindow& a_window,
                 std::size_t a_tab) {
    const auto& frame = *a_window.CraftingWindow()->CardViewFrame();
    Check(ChooseTab(a_journey, frame, a_window.CardModels().at(a_tab).first) &&
              ClickView(a_journey, a_window.NewConfigurationCard()),
          "the tab's new card is clicked");
    const auto& dialog = *a_window.NewConfigurationDialog();
    Check(dialog.ObjectEnabled() && dialog.Input()->Text().empty(),
          "the new card opens the name dialog, empty");
    Check(TypeInto(a_journey, dialog.Input(), kDesign) && dialog.Input()->Text() == kDesign,
          "the typed name reaches the dialog");
    if (const std::string path = a_journey.Shot("named"); !path.empty()) {
        const Screenshot shot(path);
        const auto* field = FieldOf(a_journey, dialog.Input());
        Check(field != nullptr && shot.Loaded() && shot.Count(RectOf(*field), Bright) > 30,
              "the typed name is drawn");
    }
    Check(ClickView(a_journey, dialog.ApplyButton()), "the name dialog's apply is shown");
    Check(a_journey.RunUntil([&] { return Crafting(a_journey) != nullptr; }),
          "the name dialog's apply opens unit crafting");
    return Crafting(a_journey) != nullptr;
}

// 6. Unit crafting of the new design: tabs, preview, mount, a tab switch, the orbit camera;
// leaving saves it. The equipment saved in the first slot and that slot.
std::pair<Key, std::int64_t> CraftTheDesign(JourneyWindow& a_journey) {
    a_journey.Host().Run(10);
    const auto window = Crafting(a_journey)->Window();
    const auto unit = window->Configurator()->Current();
    const auto& frame = *window->CraftingWindow()->CardViewFrame();
    Check(window->CardModels().size() == unit->SupportedSlots().size() &&
              window->CardModels().size() >= 2U,
          "a tab per slot of the unit");
    if (const std::string path = a_journey.Shot("crafting"); !path.empty()) {
        const Screenshot shot(path);
        Check(TabsDrawn(a_journey, shot, frame), "the slots' tabs are drawn");
        Check(UnitPixels(a_journey, shot, unit) > 100, "the unit is drawn on its stage");
    }
    if (window->CardModels().size() < 2U) {
        return {};
    }

    // A tap previews a part with its bonus and malus; Mount confirms it and offers its ability.
    const auto firstTab = window->CardModels().at(0).first;
    const auto slot = window->SlotOf(firstTab);
    Check(ChooseTab(a_journey, frame, firstTab), "a click on the first tab chooses it");
    const auto card = CardOf(*window, 0, "Council.Arcus");
    const auto part = EquipmentOf(card);
    Check(card != nullptr && ClickView(a_journey, card) && unit->Slot(slot) == part,
          "a tap on a card previews its part on the unit");
    const auto& stats = *window->CraftingWindow()->StatFrame();
    Check(stats.StatBonusPropertyViewControl()->LoadedPropertyAccess() != nullptr,
          "the preview shows what the part gives");
    Check(window->MountButton()->ObjectEnabled(), "the mount button is offered");
    if (const std::string path = a_journey.Shot("previewed"); !path.empty()) {
        // The Arcus against the Ballista: less damage and Rad cost, so only a malus.
        const Screenshot shot(path);
        Check(
            shot.Loaded() && shot.Count(kStatMalus, Red) > 20 && shot.Count(kStatBonus, Green) == 0,
            "the preview's malus is drawn");
    }
    Check(ClickView(a_journey, window->MountButton()) &&
              window->MirroredUnit()->Slot(slot) == part && !window->MountButton()->ObjectEnabled(),
          "Mount confirms the part");
    Check(window->AbilityFrame()->WaitingAddAbility() != nullptr,
          "the mounted part offers its ability");
    if (const std::string path = a_journey.Shot("mounted"); !path.empty()) {
        const Screenshot shot(path);
        auto* view = ViewOf(a_journey, card);
        const Rect rect = view != nullptr ? RectOf(view->Object()) : Rect{};
        Check(view != nullptr && shot.Is(static_cast<int>(rect.x + rect.width / 2.0F),
                                         static_cast<int>(rect.Top()) - 5,
                                         vandrel::crafting::scenes::kMountedMarker),
              "the mounted card is marked");
        auto* abilities = ViewOf(a_journey, window->AbilityFrame());
        Check(abilities != nullptr && shot.Count(RectOf(abilities->Object()), Bright) > 20,
              "the offered ability is drawn with its name");
    }

    // A part previewed in another slot goes again when the tab changes.
    const auto secondTab = window->CardModels().at(1).first;
    const auto secondSlot = window->SlotOf(secondTab);
    Check(ChooseTab(a_journey, frame, secondTab), "a click chooses the second tab");
    const std::int64_t confirmed = EquipmentHash(window->MirroredUnit()->Slot(secondSlot));
    auto other = CardOf(*window, 1, "Council.Lorica");
    other = other != nullptr ? other : OtherCard(*window, 1);
    Check(other != nullptr && ClickView(a_journey, other) &&
              unit->Slot(secondSlot) == EquipmentOf(other),
          "a part is previewed in the second slot");
    if (const std::string path = a_journey.Shot("previewed_plating"); !path.empty()) {
        // The Lorica against the Scutum: more armour (and Rad cost), so only a bonus.
        const Screenshot shot(path);
        Check(
            shot.Loaded() && shot.Count(kStatBonus, Green) > 20 && shot.Count(kStatMalus, Red) == 0,
            "the preview's bonus is drawn");
    }
    Check(ChooseTab(a_journey, frame, firstTab) &&
              EquipmentHash(unit->Slot(secondSlot)) == confirmed && unit->Slot(slot) == part,
          "switching the tab puts the confirmed part back");

    // A drag over the stage turns the camera around the unit.
    const auto before = ShapePoints(a_journey.Engine(), "StageMarker");
    const std::string still = a_journey.Shot("before_drag");
    a_journey.Drag(450, 400, 100);
    a_journey.Host().Run(3);
    const auto after = ShapePoints(a_journey.Engine(), "StageMarker");
    Check(before.size() == 4U && before != after, "a drag over the stage turns the camera");
    if (const std::string turned = a_journey.Shot("turned"); !turned.empty() && !still.empty()) {
        const Screenshot first(still);
        const Screenshot second(turned);
        int changed = 0;
        for (int y = 300; y < 535 && first.Loaded() && second.Loaded(); y += 2) {
            for (int x = 330; x < 780; x += 2) {
                const SDL_Color a = first.At(x, y);
                const SDL_Color b = second.At(x, y);
                changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        }
        Check(changed > 20, "the stage is seen from elsewhere");
    }

    // Leaving asks; Save stores the design.
    Check(ClickView(a_journey, window->CraftingWindow()->BackButton()) &&
              window->SaveDialog()->ObjectEnabled(),
          "back asks whether to save the design");
    if (const std::string path = a_journey.Shot("save"); !path.empty()) {
        const Screenshot shot(path);
        auto* view = ViewOf(a_journey, window->SaveDialog());
        Check(view != nullptr && shot.Count(RectOf(view->Object()), Bright) > 200,
              "the save question is drawn");
    }
    Check(ClickView(a_journey, window->SaveDialog()->ApplyButton()), "the save's apply is shown");
    Check(a_journey.RunUntil([&] { return Overview(a_journey) != nullptr; }),
          "the save goes back to the overview");
    const std::int64_t stored = StoredDesign(a_journey, kDesign);
    Check(stored != -1 && StoredMount(a_journey, stored, slot->Id()) == EquipmentHash(part),
          "the design is stored with the mounted part");
    return {slot->Id(), EquipmentHash(part)};
}

// 6. The stored design modified again: a part mounted, then reverted on leaving.
void ReviseAndRevert(JourneyWindow& a_journey, const Key& a_slot, std::int64_t a_part) {
    const auto& overview = *Overview(a_journey)->Window();
    const auto& frame = *overview.CraftingWindow()->CardViewFrame();
    const auto [tab, card] = FindDesign(overview, kDesign);
    Check(tab != nullptr && ChooseTab(a_journey, frame, tab) && ClickView(a_journey, card) &&
              ClickView(a_journey, overview.ModifyButton()),
          "the design's card and modify are clicked");
    Check(a_journey.RunUntil([&] { return Crafting(a_journey) != nullptr; }),
          "modify opens unit crafting");
    if (Crafting(a_journey) == nullptr) {
        return;
    }
    a_journey.Host().Run(10);
    const auto window = Crafting(a_journey)->Window();
    const auto& craftingFrame = *window->CraftingWindow()->CardViewFrame();
    Check(ChooseTab(a_journey, craftingFrame, window->CardModels().at(0).first), "the first tab");
    const auto card2 = OtherCard(*window, 0);
    Check(card2 != nullptr && ClickView(a_journey, card2) &&
              ClickView(a_journey, window->MountButton()),
          "another part is mounted");
    Check(ClickView(a_journey, window->CraftingWindow()->BackButton()) &&
              window->SaveDialog()->ObjectEnabled() &&
              ClickView(a_journey, window->SaveDialog()->RevertButton()),
          "back asks, and revert is clicked");
    Check(a_journey.RunUntil([&] { return Overview(a_journey) != nullptr; }),
          "the revert goes back to the overview");
    Check(StoredMount(a_journey, StoredDesign(a_journey, kDesign), a_slot) == a_part,
          "a reverted design keeps what was stored");
}

// 5. The design made here deleted: a plain question, then its rows gone.
void DeleteTheDesign(JourneyWindow& a_journey, std::int64_t a_designs, std::int64_t a_decks) {
    const auto& window = *Overview(a_journey)->Window();
    const auto& frame = *window.CraftingWindow()->CardViewFrame();
    const std::int64_t stored = StoredDesign(a_journey, kDesign);
    const auto [tab, card] = FindDesign(window, kDesign);
    Check(tab != nullptr && ChooseTab(a_journey, frame, tab) && ClickView(a_journey, card) &&
              ClickView(a_journey, window.DeleteButton()),
          "the design's card and delete are clicked");
    const auto& dialog = *window.DeleteConfigurationDialog();
    Check(dialog.ObjectEnabled() && dialog.Message()->Text().find("Varro") == std::string::npos,
          "a design no deck uses is asked about plainly: " + dialog.Message()->Text());
    Check(ClickView(a_journey, dialog.ApplyButton()), "the delete's apply is shown");
    Check(StoredDesign(a_journey, kDesign) == -1 && ScalarOf(Designs(a_journey),
                                                             "SELECT COUNT(*) FROM UnitMount WHERE "
                                                             "UnitConfigurationKey = " +
                                                                 std::to_string(stored)) == 0,
          "the design goes from the file with its mounts");
    Check(ScalarOf(Designs(a_journey), "SELECT COUNT(*) FROM UnitConfiguration") == a_designs &&
              ScalarOf(Designs(a_journey), "SELECT COUNT(*) FROM DeckConfiguration") == a_decks,
          "every other design and deck stays");
    Check(FindDesign(window, kDesign).first == nullptr, "its card goes");

    // The name dialog opened again shows an empty field.
    Check(ClickView(a_journey, window.NewConfigurationCard()) &&
              window.NewConfigurationDialog()->ObjectEnabled() &&
              window.NewConfigurationDialog()->Input()->Text().empty(),
          "the name dialog opens empty again");
    if (const std::string path = a_journey.Shot("named_again"); !path.empty()) {
        const Screenshot shot(path);
        (void)shot;
    }
    Check(ClickView(a_journey, window.NewConfigurationDialog()->RevertButton()) &&
              !window.NewConfigurationDialog()->ObjectEnabled(),
          "the name dialog's revert closes it");
}

}  // namespace

bool CraftingLeg(JourneyWindow& a_journey) {
    const std::int64_t designs =
        ScalarOf(Designs(a_journey), "SELECT COUNT(*) FROM UnitConfiguration");
    const std::int64_t decks =
        ScalarOf(Designs(a_journey), "SELECT COUNT(*) FROM DeckConfiguration");

    a_journey.Click(kWorkshopX, kWorkshopY);
    Check(a_journey.RunUntil([&] { return Overview(a_journey) != nullptr; }),
          "a click on the workshop terminal opens the unit configuration overview");
    if (Overview(a_journey) == nullptr) {
        return false;
    }
    a_journey.Host().Run(10);
    CheckOverview(a_journey, *Overview(a_journey)->Window());
    AskToDelete(a_journey, *Overview(a_journey)->Window(), decks);
    if (!NameADesign(a_journey, *Overview(a_journey)->Window(), 1)) {
        return false;
    }
    const auto [slot, part] = CraftTheDesign(a_journey);
    if (Overview(a_journey) == nullptr) {
        return false;
    }
    a_journey.Host().Run(10);
    ReviseAndRevert(a_journey, slot, part);
    if (Overview(a_journey) == nullptr) {
        return false;
    }
    a_journey.Host().Run(10);
    DeleteTheDesign(a_journey, designs, decks);

    // Back: the headquarters again, at the bridge.
    Check(ClickView(a_journey, Overview(a_journey)->Window()->CraftingWindow()->BackButton()),
          "the overview's back is shown");
    Check(a_journey.RunUntil([&] { return a_journey.AtBridge(); }, 900),
          "back returns to the room at the bridge");
    if (const std::string path = a_journey.Shot("back"); !path.empty()) {
        const Screenshot shot(path);
        Check(shot.Loaded() && shot.Is(400, 150, kBridge), "the bridge is drawn again");
    }
    return a_journey.AtBridge();
}

}  // namespace journey
