// Asset resources and their managers over the engine's asset catalogue: addresses,
// validation, loads completing in a later frame, unloading, failed assets.

#include "data/resource/AssetResource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "data/DataTestSupport.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/Keys.h"
#include "platform/engine/AssetKinds.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::ICompleteable;
using kel::basic::KObject;
using kel::resource::AssetResource;
using kel::resource::AssetResourceManager;
using kel::resource::Keys;
using kel::resource::MakeResourceId;
using kel::structure::Key;
using platform::Picture;
using Pictures = AssetResourceManager<Picture>;
using PicturePtr = std::shared_ptr<AssetResource<Picture>>;

// Runs AssetResource and AssetResourceManager against a catalogue in which a started load finishes
// only when a frame is stepped. The tests therefore look at the state twice, once right after Load
// and once after StepFrames. Resources come from Create or Insert on the manager, which validate
// the address first, or are made directly without a manager. Three measures show the effect:
// platform loads started, references held per address, and Completed signals counted. A signal
// counter has to be attached before the frame that completes the load, because a signal already
// sent is not repeated.
const Key& CompletedKey() {
    return kel::basic::Keys::Signal().Completed;
}

// Fixture with one manager, "Cards", and three registered pictures. The gaps matter as much as the
// entries: Lectus has a card but no icon, and Armatus has nothing, so tests use Armatus whenever
// validation has to fail.
class AssetResources : public testsupport::EngineTest {
protected:
    AssetResources() {
        for (const char* address :
             {"Council.Gladius.CardSprite", "Vuzu.Lectus.CardSprite", "Council.Gladius.Icon"}) {
            // The registered address must equal the one a resource builds from its id and
            // category. With a different spelling Create would reject the resource and the tests
            // would find the manager empty.
            AddAsset(address, std::make_shared<Picture>(address, 64, 96));
        }
        m_manager = KObject::Make<Pictures>(Key("Cards"));
    }

    // The manager's resource of the id in the category.
    PicturePtr Held(const Key& a_id, const Key& a_category) const {
        return m_manager->Resource(MakeResourceId(a_id, a_category));
    }
    [[nodiscard]] int StartedLoads() { return Engine().Assets().StartedLoads(); }
    [[nodiscard]] int References(const char* a_address) {
        return Engine().Assets().ReferenceCount(a_address);
    }

    // The card id has a parent and reads Sprite.CardSprite in log messages, while the icon id is
    // plain Icon. In an address only the last part counts, so the parent Sprite never appears
    // there.
    const Key m_card = Keys::Sprite().CardSprite;
    const Key m_icon = Keys::Sprite().Icon;
    // The second argument is the parent, so this key's full path is Council.Gladius.
    const Key m_gladius{"Gladius", Key("Council")};
    const Key m_lectus{"Lectus", Key("Vuzu")};
    std::shared_ptr<Pictures> m_manager;
};

TEST_F(AssetResources, TheAddressIsTheCategoryAndTheLastNamePartOfTheId) {
    struct Case {
        Key id, category;
        std::string address;
    };
    // For the first row the category gives Council.Gladius and the id Sprite.CardSprite gives its
    // last part, which makes Council.Gladius.CardSprite. With a default category, as for
    // GameModel, the address is the last part alone, without a leading dot.
    const std::vector<Case> cases = {
        {m_card, m_gladius, "Council.Gladius.CardSprite"},
        {m_icon, m_gladius, "Council.Gladius.Icon"},
        {Keys::Template().GameModel, Key(), "GameModel"},
        {Key(""), m_gladius, "Council.Gladius"},
        {Key("Track", Key("Audio")), Key(""), "Track"},
    };
    for (const Case& c : cases) {
        const auto resource =
            KObject::Make<AssetResource<Picture>>(MakeResourceId(c.id, c.category));
        // Id() is the finished address, whereas ResourceId() keeps id and category apart. The
        // address also serves as the log category when a load fails.
        EXPECT_EQ(resource->Id().FullPath(), c.address);
        EXPECT_EQ(resource->Type().Type().FullPath(), "AssetResource");
    }
}

TEST_F(AssetResources, CreateAddsWhatValidatesAndReportsTheRest) {
    // The category without an asset stands in the middle on purpose: a rejected one must not stop
    // those after it, and the order of the rest must hold.
    m_manager->Create(m_card, {m_gladius, Key("Armatus"), m_lectus});
    ASSERT_EQ(m_manager->TypedResources().size(), 2U);
    EXPECT_EQ(m_manager->TypedResources()[0]->ResourceId()->Category(), m_gladius);
    EXPECT_EQ(m_manager->TypedResources()[1]->ResourceId()->Category(), m_lectus);
    EXPECT_EQ(
        datatest::LogLines("Error", "Cards",
                           "Resource Sprite.CardSprite cannot be validated for category Armatus "),
        1U);

    // Kept to compare pointers later, since an equal count alone would not show that the second
    // Create left the same object in place.
    const PicturePtr first = Held(m_card, m_gladius);
    m_manager->Create(m_card, {m_gladius});  // held already: nothing made, nothing reported
    EXPECT_EQ(m_manager->TypedResources().size(), 2U);
    EXPECT_EQ(Held(m_card, m_gladius), first);
    EXPECT_EQ(datatest::LogLinesContaining("cannot be validated"), 1U);

    // Insert validates just as Create does. The Armatus icon is refused and the Gladius icon is
    // accepted, which takes the count from 2 to 3.
    m_manager->Insert(
        KObject::Make<AssetResource<Picture>>(MakeResourceId(m_icon, Key("Armatus"))));
    m_manager->Insert(KObject::Make<AssetResource<Picture>>(MakeResourceId(m_icon, m_gladius)));
    EXPECT_EQ(m_manager->TypedResources().size(), 3U);
    EXPECT_EQ(datatest::LogLines("Error", "Cards",
                                 "Resource Icon cannot be validated for category Armatus "),
              1U);
    // Validation only asks the catalogue whether an address exists, so creating and inserting
    // start no load.
    EXPECT_EQ(StartedLoads(), 0);
}

TEST_F(AssetResources, LoadOfNothingIsCompleteAtOnce) {
    // The result is a real object even for an empty list, so callers can ask Completed() without a
    // null check.
    const std::shared_ptr<ICompleteable> load = m_manager->Load({});
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->Completed());
    // The message goes out at level Log, not Error: an empty list is reported but does not count
    // as a failure.
    EXPECT_EQ(datatest::LogLines("Log", "Cards",
                                 "AssetResourceManager Cards cannot load empty resource list"),
              1U);
    EXPECT_TRUE(m_manager->LoadAll()->Completed());  // a manager holding nothing
}

TEST_F(AssetResources, ASecondLoadBeforeCompletionStartsNoSecondPlatformLoad) {
    m_manager->Create(m_card, {m_gladius});
    const PicturePtr card = Held(m_card, m_gladius);
    datatest::Counter resourceCompleted;
    datatest::Counter loadCompleted;
    // Attached before the load starts so that no signal can be missed. The resource and the
    // combined load signal separately and are counted separately.
    ASSERT_TRUE(resourceCompleted.Listen(*card, CompletedKey()));

    const std::shared_ptr<ICompleteable> load = m_manager->Load({card});
    ASSERT_TRUE(loadCompleted.Listen(*load, CompletedKey()));
    // Two more requests arrive while the first is on its way, one on the resource itself and one
    // through the manager. Both join the pending load, so the number of started loads stays at 1.
    card->Load();
    m_manager->Load({card});
    EXPECT_EQ(StartedLoads(), 1);
    EXPECT_FALSE(card->Completed());
    EXPECT_FALSE(load->Completed());
    EXPECT_EQ(card->Object(), nullptr);

    StepFrames(1);
    EXPECT_TRUE(card->Loaded());
    EXPECT_TRUE(card->Completed());
    ASSERT_NE(card->Object(), nullptr);
    EXPECT_EQ(card->Object()->Name(), "Council.Gladius.CardSprite");
    EXPECT_TRUE(load->Completed());
    EXPECT_EQ(resourceCompleted.Count(), 1U);
    EXPECT_EQ(loadCompleted.Count(), 1U);
    // Three requests still hold one reference, so a single Unload is enough to release the asset.
    EXPECT_EQ(References("Council.Gladius.CardSprite"), 1);

    card->Load();  // loaded: nothing happens
    EXPECT_EQ(StartedLoads(), 1);
}

TEST_F(AssetResources, AfterUnloadALoadStartsANewPlatformLoad) {
    m_manager->Create(m_card, {m_gladius});
    const PicturePtr card = Held(m_card, m_gladius);
    card->Load();
    StepFrames(1);
    // Holds the picture itself so that the pointer can be compared after the unload.
    const std::shared_ptr<Picture> picture = card->Object();

    card->Unload();
    EXPECT_FALSE(card->Loaded());
    EXPECT_TRUE(card->Completed());
    // Unload gives the platform reference back but leaves the object pointer and the completed
    // state as they were. Only Loaded() tells whether the asset is still held.
    EXPECT_EQ(card->Object(), picture);
    EXPECT_EQ(References("Council.Gladius.CardSprite"), 0);
    card->Unload();  // not loaded: nothing happens
    EXPECT_FALSE(testsupport::EngineLogContains("which is not loaded"));

    card->Load();
    // The object left over from the first load does not satisfy the new request; a second platform
    // load is started.
    EXPECT_EQ(StartedLoads(), 2);
    StepFrames(1);
    EXPECT_TRUE(card->Loaded());
    EXPECT_EQ(References("Council.Gladius.CardSprite"), 1);
}

TEST_F(AssetResources, AFailedAssetCompletesWithoutObjectAndStaysLoading) {
    // The address holds a picture; loading it as a sound delivers nothing.
    const auto sounds = KObject::Make<AssetResourceManager<platform::AudioClip>>(Key("Sounds"));
    sounds->Create(m_card, {m_gladius});
    // Create accepts the resource because validation looks at the address and not at the kind of
    // asset. The mismatch shows only when the load delivers nothing.
    ASSERT_EQ(sounds->TypedResources().size(), 1U);
    const auto sound = sounds->TypedResources()[0];
    const std::shared_ptr<ICompleteable> load = sounds->Load({sound});
    datatest::Counter loadCompleted;
    ASSERT_TRUE(loadCompleted.Listen(*load, CompletedKey()));

    StepFrames(1);
    // Completed means that the attempt has ended, not that it worked. Code that needs the asset
    // has to check Loaded() or Object() as well.
    EXPECT_TRUE(sound->Completed());
    EXPECT_TRUE(load->Completed());
    EXPECT_EQ(loadCompleted.Count(), 1U);
    EXPECT_FALSE(sound->Loaded());
    EXPECT_EQ(sound->Object(), nullptr);
    EXPECT_EQ(datatest::LogLines(
                  "Error", "Council.Gladius.CardSprite",
                  "AssetResource Sprite.CardSprite in Category Council.Gladius cannot be found!"),
              1U);

    // After a failure the resource still counts as loading, so both Load calls do nothing, and
    // Unload does nothing because it was never loaded. The start count stays at 1 and no second
    // error is logged.
    sound->Load();
    sound->Unload();
    sound->Load();
    EXPECT_EQ(StartedLoads(), 1);
    StepFrames(2);
    EXPECT_EQ(datatest::LogLinesContaining("cannot be found!"), 1U);
}

TEST_F(AssetResources, AMissingAddressCompletesWithoutObjectInALaterFrame) {
    const auto missing =
        KObject::Make<AssetResource<Picture>>(MakeResourceId(m_card, Key("Armatus")));
    // Validate only reports. Load can still be called on the resource, and the missing asset then
    // shows up as a failed load.
    EXPECT_FALSE(missing->Validate());
    missing->Load();
    // Even a load that cannot succeed completes in a later frame, which leaves the caller time to
    // connect to the signal after calling Load.
    EXPECT_FALSE(missing->Completed());
    StepFrames(1);
    EXPECT_TRUE(missing->Completed());
    EXPECT_EQ(missing->Object(), nullptr);
    EXPECT_EQ(
        datatest::LogLines("Error", "Armatus.CardSprite",
                           "AssetResource Sprite.CardSprite in Category Armatus cannot be found!"),
        1U);
}

TEST_F(AssetResources, AssetResourcesGivesTheSelectionOrEverythingElse) {
    m_manager->Create(m_card, {m_gladius, m_lectus});
    m_manager->Create(m_icon, {m_gladius});
    const PicturePtr gladiusCard = Held(m_card, m_gladius);
    const PicturePtr lectusCard = Held(m_card, m_lectus);
    const PicturePtr gladiusIcon = Held(m_icon, m_gladius);
    struct Case {
        const char* name;
        std::vector<Key> categories, ids;
        bool difference;
        std::vector<PicturePtr> expected;
    };
    // A resource is selected when its category and its id are both listed; the difference is every
    // held resource that is not selected. Lectus with the card id selects one of three, so the
    // difference is the Gladius card and the Gladius icon. Vectors are compared in order, so
    // results must follow the order of creation.
    const std::vector<Case> cases = {
        {"difference of nothing", {}, {}, true, {gladiusCard, lectusCard, gladiusIcon}},
        {"selection of nothing", {}, {}, false, {}},
        {"difference of one", {m_lectus}, {m_card}, true, {gladiusCard, gladiusIcon}},
        {"selection of one category",
         {m_gladius},
         {m_card, m_icon},
         false,
         {gladiusCard, gladiusIcon}},
        {"selection of one id", {m_gladius, m_lectus}, {m_card}, false, {gladiusCard, lectusCard}},
        {"difference of one id", {m_gladius, m_lectus}, {m_card}, true, {gladiusIcon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_manager->AssetResources(c.categories, c.ids, c.difference), c.expected);
    }
}

TEST_F(AssetResources, LoadingASelectionThenUnloadingTheDifferenceKeepsTheSelectionLoaded) {
    m_manager->Create(m_card, {m_gladius, m_lectus});
    m_manager->Create(m_icon, {m_gladius});
    const PicturePtr gladiusCard = Held(m_card, m_gladius);
    const PicturePtr lectusCard = Held(m_card, m_lectus);
    const PicturePtr gladiusIcon = Held(m_icon, m_gladius);
    // The starting point has one resource inside the coming selection and one outside it already
    // loaded, while the Gladius card is not loaded yet.
    gladiusIcon->Load();
    lectusCard->Load();
    StepFrames(1);

    const std::vector<Key> categories{m_gladius};
    const std::vector<Key> ids{m_card, m_icon};
    const std::shared_ptr<ICompleteable> load =
        m_manager->Load(m_manager->AssetResources(categories, ids, false));
    // The same lists with the flag reversed give the complement, here only the Lectus card. No
    // resource can be in both lists, so unloading cannot undo the load just requested.
    m_manager->Unload(m_manager->AssetResources(categories, ids, true));
    EXPECT_FALSE(load->Completed());  // the card is still on its way
    StepFrames(1);
    EXPECT_TRUE(load->Completed());
    EXPECT_TRUE(gladiusCard->Loaded());
    EXPECT_TRUE(gladiusIcon->Loaded());
    EXPECT_FALSE(lectusCard->Loaded());
    EXPECT_EQ(References("Vuzu.Lectus.CardSprite"), 0);
}

TEST_F(AssetResources, ALoadOfCompleteAssetsIsCompleteAndNeverEmits) {
    m_manager->Create(m_card, {m_gladius, m_lectus});
    const std::shared_ptr<ICompleteable> first = m_manager->LoadAll();
    StepFrames(1);
    ASSERT_TRUE(first->Completed());

    datatest::Counter completed;
    // Both cards are loaded, so this load is complete before it is returned and nobody could have
    // been listening. A caller must check Completed() before waiting for the signal, or it would
    // wait forever.
    const std::shared_ptr<ICompleteable> again = m_manager->LoadAll();
    EXPECT_TRUE(again->Completed());
    completed.Listen(*again, CompletedKey());
    StepFrames(2);
    EXPECT_EQ(completed.Count(), 0U);
    // Two is one start for each card from the first LoadAll; the second added none.
    EXPECT_EQ(StartedLoads(), 2);
}

TEST_F(AssetResources, AResourceThatGoesAwayGivesItsAssetBack) {
    {
        const auto pending =
            KObject::Make<AssetResource<Picture>>(MakeResourceId(m_card, m_lectus));
        // The resource leaves scope before a frame has passed, so its load finishes with no owner.
        // The reference must still drop to 0, although the load was started and counts as 1.
        pending->Load();
    }
    StepFrames(1);
    EXPECT_EQ(References("Vuzu.Lectus.CardSprite"), 0);
    EXPECT_EQ(StartedLoads(), 1);
    {
        const auto loaded =
            KObject::Make<AssetResource<Picture>>(MakeResourceId(m_card, m_gladius));
        loaded->Load();
        StepFrames(1);
        EXPECT_EQ(References("Council.Gladius.CardSprite"), 1);
    }
    // No Unload was called: destroying the last pointer to a loaded resource releases its
    // reference.
    EXPECT_EQ(References("Council.Gladius.CardSprite"), 0);
}

}  // namespace
