// A designed unit's whole road, headless, on the real scene stack over the shipped content and
// a manual clock: the overview's new card names an Onager design and the crafting window mounts
// a part on it and saves it; the deck overview's new deck goes through the hero selection to
// the deck editor, where the design takes the Onager slot and the deck is saved; the overview
// builds the deck (its Rad charged, the build completing on the clock, the stock raised); the
// story lobby takes the deck, and the match against the computer is played to its end with a
// computer player of the person's own, the person's units carrying the designed equipment.
// Over the shown UI's own dialogs, a new deck's name is typed into the name dialog's field by
// pointer and text input, and the dialog's apply hands the deck on under that name.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "content/StartContent.h"
#include "content/crafting/CraftingController.h"
#include "content/herosystem/HeroSelectionSceneEntry.h"
#include "content/ui/Keys.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "gameflow/GameflowFixture.h"
#include "gameflow/journey/CraftingJourneySetUp.h"
#include "gameflow/level/GameController.h"
#include "gameflow/level/LevelSceneEntry.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"
#include "gameflow/startup/scenes/ShownUI.h"
#include "headquarters/ScreenTest.h"
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"
#include "headquarters/crafting/UnitCraftingSceneEntry.h"
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/game/ui/UIDialogSystem.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"

namespace {

using hqtest::Key;
using hqtest::Release;

// Walks the crafting, deck, lobby and match screens by releasing their buttons and waiting for the
// next scene entry, then checks what was stored and what the match fields. Both tests put the
// faction into the scene transfer, run the base fixture's build and close that scene before they
// push a screen of their own. The long test's stages feed one another: the crafted design's name
// and equipment, then the new deck's id, are carried forward in locals until the match is checked
// against them. The short test first starts the show and dialog systems, because it works the
// visible dialog with pointer and keyboard input instead of its model.
class CraftingJourney : public hqtest::ScreenTest {
protected:
    CraftingJourney() {
        // Each image becomes a file of its own in the resources folder's DB directory, so
        // "UnitsParts" lands as DB/UnitsParts.db. The copies come before the content starts. An
        // image already lying there is replaced; without overwrite_existing copy_file would throw
        // on it.
        for (const char* image : {"UnitsParts", "UserConfiguration", "Translations"}) {
            std::filesystem::copy_file(
                hqtest::Packaged(image),
                testsupport::ResourcesFolder() / "DB" / (std::string(image) + ".db"),
                std::filesystem::copy_options::overwrite_existing);
        }
        vandrel::StartContent(Engine());
        journeytest::RegisterJourneyScenes(Engine());
    }

    // The last lines of the log, one a line, for a failure's message.
    std::string LastLines(std::size_t a_count = 40) const {
        std::vector<std::string> lines;
        for (const std::string& line : LogLines()) {
            // A line holding any one of these phrases is dropped before the counting, so the last
            // a_count lines are taken from what remains and not used up by these messages.
            if (line.find("cannot be") == std::string::npos &&
                line.find("Cannot find") == std::string::npos &&
                line.find("cant return resource") == std::string::npos &&
                line.find("rich text field") == std::string::npos &&
                line.find("ColorDB") == std::string::npos) {
                lines.push_back(line);
            }
        }
        std::string text;
        // The start is chosen by comparing first because the sizes are unsigned: 50 kept lines
        // with a count of 40 start at index 10, while 12 kept lines start at 0, where 12 - 40
        // would wrap round to a huge index.
        for (std::size_t i = lines.size() > a_count ? lines.size() - a_count : 0; i < lines.size();
             ++i) {
            text += lines[i] + "\n";
        }
        return text;
    }

    // The shown UI as the start-up gives it: its templates, the show system and the dialog
    // system over them.
    bool StartShownDialogs() {
        (void)vandrel::startup::scenes::AddShownUITemplates(Engine());
        auto* showSystem = kel::game::ui::UIDynamicShowSystem::Instance();
        auto* dialogSystem = kel::game::ui::UIDialogSystem::Instance();
        // Without either system there is nothing to show a dialog with; the caller asserts on the
        // result and prints the log.
        if (showSystem == nullptr || dialogSystem == nullptr) {
            return false;
        }
        const auto& keys = vandrel::ui::Keys::Resources();
        const auto shows =
            showSystem->Init(kel::basic::renderer::ScreenConfig::Oriented(keys.Canvas), keys.UI);
        // The dialog system is started only after the show system's start has completed, and a
        // start that does not complete within its 20 steps ends the set-up with false.
        if (!StepUntil([&] { return shows->Completed(); }, 20)) {
            return false;
        }
        const auto dialogs =
            dialogSystem->Init(vandrel::ui::Keys::MessageArea().DialogArea, keys.UI,
                               {keys.DialogOkay, keys.DialogApplyRevert, keys.DialogTextInput});
        return StepUntil([&] { return dialogs->Completed(); }, 20);
    }

    // Presses and releases the left button over the middle of the object, as a finger would.
    void Tap(const platform::SceneObject& a_object) {
        const platform::Vector2 at = platform::RectTransform::ScreenRectOf(a_object).Center();
        Engine().Input().SetMousePosition({at.x, at.y, 0});
        // Position, press and release each get a frame of their own. Without the step between
        // them, press and release would fall into the same frame and no frame would run with the
        // button down.
        StepFrames(1);
        Engine().Input().SetMouseButton(0, true);
        StepFrames(1);
        Engine().Input().SetMouseButton(0, false);
        StepFrames(2);
    }

    // Looks the entry up afresh on each try, since it may not exist yet when a screen has just
    // been asked for. The predicate names what the caller is going to use, usually the window, so
    // an entry that exists but has not made it yet keeps the wait going.
    template <class Entry, class Found>
    Entry* WaitFor(Found a_found, int a_frames = 240) {
        Entry* entry = nullptr;
        (void)StepUntil(
            [&] {
                entry = Engine().FindObjectOfType<Entry>();
                return entry != nullptr && a_found(*entry);
            },
            a_frames);
        // Asked once more after the wait because a time-out can leave an entry that was found but
        // is not ready. Such an entry comes back as null, just like a missing one, so callers need
        // a single null check before using it.
        return entry != nullptr && a_found(*entry) ? entry : nullptr;
    }
};

TEST_F(CraftingJourney, ADesignIsCraftedPutIntoANewDeckBuiltAndPlayedAgainstTheComputer) {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Council());
    (void)Build();
    // Pays for the deck build in the third stage, where the charge is measured against the stock
    // read just before it.
    SetStoredRad(1000);
    CloseScene();

    // 1. The design: a new Onager design crafted from the default, a part mounted, saved.
    auto* overview = Push<vandrel::crafting::UnitConfigurationOverviewSceneEntry>(
        vandrel::crafting::UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview());
    ASSERT_NE(overview, nullptr) << LastLines();
    ASSERT_NE(overview->Window(), nullptr);
    {
        const auto& window = *overview->Window();
        const std::size_t tab = 1;  // the Onagers
        // Each card model pairs a tab with the list of its cards, so first is the item to select
        // in the tab list. The at() throws if there is no second tab.
        window.CraftingWindow()->CardViewFrame()->TabList()->Select(
            window.CardModels().at(tab).first);
        Release(*window.NewConfigurationCard()->SelectButton());
        // Sets the name straight into the dialog's input, with no typing. The name matters later:
        // the deck editor and the match both recognise the design by "Bulwark".
        window.NewConfigurationDialog()->Input()->InitTextInput("Bulwark", 20, 1, 1.0F, false,
                                                                false, nullptr, nullptr);
        Release(*window.NewConfigurationDialog()->ApplyButton());
    }
    // The window alone is not enough to wait for, because the configurator's current unit is
    // dereferenced below to read its equipment.
    auto* craftingEntry = WaitFor<vandrel::crafting::UnitCraftingSceneEntry>([](const auto& e) {
        return e.Window() != nullptr && e.Window()->Configurator()->Current() != nullptr;
    });
    ASSERT_NE(craftingEntry, nullptr) << LastLines();
    // Declared outside the block because they outlive the crafting window: the match compares the
    // equipment of its units with this list.
    std::vector<std::string> designed;
    std::string mountedPart;
    {
        const auto crafting = craftingEntry->Window();
        const auto& cardView = crafting->CraftingWindow()->CardViewFrame();
        cardView->TabList()->Select(crafting->CardModels().front().first);
        const auto slot = crafting->SlotOf(crafting->CardModels().front().first);
        for (const auto& card : crafting->CardModels().front().second->Values()) {
            // Takes the first card that is not already mounted in the slot, so that mounting
            // really changes the design. Selecting the card has to come before the mount button,
            // which acts on the selection.
            if (card != crafting->MountedCard(slot)) {
                cardView->CardList()->Select(card);
                const auto part = std::dynamic_pointer_cast<kel::game::crafting::Equipment>(
                    std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card)
                        ->Payload());
                ASSERT_NE(part, nullptr);
                mountedPart = part->Name().FullPath();
                break;
            }
        }
        // Still empty when the tab offers nothing but the mounted card; the mount below would then
        // prove nothing.
        ASSERT_FALSE(mountedPart.empty());
        ASSERT_TRUE(crafting->MountButton()->ObjectEnabled());
        Release(*crafting->MountButton());
        const auto unit = crafting->Configurator()->Current();
        // Read after the mount and before the window is left, so the list includes the new part.
        // It is sorted, which lets the later comparison ignore the order of the slots.
        designed = journeytest::EquipmentNames(*unit);
        // Leaving with a changed design brings up the save dialog at once, and its apply is what
        // saves; the dialog is therefore checked without a frame in between.
        Release(*crafting->CraftingWindow()->BackButton());
        ASSERT_TRUE(crafting->SaveDialog()->ObjectEnabled());
        Release(*crafting->SaveDialog()->ApplyButton());
    }
    EXPECT_NE(std::find(designed.begin(), designed.end(), mountedPart), designed.end());
    // Waits for the overview to be back before the deck overview is pushed, so the next step does
    // not start while the crafting screen is still being left.
    ASSERT_NE(WaitFor<vandrel::crafting::UnitConfigurationOverviewSceneEntry>(
                  [](const auto& e) { return e.Window() != nullptr; }),
              nullptr);

    // 2. A new deck: the overview's new deck, the hero selection, the editor.
    ASSERT_TRUE(Stack().Push(Key("DeckOverview"), true, kel::scene::PushMode::Single) != nullptr);
    auto* decks = WaitFor<vandrel::decksystem::DeckOverviewSceneEntry>(
        [](const auto& e) { return e.Window() != nullptr; });
    ASSERT_NE(decks, nullptr) << LastLines();
    Release(*decks->Window()->NewDeckButton());
    decks->Window()->NewConfigDialog()->Input()->InitTextInput("Bulwark Line", 20, 1, 1.0F, false,
                                                               false, nullptr, nullptr);
    Release(*decks->Window()->NewConfigDialog()->ApplyButton());
    auto* heroes = WaitFor<vandrel::herosystem::HeroSelectionSceneEntry>(
        [](const auto& e) { return e.Window() != nullptr; });
    ASSERT_NE(heroes, nullptr) << LastLines();
    {
        // The second card is taken, so the list needs at least two; the hero's id is checked again
        // in the editor, which shows that the choice was carried over.
        const auto& cards = heroes->Window()->CraftingWindow()->CardViewFrame()->CardList();
        ASSERT_GE(cards->Items().size(), 2U);
        cards->Select(cards->Items()[1]);  // Varro
        Release(*heroes->Window()->SelectButton());
    }
    auto* editor = WaitFor<vandrel::decksystem::DeckConfigurationSceneEntry>(
        [](const auto& e) { return e.Window() != nullptr; });
    ASSERT_NE(editor, nullptr) << LastLines();
    {
        const auto window = editor->Window();
        ASSERT_NE(window->DeckHero(), nullptr);
        EXPECT_EQ(window->DeckHero()->Id(), Key("Council.Hero.Varro"));
        const auto& cardView = window->CraftingWindow()->CardViewFrame();
        // The loop below uses one index for both lists, the j-th tab filling the j-th unit type
        // slot, so their sizes have to agree.
        ASSERT_EQ(window->CardModels().size(), window->FactionUnitTypeSlots().size());
        for (std::size_t j = 0; j < window->CardModels().size(); ++j) {
            const auto& [tab, cards] = window->CardModels()[j];
            cardView->TabList()->Select(tab);
            kel::ui::UIItemPtr chosen;
            for (const auto& card : cards->Values()) {
                const auto design = journeytest::DesignOf(card);
                const auto access =
                    std::dynamic_pointer_cast<vandrel::ui::control::AccessCardControl>(card);
                // The order of the two tests matters: an item that is not an access card has no
                // design, so the first test skips it before access, null in that case, is
                // dereferenced.
                if (design == nullptr || access->Disabled()) {
                    continue;
                }
                // The first usable card is the fallback and a card named "Bulwark" replaces it.
                // With the cards A, Bulwark, C the choice goes A, then Bulwark, and C leaves it
                // alone. Each slot thus gets a unit, and the design is taken wherever its type is
                // offered.
                if (chosen == nullptr || design->ConfigName() == "Bulwark") {
                    chosen = card;
                }
            }
            ASSERT_NE(chosen, nullptr) << j;
            cardView->CardList()->Select(chosen);
            Release(*window->SelectUnitButton());
            // Every slot must be filled here, since the search for the design below dereferences
            // the entry of each one.
            ASSERT_NE(window->Entry(window->FactionUnitTypeSlots()[j]->Id()), nullptr) << j;
        }
        // Looks through all slots instead of a fixed one, so the check does not depend on the
        // order of the unit types.
        bool placed = false;
        for (const auto& slot : window->FactionUnitTypeSlots()) {
            placed = placed || window->Entry(slot->Id())->ConfigName() == "Bulwark";
        }
        EXPECT_TRUE(placed) << "the design takes its type's slot";
        Release(*window->CraftingWindow()->BackButton());
        ASSERT_TRUE(window->SaveConfigurationDialog()->ObjectEnabled());
        Release(*window->SaveConfigurationDialog()->ApplyButton());
        // The editor closes without leading to a new screen that could be waited for, so a fixed
        // number of frames lets the leave finish.
        StepFrames(5);
    }

    // 3. The build: charged what the row offers, completing on the clock, the stock raised.
    ASSERT_TRUE(Stack().Push(Key("DeckOverview"), true, kel::scene::PushMode::Single) != nullptr);
    // The pointer is fetched anew because the screen was pushed again; the entry from the second
    // stage must not be used any more.
    decks = WaitFor<vandrel::decksystem::DeckOverviewSceneEntry>(
        [](const auto& e) { return e.Window() != nullptr; });
    ASSERT_NE(decks, nullptr) << LastLines();
    vandrel::deck::DeckEntryPtr row;
    for (const auto& entry : decks->Window()->Decks()) {
        if (entry->DeckConfiguration()->ConfigName() == "Bulwark Line") {
            row = entry;
        }
    }
    ASSERT_NE(row, nullptr) << LastLines();
    // Kept as a copy, since the lobby and the match still need the id after this overview and its
    // rows have gone.
    const Key deckId = row->DeckConfiguration()->ConfigId();
    // The stored copies of the deck (a deck without a stock row has none).
    const auto copies = [&deckId] { return std::max<std::int64_t>(StoredStock(deckId), 0); };
    const auto rad = StoredRad();
    // Puts the rows into their build offer; nothing is charged until the row's own build button is
    // released further down.
    Release(*decks->Window()->BuildButton());
    // The offer names the deck's cost: its units' costs, the design's with its part.
    const std::string offer = row->BuildRadLabel()->Text();
    ASSERT_TRUE(offer.ends_with(" Rad")) << offer;
    // stoll reads the leading digits and stops at the space, so "250 Rad" gives 250. It throws on
    // a label that does not start with a number.
    const std::int64_t cost = std::stoll(offer);
    EXPECT_GT(cost, 0);
    Release(*row->BuildButton());
    EXPECT_EQ(StoredRad(), rad - cost);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 1);
    // A second a Rad.
    Pass(static_cast<double>(cost) - 1.0);
    // With a cost of 250 the clock has moved 249 seconds here, so the build must still be listed
    // and no copy stored.
    EXPECT_EQ(StoredProgresses(Key("Deck")), 1) << "a second before its end";
    EXPECT_EQ(copies(), 0);
    // Two seconds, not one, carry the clock past the end instead of exactly onto it: with a cost
    // of 250 it stands at 251.
    Pass(2.0);
    EXPECT_EQ(StoredProgresses(Key("Deck")), 0);
    EXPECT_EQ(copies(), 1);

    // 4. The story lobby takes the deck; the match is played to its end.
    Engine().Random().Seed(7);
    kel::structure::Key vuzuDeck;
    for (const auto& deck : vandrel::crafting::CraftingController::Instance()
                                ->DeckConfigurationDB()
                                ->DeckConfigurations()) {
        if (deck->ConfigName() == "Skarn's Brood") {
            vuzuDeck = deck->ConfigId();
        }
    }
    // The computer opponent and its deck are put into the transfer before the lobby is pushed.
    store->InsertConfig(Key("MissionType"),
                        gameflowtest::Mission({{Key("AIPlayerType"), Key("Vuzu"), vuzuDeck}}));
    ASSERT_TRUE(Stack().Push(Key("MissionMapConfiguration"), true,
                             kel::scene::PushMode::Additive) != nullptr);
    auto* lobbyEntry = WaitFor<vandrel::lobby::MissionMapConfigurationSceneEntry>(
        [](const auto& e) { return e.Frame() != nullptr; });
    ASSERT_NE(lobbyEntry, nullptr) << LastLines();
    {
        const auto lobby =
            std::dynamic_pointer_cast<vandrel::lobby::MissionMapConfigFrame>(lobbyEntry->Frame());
        ASSERT_NE(lobby, nullptr);
        ASSERT_FALSE(lobby->PlayerEntries().empty());
        Release(*lobby->PlayerEntries().front()->SelectButton());
        const auto& choice = lobby->DeckSelectionWindow();
        // The choice's rows may arrive some frames after the select button, so the search for the
        // deck waits until there are any.
        ASSERT_TRUE(StepUntil([&] { return !choice->Decks().empty(); }, 120));
        vandrel::deck::DeckEntryPtr ours;
        for (const auto& entry : choice->Decks()) {
            // Compared by id and not by name, so the row is certain to be the deck that was built
            // above.
            if (entry->DeckConfiguration()->ConfigId() == deckId) {
                ours = entry;
            }
        }
        ASSERT_NE(ours, nullptr);
        Release(*ours->SelectButton());
        ASSERT_TRUE(lobby->StartGameButton()->Active());
        Release(*lobby->StartGameButton());
    }
    // The controller is tested for null before its state is read, and a match that is still
    // loading does not count: the round system and the players are used right afterwards.
    auto* level = WaitFor<vandrel::level::LevelSceneEntry>([](const auto& e) {
        return e.Controller() != nullptr &&
               e.Controller()->GetState() == vandrel::level::GameController::State::Running;
    });
    ASSERT_NE(level, nullptr) << LastLines();
    EXPECT_EQ(copies(), 0) << "the start used the copy up";
    const auto controller = level->Controller();
    const auto& own = controller->PlayerInputs().front();
    const auto person = own->Player();
    EXPECT_EQ(person->Configuration()->Deck()->ConfigId(), deckId);
    // Plays the person's side too, by driving the person's own input. The match thus needs no
    // pointer, and the person's units come from the deck that was chosen in the lobby.
    auto computer = kel::basic::KObject::Make<kel::game::input::AIInputSystemController>(
        own, controller->RoundSystem(), controller->Level());
    std::set<std::string> designsBuilt;  // the built units of the design, by unit id
    std::int64_t played = -1;
    // Two limits keep a match that never ends from hanging the test: 20000 frames, and the break
    // once more than 120 turns have begun. Either way the end state is then missing and the
    // expectation after the loop fails.
    for (int frame = 0; frame < 20000 && !controller->EndState().has_value(); ++frame) {
        const auto& round = controller->RoundSystem();
        if (round->TurnsBegun() > 120) {
            break;
        }
        // A turn can last many frames, so the number of the last turn played keeps the computer
        // from being started twice in it. If turn 1 is the person's, played goes from -1 to 1 and
        // the following frames are skipped until a later turn is the person's again.
        if (round->ActivePlayerInput() == own && played != round->TurnsBegun()) {
            played = round->TurnsBegun();
            computer->PerformTurn();
            // Looked at on each of the person's turns, straight after the computer was told to
            // play. A unit that appears only in later frames is met on the next of these turns, if
            // it is still listed then.
            for (const auto& [id, unit] : person->BuildUnits()) {
                if (unit->UnitConfiguration() != nullptr &&
                    unit->UnitConfiguration()->ConfigName() == "Bulwark") {
                    // The id is stored as text, so the record stays after the unit has left the
                    // list, and a unit seen on several turns counts once.
                    designsBuilt.insert(id.FullPath());
                    EXPECT_EQ(journeytest::EquipmentNames(*unit), designed) << id.FullPath();
                }
            }
        }
        StepFrames(1);
    }
    EXPECT_TRUE(controller->EndState().has_value()) << "a hero fell";
    EXPECT_FALSE(designsBuilt.empty()) << "the person built the design";
}

}  // namespace

namespace {

TEST_F(CraftingJourney, TheNewDecksNameIsTypedIntoTheShownDialogAndItsApplyCarriesIt) {
    auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    store->InsertConfig(Key("Faction"), Council());
    (void)Build();
    CloseScene();
    // Started before the deck overview is pushed, so that the dialog can be shown as soon as its
    // button asks for it.
    ASSERT_TRUE(StartShownDialogs()) << LastLines();
    ASSERT_TRUE(Stack().Push(Key("DeckOverview"), true, kel::scene::PushMode::Single) != nullptr);
    auto* decks = WaitFor<vandrel::decksystem::DeckOverviewSceneEntry>(
        [](const auto& e) { return e.Window() != nullptr; });
    ASSERT_NE(decks, nullptr) << LastLines();
    const auto& dialog = decks->Window()->NewConfigDialog();

    // The shown copy of the name dialog's view, from the dialog system: its field is bound to
    // the dialog's input. None while the dialog is hidden.
    const auto shownField = [&]() -> kel::ui::engine::TextInputKBehavior* {
        // Matched by the input a view is bound to, not by its type alone, since other text fields
        // may be in the scene. The search runs anew at each call, so the same lambda tells hidden
        // from shown.
        for (auto* view : Engine().FindObjectsOfType<kel::ui::engine::TextInputKBehavior>()) {
            if (view->TextInput() == dialog->Input()) {
                return view;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(shownField(), nullptr) << "hidden until asked for";

    Release(*decks->Window()->NewDeckButton());
    StepFrames(1);
    auto* field = shownField();
    ASSERT_NE(field, nullptr) << "the new deck button shows the dialog with a text field: "
                              << LastLines();
    ASSERT_NE(field->Field(), nullptr);
    ASSERT_NE(field->Object().Parent(), nullptr);
    // The field's parent carries the dialog's behavior. Checking its component against the
    // window's dialog proves that this view belongs to the deck name and not to another dialog of
    // the same kind.
    auto* view =
        field->Object().Parent()->GetBehavior<kel::ui::engine::ApplyRevertDialogKBehavior>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->KComponent(), dialog);
    EXPECT_TRUE(field->Field()->IsFocused()) << "the field takes the keyboard as it opens";
    // Sent before any tap, so it arrives only if opening the dialog has focused the field.
    Engine().Input().AddInputString("Bulwark");
    StepFrames(1);
    EXPECT_EQ(field->Field()->Text(), "Bulwark") << "typing needs no tap first";
    // A tap on the field that is already focused must neither drop the text nor move the typing
    // place: the strings that follow have to be added at the end.
    Tap(field->Object());
    Engine().Input().AddInputString(" L");
    StepFrames(1);
    // The rest comes in a separate frame, which shows that input adds up over frames: "Bulwark",
    // then "Bulwark L", then "Bulwark Line".
    Engine().Input().AddInputString("ine");
    StepFrames(2);
    EXPECT_EQ(field->Field()->Text(), "Bulwark Line");
    // Checks the three places the text passes through: the field's own value, the dialog's input
    // behind it, and below it the component that displays it.
    EXPECT_EQ(dialog->Input()->Text(), "Bulwark Line") << "typed text reaches the dialog";
    ASSERT_NE(field->Field()->TextComponent(), nullptr);
    EXPECT_EQ(field->Field()->TextComponent()->Text(), "Bulwark Line") << "and is shown";

    platform::SceneObject* apply = nullptr;
    // Only the direct children of the dialog's view are searched, so the button has to sit right
    // below it.
    for (platform::SceneObject* child : view->Object().Children()) {
        if (child->Name() == "ApplyButton") {
            apply = child;
        }
    }
    ASSERT_NE(apply, nullptr);
    Tap(*apply);
    // The apply leaves the new deck in the scene transfer under this key. Reading it back shows
    // that the typed name travelled with it, without going on to the hero selection.
    const auto stored =
        store->RetrieveConfig<kel::game::configuration::DBInsertDeckConfigurationPtr>(
            Key("DeckConfiguration"));
    ASSERT_NE(stored, nullptr) << "the apply hands the new deck on: " << LastLines();
    EXPECT_EQ(stored->ConfigName(), "Bulwark Line");
    EXPECT_EQ(shownField(), nullptr) << "the apply closes the dialog";
}

}  // namespace
