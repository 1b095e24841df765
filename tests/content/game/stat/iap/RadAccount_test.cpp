// The Rad account and the price table: spending and earning keep the balance between 0 and the
// 32-bit maximum, a change signals once, and purchases complete before Buy returns.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "content/game/stat/iap/IAPManager.h"
#include "content/game/stat/iap/RadAmountManager.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

using kel::basic::KObject;
using kel::game::stat::iap::IAPManager;
using kel::game::stat::iap::RadAmountManager;
using kel::structure::Key;

// Each balance case applies one spend or earning to a new RadAmountManager and compares the
// result, the balance and the number of signals. The shop tests go through a subclass of
// IAPManager that notes the purchase state before passing the step on to the base. The engine log
// is shared, so it is cleared before each part whose messages are checked.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The manager with a counter of its "Rad" change signals.
struct Account {
    // The slot captures this, so an Account has to stay where it was built: a copy would share the
    // manager, but the signals would still count in the original.
    explicit Account(std::int32_t a_start)
        : manager(KObject::Make<RadAmountManager>(Key("RadManager"), a_start)) {
        (void)manager->Connect(manager.get(), Key("Rad"),
                               kel::basic::SlotDelegate([this](const auto&) { ++changes; }));
    }
    std::shared_ptr<RadAmountManager> manager;
    // Set to 0 before the constructor body connects the slot.
    int changes = 0;
};

}  // namespace

// Spending more than is held is refused, while earning past the maximum is accepted and capped:
// kMax - 5 plus 10 gives kMax and one signal. Where the balance stays the same, as with a zero
// amount or earning at the maximum, the call can succeed but nothing is signalled.
TEST(RadAmountManager, SpendingAndEarningKeepTheBalanceWithinZeroAndTheMaximum) {
    struct Case {
        const char* name;
        std::int32_t start;
        bool consume;
        std::int32_t amount;
        bool accepted;
        std::int32_t balance;
        int changes;
    };
    for (const Case& c : {
             Case{"spend all", 100, true, 100, true, 0, 1},
             Case{"spend more than held", 0, true, 1, false, 0, 0},
             Case{"spend a part", 100, true, 30, true, 70, 1},
             Case{"spend nothing", 100, true, 0, true, 100, 0},
             Case{"spend a negative amount", 100, true, -50, false, 100, 0},
             Case{"earn", 100, false, 25, true, 125, 1},
             Case{"earn nothing", 100, false, 0, true, 100, 0},
             Case{"earn past the maximum", kMax - 5, false, 10, true, kMax, 1},
             Case{"earn at the maximum", kMax, false, 1, true, kMax, 0},
             Case{"earn a negative amount", 100, false, -50, false, 100, 0},
         }) {
        SCOPED_TRACE(c.name);
        testsupport::ClearEngineLog();
        Account account(c.start);
        const bool accepted = c.consume ? account.manager->ConsumeRad(c.amount)
                                        : account.manager->GenerateRad(c.amount);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(account.manager->Rad(), c.balance);
        // The "Rad" property must agree with the getter, since it offers the same balance by key.
        EXPECT_EQ(account.manager->Property<std::int32_t>(Key("Rad"))->Value(), c.balance);
        EXPECT_EQ(account.changes, c.changes);
        // Also checks the opposite: overspending is refused without this message.
        EXPECT_EQ(testsupport::EngineLogContains("refuses the negative amount"), c.amount < 0);
    }
}

namespace {

// A shop that records its purchase step and whether the state was complete then.
class Shop : public IAPManager {
public:
    Shop() : IAPManager({{Key("Rad500"), 2.0F}, {Key("Rad1500"), 4.5F}}) {}

    std::vector<std::string> steps;

protected:
    void buyCompleted(const Key& a_product,
                      const kel::basic::StateCompleteablePtr& a_state) override {
        // Recorded before the base runs, so the entry describes the state as the step received it.
        steps.push_back(a_product.FullPath() + (a_state->Completed() ? " complete" : " open"));
        IAPManager::buyCompleted(a_product, a_state);
    }
};

}  // namespace

TEST(IAPManager, PricesAreListedAndAnUnknownProductCostsMinusOne) {
    Shop shop;
    // 2.0 and 4.5 are exact in a float, so plain equality works here.
    EXPECT_EQ(shop.Price(Key("Rad500")), 2.0F);
    EXPECT_EQ(shop.PriceCurrencyString(Key("Rad500")), "$2");
    EXPECT_EQ(shop.PriceCurrencyString(Key("Rad1500")), "$4.5");
    testsupport::ClearEngineLog();
    EXPECT_EQ(shop.Price(Key("Rad9000")), -1.0F);
    EXPECT_EQ(shop.PriceCurrencyString(Key("Rad9000")), "$-1");
    // Two entries, because the price and its currency string each look the product up and log the
    // miss.
    EXPECT_EQ(testsupport::EngineLogCount("Cant find the price of product Rad9000"), 2u);
}

TEST(IAPManager, APurchaseIsCompleteWhenBuyReturnsAfterTheShopsStep) {
    Shop shop;
    const auto bought = shop.Buy(Key("Rad1500"));
    // The state was still open in the shop's step and is complete once Buy has returned, so a
    // caller need not wait.
    EXPECT_EQ(shop.steps, std::vector<std::string>{"Rad1500 open"});
    EXPECT_TRUE(bought->Completed());
    EXPECT_EQ(bought->State(), kel::basic::Keys::CompleteableState().Succeeded);

    testsupport::ClearEngineLog();
    const auto unknown = shop.Buy(Key("Rad9000"));
    EXPECT_TRUE(unknown->Completed());
    EXPECT_EQ(unknown->State(), kel::basic::Keys::CompleteableState().Failed);
    // Still one step: an unknown product fails without reaching buyCompleted, yet its state is
    // returned completed.
    EXPECT_EQ(shop.steps.size(), 1u);
    EXPECT_TRUE(testsupport::EngineLogContains("Cant find product Rad9000 to buy"));
}
