// Resource links: lookups in insertion order, unfilled links, the change signal; the
// stat helpers; combining and building list models of links.

#include "data/resource/ResourceLinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "data/DataTestSupport.h"
#include "data/resource/CombinedResourceLinksListModel.h"
#include "data/resource/GenericResource.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceHelper.h"
#include "data/resource/ResourceLinksListResourceManagerModel.h"

namespace {

using kel::basic::IPropertyPtr;
using kel::basic::KObject;
using kel::basic::Property;
using kel::basic::PropertyCollection;
using kel::resource::CombinedResourceLinksListModel;
using kel::resource::GenericResource;
using kel::resource::IResourceManagerPtr;
using kel::resource::IResourcePtr;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourceManager;
using kel::resource::ResourceHelper;
using kel::resource::ResourceIdPtr;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksListModel;
using kel::resource::ResourceLinksListResourceManagerModel;
using kel::resource::ResourceLinksPtr;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;

// The keys of these tests, made on first use.
struct TestKeys {
    Key stat{"Stat"};
    Key parameter{"Parameter"};
    Key gladius{"Gladius", Key("Council")};
    Key lectus{"Lectus", Key("Vuzu")};
};
// The object is created once, on the first call, and is never deleted. Its keys therefore stay
// usable until the process ends, whatever the order in which other statics are destroyed.
const TestKeys& K() {
    static const TestKeys* s_keys = new TestKeys();
    return *s_keys;
}

// Every call makes a new resource with its own id object. Two results with equal keys are still
// different pointers, which lets the tests tell which of them a lookup returned.
std::shared_ptr<PropertyResource> Resource(const Key& a_id, const Key& a_category) {
    return std::make_shared<PropertyResource>(MakeResourceId(a_id, a_category),
                                              PropertyCollection());
}

// The order of the resources becomes the order of the links, which the lookups depend on. The
// result of InsertResource is dropped, so pass resources with distinct ids if each one is to get a
// link.
ResourceLinksPtr Links(const Key& a_category, const std::vector<IResourcePtr>& a_resources) {
    auto links = KObject::Make<ResourceLinks>(a_category);
    for (const IResourcePtr& resource : a_resources) {
        links->InsertResource(resource);
    }
    return links;
}

TEST(ResourceLinks, FindTakesTheFirstLinkInInsertionOrderAndAnAbsentCategoryMatchesAll) {
    const auto lectusStat = Resource(K().stat, K().lectus);
    const auto gladiusStat = Resource(K().stat, K().gladius);
    const auto gladiusParameter = Resource(K().parameter, K().gladius);
    // The Lectus stat goes in first although the links themselves are made for Gladius. A search
    // for "Stat" without a category must then return the Lectus one, which shows that the links'
    // own category is not used as a default.
    const auto links = Links(K().gladius, {lectusStat, gladiusParameter, gladiusStat});
    struct Case {
        const char* name;
        Key id, category;
        IResourcePtr expected;
    };
    const std::vector<Case> cases = {
        {"no category: the first with the id", K().stat, Key(), lectusStat},
        {"a category skips the others", K().stat, K().gladius, gladiusStat},
        {"the other category", K().stat, K().lectus, lectusStat},
        {"an id not linked", Key("Prefab"), Key(), nullptr},
        {"a category not linked", K().parameter, K().lectus, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceIdPtr found = links->Find(c.id, c.category);
        // Compares addresses, so Find has to return the very id object the resource carries, not
        // just one with equal keys. The null checks cover the rows where nothing is expected or
        // found.
        EXPECT_EQ(found != nullptr ? found.get() : nullptr,
                  c.expected != nullptr ? c.expected->ResourceId().get() : nullptr);
        // Every link here is filled, so FindResource must give a resource exactly where Find gives
        // an id.
        EXPECT_EQ(links->FindResource(c.id, c.category), c.expected);
    }
}

TEST(ResourceLinks, UnfilledLinksRefuseInsertAndAreFilledByAssignWithOneSignal) {
    datatest::Counter changes;
    const ResourceIdPtr stat = MakeResourceId(K().stat, K().gladius);
    const ResourceIdPtr parameter = MakeResourceId(K().parameter, K().gladius);
    // Built from ids alone, this gives two links that have no resource yet.
    const auto links = KObject::Make<ResourceLinks>(K().gladius, std::vector{stat, parameter});
    // Listening starts after construction, so the counts below cover only the calls made in this
    // test. If the connection fails, those counts mean nothing, hence the assert.
    ASSERT_TRUE(changes.Listen(*links, kel::basic::Keys::Signal().ChangedSignal));

    ASSERT_EQ(links->Links().size(), 2U);
    EXPECT_TRUE(links->Links()[0]->Equals(stat.get()));
    EXPECT_TRUE(links->Links()[1]->Equals(parameter.get()));
    // An unfilled link is listed in Links() but yields no resource.
    EXPECT_EQ(links->FindResource(K().stat), nullptr);
    EXPECT_EQ(links->FindResource(K().parameter), nullptr);

    const auto filling = Resource(K().stat, K().gladius);  // an id made separately, equal keys
    // Refused because a link with equal keys is already there, even though it is unfilled.
    // AssignResource is the call that fills it: it finds the link by its keys, so the separately
    // made id is good enough.
    EXPECT_FALSE(links->InsertResource(filling));
    EXPECT_EQ(changes.Count(), 0U);
    EXPECT_TRUE(links->AssignResource(filling));
    EXPECT_EQ(changes.Count(), 1U);
    EXPECT_EQ(links->FindResource(K().stat), filling);
    // Filling puts the resource into the existing link, so the number of links stays at 2.
    EXPECT_EQ(links->Links().size(), 2U);

    // The reverse case: no link has the keys Stat and Lectus, so there is nothing to assign to and
    // no signal is sent, while InsertResource accepts the same keys and makes the third link.
    EXPECT_FALSE(links->AssignResource(Resource(K().stat, K().lectus)));
    EXPECT_TRUE(links->InsertResource(Resource(K().stat, K().lectus)));
    EXPECT_EQ(changes.Count(), 1U);  // InsertResource never emits
    EXPECT_EQ(links->Links().size(), 3U);
}

TEST(ResourceLinks, FindResourcesPassesOverUnfilledLinksAndSeesLaterInserts) {
    const auto gladiusStat = Resource(K().stat, K().gladius);
    const auto links = KObject::Make<ResourceLinks>(
        K().gladius, std::vector{MakeResourceId(K().stat, K().lectus),
                                 MakeResourceId(K().parameter, K().gladius)});
    links->InsertResource(gladiusStat);
    // The result is kept and read twice. It is evaluated when ToList is called, not when
    // FindResources is, so the second reading reflects the changes made in between.
    const auto found = links->FindResources(K().stat);
    // Of the three links, the first has the right id but no resource and the second has another
    // id, which leaves only the inserted one.
    EXPECT_EQ(found.ToList(), std::vector<IResourcePtr>{gladiusStat});

    const auto lectusStat = Resource(K().stat, K().lectus);
    // The resource fills the first link and takes over its place, so it comes out ahead of the
    // Gladius stat although it arrived later.
    links->AssignResource(lectusStat);
    const auto later = Resource(K().stat, Key("Armatus"));
    links->InsertResource(later);
    EXPECT_EQ(found.ToList(), (std::vector<IResourcePtr>{lectusStat, gladiusStat, later}));
}

TEST(ResourceLinks, FindResourceObjectGivesTheObjectOnlyOfTheKindAskedFor) {
    auto payload = std::make_shared<std::string>("configuration");
    const auto links = Links(K().gladius, {std::make_shared<GenericResource<std::string>>(
                                               MakeResourceId(K().parameter, K().gladius), payload),
                                           Resource(K().stat, K().gladius)});
    // The same shared object comes back, not a copy of the string.
    EXPECT_EQ(links->FindResourceObject<std::string>(K().parameter), payload);
    // The link exists, but its object is a string. Asking for another type gives null, so callers
    // have to check the result even when they know the id is linked.
    EXPECT_EQ(links->FindResourceObject<int>(K().parameter), nullptr);
    EXPECT_EQ(links->FindResourceObject<std::string>(K().stat), nullptr);
    EXPECT_EQ(links->FindResourceObject<std::string>(Key("Missing")), nullptr);
}

// Stat helpers

std::vector<IPropertyPtr> StatList() {
    // These are plain int properties, not stats, so the helpers have to turn them into stats. With
    // two entries, a set can hold one beforehand and still lack the other.
    return {std::make_shared<Property<std::int32_t>>(Key("Armor"), 7),
            std::make_shared<Property<std::int32_t>>(Key("Damage"), 3)};
}

// The lookup result is dereferenced without a check, so use this only for a key that the set is
// known to hold with an int value.
std::int32_t StatValue(const StatSet& a_set, const char* a_key) {
    return a_set.Property<std::int32_t>(Key(a_key))->Value();
}

TEST(ResourceHelper, SetsStatsAlreadyHeldAndAddsTheOthers) {
    struct Case {
        const char* name;
        bool ifAvailable;
        bool holdsArmor;
        // In the "if available" mode, holding none of the stats adds nothing, giving 0. Holding
        // Armor lets the whole list in: Damage is added beside it, so the count is 2 and not 1.
        std::size_t statCount;
    };
    const std::vector<Case> cases = {
        {"as stats, holding none", false, false, 2},
        {"as stats, holding Armor", false, true, 2},
        {"if available, holding none", true, false, 0},
        {"if available, holding Armor", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto set = KObject::Make<StatSet>(Key("Unit"));
        // Starts at 1 while the list says 7, so a value of 7 afterwards proves that the held stat
        // was written to.
        const auto armor = std::make_shared<StatInt>(Key("Armor"), 1);
        if (c.holdsArmor) {
            set->AddStat(armor);
        }
        if (c.ifAvailable) {
            ResourceHelper::DeserilizeAndAddAsStatIfAvailable(*set, StatList());
        } else {
            ResourceHelper::DeserilizeAndAddAsStat(*set, StatList());
        }
        ASSERT_EQ(set->Stats().size(), c.statCount);
        // An empty set has no values to read, and StatValue needs the key to be present.
        if (c.statCount == 0) {
            continue;
        }
        EXPECT_EQ(StatValue(*set, "Armor"), 7);
        EXPECT_EQ(StatValue(*set, "Damage"), 3);
        if (c.holdsArmor) {
            EXPECT_EQ(set->Stats()[0], armor);  // the held stat took the value; no second one
            EXPECT_EQ(armor->Value(), 7);
        }
    }
}

TEST(ResourceHelper, CopiesTheListSoTheSourceStaysApart) {
    const auto source = std::make_shared<Property<std::int32_t>>(Key("Armor"), 7);
    const auto set = KObject::Make<StatSet>(Key("Unit"));
    ResourceHelper::DeserilizeAndAddAsStat(*set, PropertyCollection{source});
    // Changing the source after the call would show up in the set if the two shared the property
    // object.
    source->SetValue(9);
    EXPECT_EQ(StatValue(*set, "Armor"), 7);
    // The int property arrives in the set as a StatInt, so it is a new object of another type and
    // not the source itself.
    EXPECT_NE(std::dynamic_pointer_cast<StatInt>(set->Property(Key("Armor"))), nullptr);
}

TEST(ResourceHelper, AStatSetOfTheListJoinsTheComponent) {
    const auto component = KObject::Make<kel::stats::StatComponent>(Key("Unit"));
    ResourceHelper::DeserializeAndAddAsStatSet(Key("Parts"), *component, StatList());
    ASSERT_EQ(component->Sets().size(), 1U);
    EXPECT_EQ(component->Sets()[0]->Id(), Key("Parts"));
    // The value is asked of the component, not of the set "Parts", so the lookup has to reach into
    // the sets that joined it.
    EXPECT_EQ(StatValue(*component, "Damage"), 3);
}

// List models of links

TEST(CombinedResourceLinksListModel, CombiningKeepsWhatIsLinkedAndAddsNoEntry) {
    const auto ownStat = Resource(K().stat, K().gladius);
    const auto model = KObject::Make<CombinedResourceLinksListModel>();
    model->Append(Links(K().gladius, {ownStat}));
    model->Append(Links(K().lectus, {}));

    const auto otherStat = Resource(K().stat, K().gladius);  // the same id, another resource
    const auto otherParameter = Resource(K().parameter, K().gladius);
    const auto other = KObject::Make<ResourceLinksListModel>();
    // This entry begins with an unfilled Prefab link, and two filled ones follow. Combining must
    // carry over resources only, so the empty link must not appear in the model.
    other->Append(KObject::Make<ResourceLinks>(
        K().gladius, std::vector{MakeResourceId(Key("Prefab"), K().gladius)}));
    other->Values()[0]->InsertResource(otherStat);
    other->Values()[0]->InsertResource(otherParameter);
    // The model has no entry for Armatus, so this one must be left out altogether.
    other->Append(Links(Key("Armatus"), {Resource(K().stat, Key("Armatus"))}));

    model->CombineWithModel(*other);
    ASSERT_EQ(model->Values().size(), 2U);
    const ResourceLinksPtr gladius = model->Values()[0];
    // Both sides have a stat with equal keys, and the resource already linked in the model wins
    // over the incoming one.
    EXPECT_EQ(gladius->FindResource(K().stat), ownStat);
    EXPECT_EQ(gladius->FindResource(K().parameter), otherParameter);
    // One own stat plus the parameter taken over makes 2.
    EXPECT_EQ(gladius->Links().size(), 2U);  // the other's unfilled link is passed over
    // The other model has no Lectus entry, so this one has nothing to gain.
    EXPECT_TRUE(model->Values()[1]->Links().empty());
}

TEST(CombinedResourceLinksListModel, CombiningByMappingTakesFromTheMappedCategory) {
    const auto model = KObject::Make<CombinedResourceLinksListModel>();
    model->Append(Links(K().gladius, {}));
    model->Append(Links(K().lectus, {}));
    const auto heroStat = Resource(K().stat, Key("Hero"));
    const auto other = KObject::Make<ResourceLinksListModel>();
    other->Append(Links(Key("Hero"), {heroStat}));
    other->Append(Links(K().lectus, {Resource(K().stat, K().lectus)}));

    // Each pair maps a category of this model to the category to read in the other. Gladius takes
    // from Hero. The second pair has no effect, because this model has no Armatus entry.
    model->CombineWithModel(*other, {{K().gladius, Key("Hero")}, {Key("Armatus"), K().lectus}});
    // Searched without a category on purpose: the resource keeps its own id, whose category is
    // still Hero although it now sits in the Gladius links.
    EXPECT_EQ(model->Values()[0]->FindResource(K().stat), heroStat);
    // The other model does have a filled Lectus entry, so with a mapping given, equal categories
    // alone are not enough to combine.
    EXPECT_TRUE(model->Values()[1]->Links().empty());  // not mapped: left alone
}

IResourceManagerPtr Manager(const char* a_name,
                            const std::vector<std::shared_ptr<PropertyResource>>& a_resources) {
    auto manager = KObject::Make<PropertyResourceManager>(Key(a_name));
    manager->InitResources(a_resources);
    return manager;
}

TEST(ResourceLinksListResourceManagerModel, AddsOneEntryPerMasterCategoryInFirstSeenOrder) {
    const Key a("A"), b("B"), c("C");
    // Category A occurs twice and B once, which must give two entries, A before B. The master only
    // supplies the categories: its stat in A does not show up among the resources of that entry.
    const IResourceManagerPtr master = Manager(
        "Master", {Resource(K().stat, a), Resource(K().parameter, a), Resource(K().stat, b)});
    const auto bStat = Resource(K().stat, b);
    const auto cStat = Resource(K().stat, c);
    const auto aParameter = Resource(K().parameter, a);
    const auto aSecondParameter = Resource(K().parameter, a);
    const IResourceManagerPtr first = Manager("First", {bStat, cStat});
    const IResourceManagerPtr second = Manager("Second", {aParameter});
    const IResourceManagerPtr third = Manager("Third", {aSecondParameter});

    const auto model = KObject::Make<ResourceLinksListResourceManagerModel>();
    datatest::Counter inserts;
    ASSERT_TRUE(inserts.Listen(*model, kel::basic::Keys::Signal().ChangedSignal));
    // The managers in the list supply the resources and are read in order. The C stat in the first
    // one is passed over because the master has no resource in C.
    model->AddResources(master, {first, second, third});

    ASSERT_EQ(model->Entrys().size(), 2U);
    // One signal for each entry added, not one for the whole call.
    EXPECT_EQ(inserts.Count(), 2U);
    EXPECT_EQ(model->Entrys()[0]->ModelId()->Column(), 0);
    EXPECT_EQ(model->Entrys()[0]->ModelId()->Row(), 0);
    EXPECT_EQ(model->Values()[0]->Category(), a);
    // The second and third managers both hold a parameter in A. The earlier manager in the list
    // wins and the later duplicate is dropped.
    EXPECT_EQ(model->Values()[0]->Resources().Values(), std::vector<IResourcePtr>{aParameter});
    EXPECT_EQ(model->Entrys()[1]->ModelId()->Column(), 1);
    EXPECT_EQ(model->Values()[1]->Category(), b);
    EXPECT_EQ(model->Values()[1]->Resources().Values(), std::vector<IResourcePtr>{bStat});

    // Nothing is merged with the earlier entries: A and B are added again as columns 2 and 3.
    model->AddResources(master, {first});  // the numbering goes on; categories come again
    ASSERT_EQ(model->Entrys().size(), 4U);
    EXPECT_EQ(model->Entrys()[2]->ModelId()->Column(), 2);
    EXPECT_EQ(model->Values()[2]->Category(), a);
    // The first manager holds nothing in A, yet the category still gets its entry, only without
    // links.
    EXPECT_TRUE(model->Values()[2]->Links().empty());
}

}  // namespace
