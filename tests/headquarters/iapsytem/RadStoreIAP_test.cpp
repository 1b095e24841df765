/*
 * Buys each Rad product straight from the state's shop, without a window, and checks its amount,
 * its price text and the stored balance after the credit. An unknown product is then asked for and
 * bought.
 */
#include <gtest/gtest.h>

#include "core/basic/Keys.h"
#include "headquarters/HeadquartersTest.h"
#include "headquarters/iapsytem/Keys.h"

namespace {

using kel::structure::Key;

class RadShop : public hqtest::HeadquartersTest {};

TEST_F(RadShop, APurchaseCreditsItsRadAndAnUnknownProductNothing) {
    const auto state = Build();
    auto& shop = state->RadStoreIAP();
    const auto& products = vandrel::iapsytem::Keys::Rad();
    struct Case {
        Key product;
        int rad;
        const char* price;
    };
    // The balance a newly built state starts with; the purchases take it to 750, 2250 and 5750.
    int balance = 250;
    for (const Case& offer : {Case{products.Rad500, 500, "$2"}, Case{products.Rad1500, 1500, "$4"},
                              Case{products.Rad3500, 3500, "$6"}}) {
        EXPECT_EQ(shop.Rad(offer.product), offer.rad);
        EXPECT_EQ(shop.PriceCurrencyString(offer.product), offer.price);
        const auto result = shop.Buy(offer.product);
        EXPECT_EQ(result->State(), kel::basic::Keys::CompleteableState().Succeeded);
        balance += offer.rad;
        EXPECT_EQ(StoredRad(), balance);
    }
    // For an unknown product the amount is -1 and a line is logged. Buying it gives a result that
    // is already Failed, and the balance stays at 5750.
    EXPECT_EQ(shop.Rad(Key("Rad9")), -1);
    EXPECT_TRUE(testsupport::EngineLogContains("Cant find rad value for product Rad9"));
    EXPECT_EQ(shop.Buy(Key("Rad9"))->State(), kel::basic::Keys::CompleteableState().Failed);
    EXPECT_EQ(state->RadManager()->Rad(), balance);
}

}  // namespace
