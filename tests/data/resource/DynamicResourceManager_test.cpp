// DynamicResourceManager and its sources: gathering entities on demand into one links entry
// each, with answers that succeed, fail or wait for an asset.

#include "data/resource/DynamicResourceManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "data/resource/AssetResourceCreatorDynamicSource.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/PropertyDynamicSource.h"
#include "data/resource/PropertyResourceManager.h"
#include "platform/engine/AssetKinds.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::PropertyCollection;
using kel::basic::StateCompleteable;
using kel::resource::AssetResource;
using kel::resource::AssetResourceCreatorDynamicSource;
using kel::resource::AssetResourceManager;
using kel::resource::DynamicResourceManager;
using kel::resource::DynamicResourceSource;
using kel::resource::DynamicResourceSourcePtr;
using kel::resource::MakeResourceId;
using kel::resource::PropertyDynamicSource;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourceManager;
using kel::resource::PropertyResourceManagerPtr;
using kel::resource::ResourceCompletablePtr;
using kel::structure::Key;
using platform::Picture;

namespace {

// Checks how DynamicResourceManager combines the answers of its sources. Load asks the sources
// about each entity through Retrieve, collects the successful resources in one links entry per
// entity in Model(), and returns an object with the overall state. The sources here cover the
// three ways to answer: from a table in memory within the call, with a failure, and after an asset
// load that needs frames to pass. One failed answer fails the overall result, but the resources
// that were found stay in the model.
const Key& Parameter() {
    return kel::structure::StaticKey<"Parameter">();
}

// Contributes the entity's type, from a table in memory, to its "Parameter" resource (as the
// entry table source does); fails for an entity without a type.
class TypeSource : public PropertyDynamicSource {
public:
    // The property key is passed to the base class, where it names both the answer and the
    // property written to the resource. The manager is shared, so the result can also be looked up
    // there.
    TypeSource(Key a_property, PropertyResourceManagerPtr a_manager,
               std::map<std::string, Key> a_types)
        : PropertyDynamicSource(std::move(a_property), std::move(a_manager)),
          m_types(std::move(a_types)) {}

    // Either path completes the answer before it is returned. A miss is signalled here; on a hit
    // insertOrCreate receives the answer and settles it after adding the property to the entity's
    // resource or creating that resource.
    ResourceCompletablePtr Retrieve(const Key& a_entity) override {
        auto answer = KObject::Make<WritableResourceCompletable>(m_propertyId);
        const auto found = m_types.find(a_entity.FullPath());
        if (found == m_types.end()) {
            answer->SignalizeFail();
        } else {
            insertOrCreate(Parameter(), a_entity, found->second, *answer);
        }
        return answer;
    }

private:
    // Types by the full path of the entity, so the keys must be written as in Research.Armor.
    std::map<std::string, Key> m_types;
};

// Always answers Failed.
class BrokenSource : public DynamicResourceSource {
public:
    // The failure is signalled before the caller holds the answer. The manager therefore cannot
    // rely on hearing a signal and has to look at the state of what it receives.
    ResourceCompletablePtr Retrieve(const Key&) override {
        auto answer = KObject::Make<WritableResourceCompletable>(Key("Broken"));
        answer->SignalizeFail();
        return answer;
    }
};

// Fixture with one parameter manager and one picture manager, shared by every source a test
// builds. Dynamic managers are made per test and start with an empty model.
class DynamicResources : public testsupport::EngineTest {
protected:
    DynamicResources()
        : m_parameters(KObject::Make<PropertyResourceManager>(Key("Parameters"))),
          m_pictures(KObject::Make<AssetResourceManager<Picture>>(Key("Pictures"))) {
        // Only the armor has an icon. The laser has a type but no picture, which gives the case of
        // an asset that is missing while the entity is known.
        AddAsset("Research.Armor.Icon", std::make_shared<Picture>("Research.Armor.Icon", 8, 8));
    }

    // Research.Unknown is left out of the table, so this source fails for it.
    DynamicResourceSourcePtr Types() {
        return KObject::Make<TypeSource>(
            Key("TypeKey"), m_parameters,
            std::map<std::string, Key>{{"Research.Armor", Key("Armor")},
                                       {"Research.Laser", Key("Weapon")}});
    }
    DynamicResourceSourcePtr Icons() {
        return KObject::Make<AssetResourceCreatorDynamicSource<Picture>>(Key("Icon"), m_pictures);
    }
    // Sources are asked about an entity in addition to each other and not as alternatives, so a
    // test chooses the mix of answers by the list it passes.
    std::shared_ptr<DynamicResourceManager> Manager(
        std::vector<DynamicResourceSourcePtr> a_sources) {
        return KObject::Make<DynamicResourceManager>(std::move(a_sources));
    }
    // A result that is not complete yet is neither failed nor succeeded, so a false from this
    // helper alone does not mean success.
    [[nodiscard]] static bool Failed(const StateCompleteable& a_result) {
        return a_result.State() == kel::basic::Keys::CompleteableState().Failed;
    }
    [[nodiscard]] static bool Succeeded(const StateCompleteable& a_result) {
        return a_result.State() == kel::basic::Keys::CompleteableState().Succeeded;
    }

    PropertyResourceManagerPtr m_parameters;
    std::shared_ptr<AssetResourceManager<Picture>> m_pictures;
    // Receiver for signal connections. Connect takes it as a raw pointer, so it is a member and
    // outlives the connection made in a test body.
    std::shared_ptr<StateCompleteable> m_listener = KObject::Make<StateCompleteable>();
    const Key m_armor{"Research.Armor"};
    const Key m_laser{"Research.Laser"};
    const Key m_unknown{"Research.Unknown"};
};

}  // namespace

TEST_F(DynamicResources, LoadingAnEntityTwiceKeepsOneEntryWithItsFirstResources) {
    const auto manager = Manager({Types()});
    const auto first = manager->Load(m_armor);
    EXPECT_TRUE(first->Completed());  // database sources answer inside the call
    EXPECT_TRUE(Succeeded(*first));
    // The second load finds an entry for the armor already there. It has to reuse it: one entry
    // with one link, and no second resource in the parameter manager.
    const auto second = manager->Load(m_armor);
    EXPECT_TRUE(Succeeded(*second));
    ASSERT_EQ(manager->Model()->Values().size(), 1U);
    const auto& links = manager->Model()->Values()[0];
    EXPECT_EQ(links->Category(), m_armor);
    ASSERT_EQ(links->Links().size(), 1U);
    const auto parameters =
        std::dynamic_pointer_cast<PropertyResource>(links->FindResource(Parameter(), m_armor));
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Properties().Value<Key>(Key("TypeKey")), Key("Armor"));
    EXPECT_EQ(m_parameters->TypedResources().size(), 1U);
}

TEST_F(DynamicResources, AParameterPropertyAlreadyThereKeepsItsOldValue) {
    const auto id = MakeResourceId(Parameter(), m_armor);
    // Puts a resource with the same id in place before any source runs, holding a value that
    // differs from the table's Armor.
    m_parameters->InsertResource(std::make_shared<PropertyResource>(
        id, PropertyCollection{
                std::make_shared<kel::basic::Property<Key>>(Key("TypeKey"), Key("Old"))}));
    const auto manager = Manager({Types()});
    // The answer succeeds even though its value is not written: a property that exists wins over
    // the new one. Success therefore does not promise that the resource holds the value of the
    // source.
    EXPECT_TRUE(Succeeded(*manager->Load(m_armor)));
    const auto held = m_parameters->Resource(id);
    EXPECT_EQ(held->Properties().Count(), 1U);
    EXPECT_EQ(held->Properties().Value<Key>(Key("TypeKey")), Key("Old"));
}

TEST_F(DynamicResources, FailedAnswersAreLoggedOneByOneAndTheResultFails) {
    // The failing source comes first to show that the manager goes on and asks the next one.
    const auto manager = Manager({KObject::Make<BrokenSource>(), Types()});
    const auto result = manager->Load(m_armor);
    EXPECT_TRUE(result->Completed());
    EXPECT_TRUE(Failed(*result));
    // The message combines the entity with the id of the failed answer, so a source should give
    // its answer an id even when it fails.
    EXPECT_TRUE(testsupport::EngineLogContains("Cant load for Research.Armor resource Broken"));
    // What succeeded stays in the entry.
    ASSERT_EQ(manager->Model()->Values().size(), 1U);
    EXPECT_NE(manager->Model()->Values()[0]->FindResource(Parameter()), nullptr);
}

TEST_F(DynamicResources, AnEntityWithNoSuccessfulAnswerGetsNoEntry) {
    struct Case {
        std::string name;
        bool withSources;
        bool logged;
    };
    // Both cases fail and leave the model empty, but only the second logs. With no sources nothing
    // was attempted, so the failed state is the only sign.
    for (const Case& c :
         std::vector<Case>{{"no sources", false, false}, {"all fail", true, true}}) {
        SCOPED_TRACE(c.name);
        // Both rounds share one engine log; clearing it keeps a message of one case from deciding
        // the check of another.
        testsupport::ClearEngineLog();
        const auto manager =
            c.withSources ? Manager({Types(), KObject::Make<BrokenSource>()}) : Manager({});
        const auto result = manager->Load(m_unknown);
        EXPECT_TRUE(Failed(*result));
        EXPECT_TRUE(manager->Model()->Values().empty());
        EXPECT_EQ(testsupport::EngineLogContains("Cant load any resource for Research.Unknown"),
                  c.logged);
    }
}

TEST_F(DynamicResources, OneFailedEntityOfSeveralFailsTheResultWhateverItsPlace) {
    // Both orders are tried because a result that took over only the state of the last entity
    // would pass with one of them.
    for (const auto& entities :
         {std::vector<Key>{m_unknown, m_armor}, std::vector<Key>{m_armor, m_unknown}}) {
        const auto manager = Manager({Types()});
        const auto loaded = manager->Load(entities);
        EXPECT_TRUE(loaded->Completed());
        EXPECT_TRUE(Failed(*loaded));
        // The entry is the armor's. A failed entity neither gets an entry nor removes that of its
        // neighbour. The parameter manager is kept between the rounds, so in the second round the
        // armor's property already exists and still counts as a success.
        EXPECT_EQ(manager->Model()->Values().size(), 1U);
    }
}

TEST_F(DynamicResources, AnAssetAnswerWaitsForTheLoadAndTheEntryFollows) {
    const auto manager = Manager({Types(), Icons()});
    const auto result = manager->Load(std::vector<Key>{m_armor, m_laser});
    // The types are known at once, but both icons are still loading, and one open answer keeps the
    // whole result open.
    EXPECT_FALSE(result->Completed());
    int completions = 0;
    // Connecting after Load is early enough here, because the icons cannot complete until a frame
    // is stepped.
    result->Connect(m_listener.get(), kel::basic::Keys::Signal().Completed,
                    kel::basic::SlotDelegate(
                        [&completions](const BasicSignalParameterPtr&) { ++completions; }));
    // With two entities on their way the result sends Completed twice. Waiting for the first
    // signal alone could leave one of the entries not yet checked in.
    ASSERT_TRUE(StepUntil([&] { return completions == 2; }, 10));
    EXPECT_TRUE(Succeeded(*result));
    ASSERT_EQ(manager->Model()->Values().size(), 2U);

    // Entries are read by position, armor before laser, matching the order in which they were
    // requested.
    const auto& armor = manager->Model()->Values()[0];
    const auto icon = armor->FindResourceObject<Picture>(Key("Icon"));
    ASSERT_NE(icon, nullptr);
    // No asset under the laser's address: the answer still succeeded, with an unloaded resource.
    const auto& laser = manager->Model()->Values()[1];
    const auto missing =
        std::dynamic_pointer_cast<AssetResource<Picture>>(laser->FindResource(Key("Icon")));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->Loaded());
    EXPECT_TRUE(missing->Completed());
    // The laser's icon resource does not validate and so is not held by the picture manager. It
    // can be reached only through the links entry, whereas the armor's icon is in both.
    EXPECT_EQ(m_pictures->TypedResources().size(), 1U);  // only the address that validates
}
