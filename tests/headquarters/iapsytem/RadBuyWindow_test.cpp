// The Rad shop as the game opens it: the scene "RadBuyWindow" pushed over the headquarters,
// its offers, a purchase through an offer's button and what the observer hears.

#include <gtest/gtest.h>

#include <string>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/StateCompleteable.h"
#include "headquarters/ScreenTest.h"
#include "headquarters/iapsytem/RadBuyWindow.h"
#include "headquarters/iapsytem/RadBuyWindowSceneEntry.h"
#include "headquarters/iapsytem/scenes/RadBuyWindowScene.h"
#include "platform/engine/SceneObject.h"

namespace {

using hqtest::Key;
using kel::basic::KObject;
using kel::basic::StateCompleteable;
using vandrel::iapsytem::RadBuyWindow;
using vandrel::iapsytem::RadBuyWindowSceneEntry;

class RadShopWindow : public hqtest::ScreenTest {
protected:
    // Registers the scene and pushes it. Tests call it again after a purchase, when the push has
    // to bring back the scene that was only hidden. The result can be null, so callers assert it
    // before use.
    RadBuyWindowSceneEntry* Open() {
        vandrel::iapsytem::scenes::RegisterRadBuyWindowScene(Engine());
        return Push<RadBuyWindowSceneEntry>(RadBuyWindow::kRadBuyWindow());
    }
    const Key& Succeeded() { return kel::basic::Keys::CompleteableState().Succeeded; }
};

TEST_F(RadShopWindow, EachOfferCreditsExactlyItsRadWritesItAndTellsTheObserverBeforeReturning) {
    struct Offer {
        const char* product;
        const char* rad;
        const char* price;
        int credit;
    };
    // The order of this table is part of the test: entry i is compared with the window's offer i.
    const Offer offers[] = {{"Rad500", "500 RAD", "$2", 500},
                            {"Rad1500", "1500 RAD", "$4", 1500},
                            {"Rad3500", "3500 RAD", "$6", 3500}};
    const auto state = Build();
    // Starts from whatever the state holds and grows by each credit, so after the three rounds it
    // stands 500 + 1500 + 3500 = 5500 higher.
    std::int64_t balance = state->RadManager()->Rad();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(offers[i].product);
        // A purchase closes the shop, so each round pushes it again.
        RadBuyWindowSceneEntry* entry = Open();
        ASSERT_NE(entry, nullptr);
        const auto& window = entry->RadBuyWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->ObjectEnabled()) << "a push shows the shop, again after a purchase";
        ASSERT_EQ(window->Offers().size(), 3U);
        const auto& offer = window->Offers()[i];
        EXPECT_EQ(offer->Id().FullPath(), offers[i].product) << "the offers in their order";
        EXPECT_EQ(offer->RadLabel()->Text(), offers[i].rad);
        EXPECT_EQ(offer->PriceLabel()->Text(), offers[i].price);
        EXPECT_EQ(entry->View()->Shown(), window) << "bound to the scene's view";

        // Every round needs a fresh observer: the one from the round before is already at
        // Succeeded and would pass without being told anything.
        const auto observer = KObject::Make<StateCompleteable>();
        window->ExlusiveObserve(observer);
        // The release runs the whole purchase. No frame is stepped before the checks that follow,
        // so the observer, the balance and the stored value must all be up to date when it
        // returns.
        hqtest::Release(*offer->Button());
        EXPECT_EQ(observer->State(), Succeeded()) << "told before the release returns";
        balance += offers[i].credit;
        EXPECT_EQ(state->RadManager()->Rad(), balance);
        EXPECT_EQ(StoredRad(), balance);
        EXPECT_FALSE(window->ObjectEnabled());
        // The pop is carried out by the scene stack over the next frames, so the top is read only
        // after stepping.
        StepFrames(2);
        EXPECT_NE(TopId(), "RadBuyWindow") << "popped: the screen beneath is the top again";
        EXPECT_EQ(Engine().FindObjectOfType<RadBuyWindowSceneEntry>(), entry)
            << "popped with Hide: the scene stays loaded";
    }
    Build();
    EXPECT_EQ(StoredRad(), balance) << "a restart reads the credited balance";
}

TEST_F(RadShopWindow, APurchaseWithoutObserverCreditsOnceAndAFailedOneTellsFailed) {
    const auto state = Build();
    const std::int32_t before = state->RadManager()->Rad();
    RadBuyWindowSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    const auto& window = entry->RadBuyWindow();
    // Nobody observes this purchase. That is logged, but the Rad is still credited and stored.
    hqtest::Release(*window->Rad1500BuyControl()->Button());
    EXPECT_EQ(state->RadManager()->Rad(), before + 1500) << "credited once, not again";
    EXPECT_EQ(StoredRad(), before + 1500);
    EXPECT_TRUE(testsupport::EngineLogContains("RadBuyWindow has no observer for Succeeded"));

    const auto observer = KObject::Make<StateCompleteable>();
    window->ExlusiveObserve(observer);
    // Buy is called directly because no offer has this product. The observer set just before hears
    // Failed, and the balance stays at before + 1500.
    window->Buy(Key("Rad9"));
    EXPECT_EQ(observer->State(), kel::basic::Keys::CompleteableState().Failed);
    EXPECT_EQ(state->RadManager()->Rad(), before + 1500);
}

TEST_F(RadShopWindow, WithoutAStateTheShopMakesNoWindowAndFailsItsObserver) {
    BuildStored();  // no faction stored: no state
    RadBuyWindowSceneEntry* entry = Open();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->RadBuyWindow(), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("RadBuyWindow has no headquarters state"));
    const auto observer = KObject::Make<StateCompleteable>();
    entry->ExlusiveObserve(observer);
    EXPECT_EQ(observer->State(), kel::basic::Keys::CompleteableState().Failed)
        << "nothing can be bought: whoever waits is told at once";
    // With no window behind it the entry must still get through being shown, hidden and unloaded.
    // Nothing is checked afterwards; reaching the end is the test.
    entry->Show();
    entry->Hide();
    entry->Unload();
}

}  // namespace
