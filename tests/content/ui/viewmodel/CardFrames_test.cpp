// The card frames: in a card list a first click selects a card and a second click on it
// confirms it; the card browser shows the chosen tab's cards and brings the tabs back; the stat
// frame keeps the pictures of an object when the next one has none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/control/AccessCardControl.h"
#include "content/ui/viewmodel/CardListFrame.h"
#include "content/ui/viewmodel/CardViewFrame.h"
#include "content/ui/viewmodel/StatFrame.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/TabControl.h"

namespace {

using kel::basic::KObject;
using kel::mvc::MakeTableId;
using kel::structure::Key;
using vandrel::ui::control::AccessCardControl;
using vandrel::ui::control::AccessCardControlPtr;
using vandrel::ui::viewmodel::CardListFrame;
using vandrel::ui::viewmodel::CardViewFrame;
using vandrel::ui::viewmodel::StatFrame;

// Plays the player's clicks by writing the released state to a button, and checks how the frames
// answer. In the card list a click goes from the card's button to the frame, which either makes
// the card current or confirms it and lets it go. In the browser a click on a tab loads that tab's
// card model, and a click on the active tab's control reopens the choice. The stat frame has no
// clicks; it hands a loaded object to its view controls, each of which can keep or drop its part
// separately.
void Release(kel::ui::Button& a_button) {
    EXPECT_TRUE(
        uitest::Write(a_button, uitest::MakeState(kel::ui::Keys::Signal::Input().Released)));
}

// A card list as the game's lists make one: cards wired to the frame's click handling.
class CardList : public CardListFrame {
public:
    explicit CardList(Key a_id) : CardListFrame(std::move(a_id)) {}

    void ShowCards(const std::vector<AccessCardControlPtr>& a_cards) {
        auto model = KObject::Make<kel::ui::UIItemListModel>();
        for (const AccessCardControlPtr& card : a_cards) {
            // Wires the card's click to the frame. This is done card by card here, since loading
            // the model goes straight to the list control.
            connectCardClick(card);
            (void)model->Insert(card->ModelId(), card);
        }
        ListControl()->Load(model);
    }
};

// The column gives the table id that the card is made with; the cards of one list each get a
// number of their own.
AccessCardControlPtr Card(const char* a_id, int a_column) {
    auto card = KObject::Make<AccessCardControl>(Key(a_id), MakeTableId(a_column));
    // The payload is what the frame reports as its selection, so card "A" shows up in the tests as
    // "A.Payload".
    card->Load(KObject::Make<kel::mvc::KComponent>(Key(std::string(a_id) + ".Payload")));
    return card;
}

struct CardListScene {
    CardListScene() {
        // The cards are loaded before the listener is attached, so that the signals counted are
        // those that follow the clicks.
        frame->ShowCards({a, b});
        const auto& signals = kel::basic::Keys::Signal();
        listener->Listen(*frame, {signals.Selected, signals.Confirmed});
        // What a listener of Confirmed reads: the card confirmed is still the selected one.
        frame->Connect(listener.get(), signals.Confirmed,
                       kel::basic::SlotDelegate(kel::basic::SlotGuard(listener.get()),
                                                [this](const kel::basic::BasicSignalParameterPtr&) {
                                                    // Read while the signal is being sent, because the
                                                    // selection is gone once the click is over: after
                                                    // "AA" CurrentSelection is null.
                                                    confirmedPayloads.push_back(
                                                        frame->CurrentSelection()->Id().FullPath());
                                                }));
    }
    std::shared_ptr<CardList> frame = KObject::Make<CardList>(Key("List"));
    AccessCardControlPtr a = Card("A", 0);
    AccessCardControlPtr b = Card("B", 1);
    std::shared_ptr<uitest::Listener> listener = uitest::MakeListener();
    std::vector<std::string> confirmedPayloads;
};

TEST(CardListFrame, AFirstClickSelectsAndASecondClickOnTheSameCardConfirms) {
    // Confirming drops the selection, so the click after it counts as a first one: "AAA" selects,
    // confirms and selects again. In "ABB" the click on B moves the selection without confirming
    // A, and only the second B confirms.
    const struct {
        const char* clicks;
        std::vector<std::string> signals;
        const char* current;  // "" for none
        std::vector<std::string> confirmed;
    } cases[] = {
        {"A", {"Selected"}, "A", {}},
        {"AA", {"Selected", "Confirmed"}, "", {"A.Payload"}},
        {"AB", {"Selected", "Selected"}, "B", {}},
        {"ABB", {"Selected", "Selected", "Confirmed"}, "", {"B.Payload"}},
        {"AAA", {"Selected", "Confirmed", "Selected"}, "A", {"A.Payload"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.clicks);
        CardListScene scene;
        for (const char* click = testCase.clicks; *click != '\0'; ++click) {
            // Each letter is one click: 'A' is the first card, and any other letter the second.
            Release(*(*click == 'A' ? scene.a : scene.b)->SelectButton());
        }
        EXPECT_EQ(scene.listener->Keys(), testCase.signals);
        EXPECT_EQ(scene.confirmedPayloads, testCase.confirmed);
        const std::string current = testCase.current;
        // No selection is written as "", and a current card as its id with ".Payload" added.
        EXPECT_EQ(scene.frame->CurrentSelection() != nullptr
                      ? scene.frame->CurrentSelection()->Id().FullPath()
                      : "",
                  current.empty() ? "" : current + ".Payload");
        // The select flags follow: only the current card's is set.
        EXPECT_EQ(scene.a->Selected(), current == "A");
        EXPECT_EQ(scene.b->Selected(), current == "B");
        // The list control must agree with the frame, but it holds the card itself where
        // CurrentSelection gives the payload.
        EXPECT_EQ(scene.frame->ListControl()->CurrentItem(),
                  current.empty() ? nullptr : (current == "A" ? scene.a : scene.b));
    }
}

TEST(CardListFrame, HidingOrUnloadingReturnsToNoCardWithoutConfirming) {
    CardListScene scene;
    Release(*scene.a->SelectButton());
    // Hiding with a card selected must forget the card, not confirm it.
    scene.frame->Hide();
    EXPECT_FALSE(scene.frame->ObjectEnabled());
    EXPECT_EQ(scene.frame->CurrentCard(), nullptr);
    EXPECT_FALSE(scene.a->Selected());
    EXPECT_EQ(scene.listener->Count("Confirmed"), 0U);

    // After the hide, the card is a new choice again; Unload also empties the list.
    Release(*scene.a->SelectButton());
    // Had the hide kept the card, this click would have been the second one on it and would have
    // confirmed it.
    EXPECT_EQ(scene.listener->Count("Selected"), 2U);
    scene.frame->Unload();
    EXPECT_EQ(scene.frame->CurrentSelection(), nullptr);
    EXPECT_TRUE(scene.frame->ListControl()->Items().empty());
    EXPECT_EQ(scene.listener->Count("Confirmed"), 0U);
}

TEST(CardListFrame, ItsPartsHaveTheirBareIds) {
    auto frame = KObject::Make<CardList>(Key("Frame"));
    // The id of the frame, "Frame", is not put in front of its parts' ids.
    EXPECT_EQ(frame->ListControl()->Id().FullPath(), "CardListFrame");
    EXPECT_EQ(frame->ListOverflowSymbol()->Id().FullPath(), "ListOverflowSymbol");
}

// A browser of three tabs, two of which have card models.
struct Browser {
    Browser() {
        // Only this tab gets a label text, which is later expected on the control of the active
        // tab.
        tabs.front()->Label()->SetText("Units");
        auto tabModel = KObject::Make<kel::ui::UIItemListModel>();
        for (const auto& tab : tabs) {
            (void)tabModel->Append(tab);
        }
        unitCards = Model({Card("U1", 0), Card("U2", 1)});
        heroCards = Model({Card("H1", 0)});
        frame->TabList()->SetAutoSelect(true);  // as the tab list's view does when it binds
        // The third tab is in the tab model but has no card model, so the frame has to cope with a
        // tab that is missing from the map.
        frame->Load(tabModel, {{tabs[0], unitCards}, {tabs[1], heroCards}});
    }
    static kel::ui::UIItemListModelPtr Model(const std::vector<AccessCardControlPtr>& a_cards) {
        auto model = KObject::Make<kel::ui::UIItemListModel>();
        for (const auto& card : a_cards) {
            (void)model->Insert(card->ModelId(), card);
        }
        return model;
    }
    static std::shared_ptr<kel::ui::controls::TabControl> Tab(const char* a_id) {
        return KObject::Make<kel::ui::controls::TabControl>(Key(a_id));
    }
    // Each enabled tab adds its id and a space, so the text ends with a space, as in "Tab.Heroes
    // Tab.Empty ".
    [[nodiscard]] std::string ShownTabs() const {
        std::string shown;
        for (const auto& tab : tabs) {
            shown += tab->ObjectEnabled() ? tab->Id().FullPath() + " " : "";
        }
        return shown;
    }

    std::shared_ptr<CardViewFrame> frame = KObject::Make<CardViewFrame>(Key("Browser"));
    std::vector<std::shared_ptr<kel::ui::controls::TabControl>> tabs{
        Tab("Tab.Units"), Tab("Tab.Heroes"), Tab("Tab.Empty")};
    kel::ui::UIItemListModelPtr unitCards;
    kel::ui::UIItemListModelPtr heroCards;
};

TEST(CardViewFrame, ChoosingATabShowsItsCardsFromTheStartAndReopeningBringsTheOtherTabsBack) {
    Browser browser;
    const auto& frame = browser.frame;
    EXPECT_EQ(frame->CardList()->Id().FullPath(), "Browser.CardList");
    EXPECT_EQ(frame->TabList()->Id().FullPath(), "TabList");
    EXPECT_EQ(frame->ActiveTabControl()->Id().FullPath(), "ActiveCategory");
    EXPECT_FALSE(frame->ActiveTabControl()->ObjectEnabled());
    EXPECT_TRUE(frame->TabScrollArea()->Scrollable());
    // Both areas are scrolled away from the start, so that their return to 0 can be seen after the
    // choice.
    frame->TabScrollArea()->SetNormalizedHorizontalPosition(0.6F);
    frame->CardScrollArea()->SetNormalizedHorizontalPosition(0.8F);

    Release(*browser.tabs[0]->SelectButton());
    EXPECT_EQ(browser.ShownTabs(), "Tab.Empty ");  // only tabs with cards are hidden
    EXPECT_FALSE(frame->TabScrollArea()->Scrollable());
    // The tab area is put back to the start and locked, because the tabs that have cards are
    // hidden now.
    EXPECT_EQ(frame->TabScrollArea()->NormalizedHorizontalPosition(), 0.0F);
    EXPECT_TRUE(frame->ActiveTabControl()->ObjectEnabled());
    EXPECT_TRUE(frame->ActiveTabControl()->SelectButton()->ObjectEnabled());
    EXPECT_EQ(frame->ActiveTabControl()->Label()->Text(), "Units");
    // The list takes the very model given for the tab, not a copy of it.
    EXPECT_EQ(frame->CardList()->Model(), browser.unitCards);
    EXPECT_EQ(frame->CardList()->Items().size(), 2U);
    EXPECT_EQ(frame->CardScrollArea()->NormalizedHorizontalPosition(), 0.0F);

    // The active tab's control works as the way back: a click on it reopens the choice of tabs.
    Release(*frame->ActiveTabControl()->SelectButton());
    // Tab.Units stays hidden, since it is still the active one and the active control stands for
    // it.
    EXPECT_EQ(browser.ShownTabs(), "Tab.Heroes Tab.Empty ");
    EXPECT_TRUE(frame->TabScrollArea()->Scrollable());
    // With the choice open there is nothing to reopen, so the control's button is disabled until
    // the next choice.
    EXPECT_FALSE(frame->ActiveTabControl()->SelectButton()->ObjectEnabled());

    Release(*browser.tabs[1]->SelectButton());
    EXPECT_EQ(frame->CardList()->Model(), browser.heroCards);
    // A tab without cards empties the card list.
    Release(*browser.tabs[2]->SelectButton());
    // The hero cards must not stay behind: a tab missing from the map leaves the list with no
    // model at all.
    EXPECT_EQ(frame->CardList()->Model(), nullptr);
    EXPECT_TRUE(frame->CardList()->Items().empty());

    // Hides the tab list together with its scroll area, whatever the choice was.
    frame->HideTabs();
    EXPECT_FALSE(frame->TabList()->ObjectEnabled());
    EXPECT_FALSE(frame->TabScrollArea()->ObjectEnabled());
}

// A component that also holds resource links, the kind of object whose pictures the stat frame can
// show.
class Pictured : public kel::mvc::KComponent, public kel::resource::IResourceLinkHolder {
public:
    // The id is copied both times because the base and the links each need it; moving it into the
    // first would leave the second without it.
    explicit Pictured(Key a_id)
        : KComponent(a_id), m_links(KObject::Make<kel::resource::ResourceLinks>(a_id)) {}
    // Returns the same links object on each call, which lets a test compare pointers to see whose
    // pictures are loaded.
    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_links; }

private:
    kel::resource::ResourceLinksPtr m_links;
};

TEST(StatFrame, AnObjectWithoutLinksKeepsTheEarlierPicturesAndShowsItsOwnHeader) {
    auto frame = KObject::Make<StatFrame>(Key("Stats"));
    const auto unit = KObject::Make<Pictured>(Key("Unit"));
    const auto plain = KObject::Make<kel::mvc::KComponent>(Key("Plain"));
    const auto bonus = KObject::Make<kel::mvc::KComponent>(Key("Bonus"));
    const auto malus = KObject::Make<kel::mvc::KComponent>(Key("Malus"));

    frame->Load(unit);
    // A plain component has no links to offer. The property view moves on to it while the resource
    // view keeps those of the unit, so the two views now show different objects.
    frame->Load(plain);
    EXPECT_EQ(frame->ResourceViewControl()->LoadedResourceLinks(), unit->Resources());
    EXPECT_EQ(frame->StatPropertyViewControl()->LoadedPropertyAccess(), plain);
    frame->LoadBonus(bonus);
    frame->LoadMalus(malus);
    EXPECT_EQ(frame->StatBonusPropertyViewControl()->LoadedPropertyAccess(), bonus);
    EXPECT_EQ(frame->StatMalusPropertyViewControl()->LoadedPropertyAccess(), malus);
    // Bonus and malus are unloaded separately, so the malus must still be there.
    frame->UnloadBonus();
    EXPECT_EQ(frame->StatBonusPropertyViewControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(frame->StatMalusPropertyViewControl()->LoadedPropertyAccess(), malus);

    // Unload clears the pictures kept from the unit as well as the malus; the bonus is already
    // empty by now.
    frame->Unload();
    EXPECT_EQ(frame->ResourceViewControl()->LoadedResourceLinks(), nullptr);
    EXPECT_EQ(frame->StatPropertyViewControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(frame->StatMalusPropertyViewControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(frame->ResourceViewControl()->Id().FullPath(), "ResourceLinksAccessViewControl");
}

}  // namespace
