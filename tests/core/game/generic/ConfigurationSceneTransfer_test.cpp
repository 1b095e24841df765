/*
 * Stores objects and keys under names in the scene-crossing store and takes them out again as a
 * requested type. An entry can be read as its own type or as a base, stays until it is replaced or
 * removed, and survives the load of another scene. Requests that cannot be met give an empty
 * result and a log message, which differs for a missing key and a wrong type.
 */
#include "core/game/generic/ConfigurationSceneTransfer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace transfertest {
struct Configuration {
    virtual ~Configuration() = default;
    int rounds = 0;
};
struct GameConfiguration : Configuration {};
// Not related to Configuration, so reading it as one has to be refused.
struct Mission {};
}  // namespace transfertest

// The names given here appear in the refusal messages, for example "to Test.Configuration", so the
// expected texts below depend on them.
KEL_TYPE_NAME(transfertest::Configuration, "Test.Configuration")
KEL_TYPE_NAME(transfertest::GameConfiguration, "Test.GameConfiguration")
KEL_TYPE_NAME(transfertest::Mission, "Test.Mission")

namespace {

using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using testsupport::EngineLogContains;
using namespace transfertest;

class TransferTest : public testsupport::EngineTest {
protected:
    TransferTest() : m_store(ConfigurationSceneTransfer::Instance()) {}
    ConfigurationSceneTransfer* m_store;
};

}  // namespace

TEST_F(TransferTest, ObjectsSurviveASingleModeSceneLoad) {
    AddScene("Headquarters", [](platform::Scene&) {});
    auto game = std::make_shared<GameConfiguration>();
    m_store->InsertConfig(Key("GameConfiguration"), game);
    // A plain value in the same store, next to the shared pointer above.
    m_store->InsertConfig(Key("Faction"), Key("Council"));
    auto load = Engine().Scenes().LoadSceneAsync("Headquarters");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));

    ConfigurationSceneTransfer* after = ConfigurationSceneTransfer::Instance();
    // The store itself must outlive the scene: the same instance is expected, not a new one with
    // copied entries.
    ASSERT_EQ(after, m_store);
    EXPECT_EQ(after->RetrieveConfig<std::shared_ptr<GameConfiguration>>(Key("GameConfiguration")),
              game);
    EXPECT_EQ(after->RetrieveConfig<Key>(Key("Faction")).FullPath(), "Council");
    EXPECT_TRUE(after->ContainsConfig(Key("Faction"))) << "retrieving keeps it";
}

TEST_F(TransferTest, RetrievesAStoredObjectAsItsOwnTypeOrABase) {
    auto game = std::make_shared<GameConfiguration>();
    m_store->InsertConfig(Key("GameConfiguration"), game);
    const auto asBase =
        m_store->RetrieveConfig<std::shared_ptr<Configuration>>(Key("GameConfiguration"));
    EXPECT_EQ(asBase.get(), game.get());
    EXPECT_EQ(
        m_store->RetrieveConfig<std::shared_ptr<const Configuration>>(Key("GameConfiguration"))
            .get(),
        game.get());
    game.reset();
    // The test's own pointer and the store's entry are both gone after this, which leaves the
    // retrieved base pointer as the sole owner, hence a count of 1.
    m_store->RemoveConfig(Key("GameConfiguration"));
    EXPECT_EQ(asBase.use_count(), 1) << "the retrieved reference keeps the object";
}

TEST_F(TransferTest, InsertingUnderAnEqualKeyReplacesAndRemovingForgets) {
    auto first = std::make_shared<Configuration>();
    auto second = std::make_shared<Configuration>();
    m_store->InsertConfig(Key("Deck"), first);
    m_store->InsertConfig(Key("Deck"), second);
    // The key is built anew for each call, so entries are found by equal value, not by identity.
    EXPECT_EQ(m_store->RetrieveConfig<std::shared_ptr<Configuration>>(Key("Deck")), second);
    m_store->RemoveConfig(Key("Deck"));
    // Removing a key that was not inserted does nothing.
    m_store->RemoveConfig(Key("Never"));
    EXPECT_FALSE(m_store->ContainsConfig(Key("Deck")));
}

TEST_F(TransferTest, RefusalsLogAndGiveNone) {
    m_store->InsertConfig(Key("Mission"), std::make_shared<Mission>());
    // A null pointer is stored under its key all the same, so reading it counts as a failed cast,
    // not as a missing key.
    m_store->InsertConfig(Key("Empty"), std::shared_ptr<Configuration>());
    m_store->InsertConfig(Key("Faction"), Key("Vuzu"));

    EXPECT_EQ(m_store->RetrieveConfig<std::shared_ptr<Configuration>>(Key("Never")), nullptr);
    EXPECT_TRUE(EngineLogContains("Cant find key Never"));

    // Three reasons for the same refusal: an unrelated type, a null pointer, and a key where a
    // pointer is asked for.
    for (const std::string key : {"Mission", "Empty", "Faction"}) {
        EXPECT_EQ(m_store->RetrieveConfig<std::shared_ptr<Configuration>>(Key(key)), nullptr)
            << key;
        EXPECT_TRUE(EngineLogContains("Cant cast type of " + key + " to Test.Configuration"))
            << key;
    }
    // A key has no null pointer to return, so the refusal shows as a key without a value.
    EXPECT_FALSE(m_store->RetrieveConfig<Key>(Key("Mission")).HasValue());
    EXPECT_TRUE(EngineLogContains("Cant cast type of Mission to " + kel::TypeFullName<Key>()));
}
