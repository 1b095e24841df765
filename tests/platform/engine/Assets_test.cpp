// The asset catalogue: loads by address in a later frame, in request order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using platform::AudioClip;
using platform::Picture;
using Strings = std::vector<std::string>;

// Gives each test a catalogue with one picture and one audio clip. "Music.Missing" is deliberately
// not among them, so tests can ask for an address that fails.
class Assets : public testsupport::EngineTest {
protected:
    Assets() {
        AddAsset("Council.Gladius.CardSprite", std::make_shared<Picture>("CardSprite", 64, 96));
        AddAsset("Music.Menu", std::make_shared<AudioClip>("Menu", 120.0F));
    }
    platform::AssetCatalogue& Catalogue() { return Engine().Assets(); }
};

TEST_F(Assets, LoadNeverCompletesInsideTheCallButInTheNextFrame) {
    bool calledBack = false;
    const auto load = Catalogue().LoadAsync<Picture>("Council.Gladius.CardSprite");
    load->OnCompleted([&calledBack](platform::AsyncOperation&) { calledBack = true; });
    // Between the request and the next frame the load must look untouched: not done, no result and
    // no callback, even though the asset is already in the catalogue.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Result(), nullptr);
    EXPECT_FALSE(calledBack);
    StepFrames(1);
    ASSERT_TRUE(load->Succeeded());
    EXPECT_TRUE(calledBack);
    ASSERT_NE(load->Result(), nullptr);
    EXPECT_EQ(load->Result()->Width(), 64);
    EXPECT_EQ(Catalogue().ReferenceCount("Council.Gladius.CardSprite"), 1);
}

TEST_F(Assets, LoadsCompleteInRequestOrderAndAMissingAddressGivesNone) {
    // The latency counts for requests made after it is set. The first load keeps its 3 frames when
    // the value drops to 1 below, and the two later ones, ready after one frame, wait behind it.
    Catalogue().SetLoadLatency(3);
    Strings order;
    // The callback gets the operation as its base type; the cast down holds because the operations
    // it is attached to here are asset loads.
    auto note = [&order](platform::AsyncOperation& a_done) {
        auto& load = static_cast<platform::AssetLoadOperation&>(a_done);
        order.push_back(load.Address() + (load.Succeeded() ? " loaded" : " failed"));
    };
    const auto first = Catalogue().LoadAsync<AudioClip>("Music.Menu");
    first->OnCompleted(note);
    Catalogue().SetLoadLatency(1);  // a later, quicker request still completes after it
    const auto missing = Catalogue().LoadAsync<AudioClip>("Music.Missing");
    missing->OnCompleted(note);
    // The returned handle is dropped at once, yet the load completes and calls back, so a caller
    // need not keep it.
    Catalogue().LoadAsync<Picture>("Council.Gladius.CardSprite")->OnCompleted(note);
    StepFrames(2);
    EXPECT_TRUE(order.empty());
    StepFrames(1);
    EXPECT_EQ(order, (Strings{"Music.Menu loaded", "Music.Missing failed",
                              "Council.Gladius.CardSprite loaded"}));
    EXPECT_EQ(missing->Result(), nullptr);
}

TEST_F(Assets, SecondLoadWhileLoadingStartsNothingNew) {
    const auto first = Catalogue().LoadAsync<AudioClip>("Music.Menu");
    const auto second = Catalogue().LoadAsync<AudioClip>("Music.Menu");
    // Both callers share one operation, and its completion counts a single reference, not one for
    // each request.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Catalogue().StartedLoads(), 1);
    StepFrames(1);
    EXPECT_EQ(Catalogue().ReferenceCount("Music.Menu"), 1);
    // The asset is loaded by now, but a finished operation is not handed out again: the request
    // starts a second load.
    const auto third = Catalogue().LoadAsync<AudioClip>("Music.Menu");  // after completion: anew
    EXPECT_NE(third, first);
    EXPECT_EQ(Catalogue().StartedLoads(), 2);
}

TEST_F(Assets, AssetOfAnotherKindThanAskedForGivesNoneWithAnError) {
    const auto load = Catalogue().LoadAsync<Picture>("Music.Menu");
    StepFrames(1);
    // Done and succeeded are separate: the load finishes, but the clip found at the address is not
    // a picture.
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->Result(), nullptr);
    EXPECT_TRUE(testsupport::EngineLogContains("is not of the kind asked for"));
}

TEST_F(Assets, ValidationTellsWhetherAnAddressExists) {
    EXPECT_TRUE(Catalogue().Validate("Music.Menu"));
    EXPECT_FALSE(Catalogue().Validate("Music.Missing"));
    EXPECT_FALSE(Catalogue().Validate(""));
    // An address already taken is refused, as is a null asset.
    EXPECT_FALSE(Catalogue().Add("Music.Menu", std::make_shared<AudioClip>("Other", 1.0F)));
    EXPECT_FALSE(Catalogue().Add("Music.None", nullptr));
}

TEST_F(Assets, ReleaseGivesBackOneCompletedLoad) {
    Catalogue().LoadAsync<AudioClip>("Music.Menu");
    StepFrames(1);
    // Asked for after the first load completed, so it is a load of its own and adds a second
    // reference. Made in the same frame, the two would have been joined and counted once.
    Catalogue().LoadAsync<AudioClip>("Music.Menu");
    StepFrames(1);
    EXPECT_EQ(Catalogue().ReferenceCount("Music.Menu"), 2);
    Catalogue().Release("Music.Menu");
    Catalogue().Release("Music.Menu");
    EXPECT_EQ(Catalogue().ReferenceCount("Music.Menu"), 0);
    // One release too many is logged and leaves the count at 0; it does not go negative.
    Catalogue().Release("Music.Menu");
    EXPECT_TRUE(testsupport::EngineLogContains("which is not loaded"));
    EXPECT_EQ(Catalogue().ReferenceCount("Music.Menu"), 0);
}

TEST_F(Assets, ACallbackAddedAfterCompletionRunsAtOnce) {
    const auto load = Catalogue().LoadAsync<AudioClip>("Music.Menu");
    StepFrames(1);
    bool calledBack = false;
    // No frame is stepped after this: the callback runs inside the call itself.
    load->OnCompleted([&calledBack](platform::AsyncOperation&) { calledBack = true; });
    EXPECT_TRUE(calledBack);
}

}  // namespace
