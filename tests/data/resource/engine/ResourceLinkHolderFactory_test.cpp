// The resource-link-holder factory, its view table and views.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/mvc/Item.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatSet.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/DataTestSupport.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/TemplateResource.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "data/resource/engine/MockResourceLinkHolderKBehavior.h"
#include "data/resource/engine/TemplateCreatorComponentKBehaviorDB.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using kel::basic::IncrementalIdPtr;
using kel::basic::KObject;
using kel::basic::MakeIncrementalId;
using kel::basic::PropertyCollection;
using kel::mvc::KComponentPtr;
using kel::resource::IResourceLinkHolder;
using kel::resource::LoadId;
using kel::resource::MakeResourceId;
using kel::resource::PropertyResource;
using kel::resource::PropertyResourcePtr;
using kel::resource::ResourceLinks;
using kel::resource::ResourceLinksPtr;
using kel::resource::TemplateResource;
using kel::resource::engine::AbstractResourceLinkHolderFactory;
using kel::resource::engine::AbstractResourceLinkHolderKBehavior;
using kel::resource::engine::MockResourceLinkHolderKBehavior;
using kel::resource::engine::TemplateCreatorComponentKBehaviorDB;
using kel::stats::StatComponent;
using kel::structure::Key;
using kel::structure::KeyHolderWriter;

// A unit: a stat component that carries its links.
class Unit : public StatComponent, public IResourceLinkHolder {
public:
    // Both arguments are taken by value and moved into place. The links may be null: a test below
    // makes a unit from a bare id and no links, for a component that never went through the
    // factory.
    Unit(Key a_id, ResourceLinksPtr a_links)
        : StatComponent(std::move(a_id)), m_links(std::move(a_links)) {}
    // Hands out the same shared pointer that came in at construction, so a test can compare it
    // with the links it built and see that the factory passed them on unchanged.
    [[nodiscard]] ResourceLinksPtr Resources() const override { return m_links; }
    // Filled in by UnitFactory after construction; a unit made directly with KObject::Make keeps
    // an empty name.
    std::string name;

private:
    ResourceLinksPtr m_links;
};

// Makes units named by their "Name" parameter; none for a unit named "Nobody".
class UnitFactory : public AbstractResourceLinkHolderFactory {
protected:
    // The factory's hook for making the component itself. Stats and the view are not handled here:
    // the tests find them on the unit after Create. The parameters are dereferenced without a
    // check, so this must run only once they have been found.
    KComponentPtr createNewComponent(const Key& a_id, const PropertyResourcePtr& a_parameters,
                                     const ResourceLinksPtr& a_resources) override {
        // Links stores the entity's own text under "Name", so links built for "Gladius" give a
        // unit named "Gladius".
        const std::string name = a_parameters->Properties().Value<std::string>(Key("Name"));
        // Returning null plays a factory that declines; the failure table below expects Create to
        // turn it into "cant create KComponent in KObjectBehavior with Nobody".
        if (name == "Nobody") {
            return nullptr;
        }
        auto unit = KObject::Make<Unit>(a_id, a_resources);
        unit->name = name;
        return unit;
    }
};

// Builds the inputs of the factory tests by hand: three templates, links for one entity, a load id
// around those links, and a factory in a scene. What ties them together is m_templateId, under
// which Links files the template and by which Factory tells the factory to look it up.
class ResourceLinkHolderFactoryTest : public testsupport::EngineTest {
protected:
    ResourceLinkHolderFactoryTest() {
        // This template has no key holder, so the id of its view has to come from the entity that
        // is loaded.
        m_viewTemplate = AddTemplate("UnitView", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<MockResourceLinkHolderKBehavior>();
        });
        // The same view with a key holder of its own, which lets a test tell "OwnKey" from the
        // entity's id.
        m_keyedTemplate = AddTemplate("KeyedView", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<KeyHolderWriter>(Key("OwnKey"));
            a_root.AddBehavior<MockResourceLinkHolderKBehavior>();
        });
        // An empty builder gives a template that can be instantiated but yields no view behaviour.
        m_bareTemplate = AddTemplate("Bare", [](platform::SceneObject&) {});
    }

    // The links of an entity: its parameters ("Name") and stats ("Damage") under the
    // parameter and stat categories, and the template under the template id.
    ResourceLinksPtr Links(const char* a_entity, std::shared_ptr<platform::Template> a_template,
                           const char* a_parameterCategory = nullptr,
                           const char* a_statCategory = nullptr) {
        const Key entity(a_entity);
        auto links = KObject::Make<ResourceLinks>(entity);
        const auto& kinds = kel::resource::Keys::Entry();
        // Without a category the entity's key is used, which is where the factory looks. For
        // "Gladius" with the category "Other" the parameters end up under "Other", and the lookup
        // for Gladius fails.
        links->InsertResource(std::make_shared<PropertyResource>(
            MakeResourceId(kinds.Parameter,
                           a_parameterCategory != nullptr ? Key(a_parameterCategory) : entity),
            PropertyCollection{
                std::make_shared<kel::basic::Property<std::string>>(Key("Name"), a_entity)}));
        // The stats follow the same category rule as the parameters, so either of the two can be
        // misplaced alone.
        links->InsertResource(std::make_shared<PropertyResource>(
            MakeResourceId(kinds.Stat, a_statCategory != nullptr ? Key(a_statCategory) : entity),
            PropertyCollection{std::make_shared<kel::basic::Property<int>>(Key("Damage"), 5)}));
        // A null template leaves the link out altogether. That is enough for tests that call
        // CreateComponent, which makes a unit without needing a view.
        if (a_template != nullptr) {
            // The id must use m_templateId, the key that Factory sets, or the factory would find
            // no template for the entity.
            links->InsertResource(std::make_shared<TemplateResource>(
                MakeResourceId(m_templateId, entity), std::move(a_template)));
        }
        return links;
    }
    // Wraps the links in the id type that the factory accepts. Null links are allowed and give a
    // load id that carries no resources, one of the failure cases.
    std::shared_ptr<const LoadId> Id(const char* a_entity, ResourceLinksPtr a_links) {
        return std::make_shared<const LoadId>(Key(a_entity), std::move(a_links));
    }
    // Puts a factory on a scene object of its own, so views made without another parent become
    // children of that object. The resource key and the pooling switch are set before Init; other
    // tests change both afterwards.
    UnitFactory* Factory(bool a_pooled = false) {
        platform::SceneObject* object = Engine().CreateObject("UnitFactory");
        auto* factory = object->AddBehavior<UnitFactory>();
        factory->SetResourceKey(m_templateId);
        factory->SetPooled(a_pooled);
        factory->Init();
        return factory;
    }

    // Shared by Links and Factory; the default initializer sets it before the constructor body
    // runs.
    const Key m_templateId{"GameModel"};
    std::shared_ptr<platform::Template> m_viewTemplate;
    std::shared_ptr<platform::Template> m_keyedTemplate;
    std::shared_ptr<platform::Template> m_bareTemplate;
};

}  // namespace

// Follows one successful Create from the links to the unit, then to its stats and finally to the
// view bound to it.
TEST_F(ResourceLinkHolderFactoryTest, CreateMakesTheUnitPoursItsStatsAndBindsANewTemplateView) {
    UnitFactory* factory = Factory();
    const auto links = Links("Gladius", m_viewTemplate);
    const auto unit = factory->Create<Unit>(Id("Gladius", links));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->name, "Gladius");
    ASSERT_EQ(unit->Sets().size(), 1u);  // one stat set named by the unit's id
    EXPECT_EQ(unit->Sets()[0]->Id(), Key("Gladius"));
    // "Damage" is in the stat resource and not in the parameters, so finding it on the unit shows
    // that the stats were poured in.
    EXPECT_TRUE(unit->HasProperty(Key("Damage")));

    // The lookup goes from the component to its view, so the test needs no access to the scene to
    // reach the instance.
    AbstractResourceLinkHolderKBehavior* view = factory->Find(unit.get());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->KComponent(), unit);
    // This compares pointers: the view reaches the very links object that was inside the load id,
    // not an equal one.
    EXPECT_EQ(view->Resource()->Resources(), links);
    EXPECT_EQ(view->Id(), Key("Gladius"));  // the instance got the entity's id
    // No target parent was set, so the factory's own object serves as the parent, and TargetParent
    // reports the same object.
    EXPECT_EQ(view->Object().Parent(), &factory->Object());
    EXPECT_EQ(factory->TargetParent(), &factory->Object());
    // "cant" occurs in all the error texts this suite expects, so one search covers them.
    EXPECT_FALSE(datatest::LogLinesContaining("cant"));
}

// Each row breaks one step of Create, in the order the steps depend on each other: the id must be
// a load id, it must carry links, the parameters and stats must be found under the entity's
// category, and the hook must return a component.
TEST_F(ResourceLinkHolderFactoryTest, IdsWithoutUsableResourcesBuildNothingAndSayWhy) {
    UnitFactory* factory = Factory();
    const struct {
        const char* name;
        IncrementalIdPtr id;
        const char* error;
    } cases[] = {
        {"plain id", MakeIncrementalId(Key("Gladius")),
         "ComponentFactory cant create without and LoadId from id Gladius"},
        {"load id without links", Id("Gladius", nullptr),
         "ComponentFactory cant create without and LoadId from id Gladius"},
        {"parameters of another category", Id("Gladius", Links("Gladius", m_viewTemplate, "Other")),
         "Resources cant be retrieved in KObjectBehavior with Gladius"},
        {"stats of another category",
         Id("Gladius", Links("Gladius", m_viewTemplate, nullptr, "Other")),
         "Resources cant be retrieved in KObjectBehavior with Gladius"},
        {"the factory makes nothing", Id("Nobody", Links("Nobody", m_viewTemplate)),
         "cant create KComponent in KObjectBehavior with Nobody"},
    };
    // One factory serves all rows, so a failed Create must not leave anything behind that changes
    // the next one.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared for each row because the first two expect the same text; otherwise the second
        // row would count two messages instead of one.
        testsupport::ClearEngineLog();
        EXPECT_EQ(factory->Create<Unit>(testCase.id), nullptr);
        EXPECT_EQ(testsupport::EngineLogCount(testCase.error), 1u);
        // The same message is looked for among the log lines by level and category. At least one
        // is asked for, since a line from an earlier row with the same text may still be there.
        EXPECT_GE(datatest::LogLines("Error", "KObjectBehavior", testCase.error), 1u);
        // Besides the specific reason, a failed Create reports a general error, so both must be
        // present in the same row.
        EXPECT_TRUE(
            testsupport::EngineLogContains("ComponentFactory cant create and composite type"));
    }
    // These failures come before the template is instantiated, so the factory's object has no
    // children. A template without the view, tested below, does leave one.
    EXPECT_EQ(factory->Object().ChildCount(), 0u);
}

// CreateComponent is asked for the unit by type: Unit derives from StatComponent, which can itself
// be had as a KComponent, but it is no Item. The links have no template, as no view is needed
// here.
TEST_F(ResourceLinkHolderFactoryTest, AUnitIsGivenForItsKindAndItsBasesAndNothingForOtherKinds) {
    UnitFactory* factory = Factory();
    EXPECT_NE(factory->CreateComponent<StatComponent>(Id("Gladius", Links("Gladius", nullptr))),
              nullptr);
    EXPECT_NE(
        factory->CreateComponent<kel::mvc::KComponent>(Id("Gladius", Links("Gladius", nullptr))),
        nullptr);
    // Cleared right before the refused call, so that an empty log afterwards speaks for that call
    // alone.
    testsupport::ClearEngineLog();
    EXPECT_EQ(factory->CreateComponent<kel::mvc::Item>(Id("Gladius", Links("Gladius", nullptr))),
              nullptr);
    EXPECT_TRUE(testsupport::EngineLog().empty());  // another kind is refused silently
}

// Walks one view through its life in a pool: bound, returned when its unit is destroyed, bound
// again to a new unit, and finally cut off from the pool when pooling is switched off.
TEST_F(ResourceLinkHolderFactoryTest, APooledViewComesBackForTheSameTemplateAndEntityOnly) {
    UnitFactory* factory = Factory(true);
    EXPECT_TRUE(factory->Pooled());
    // The id is kept and reused for the later units, so template and entity stay the same and the
    // pool can match them.
    const auto gladius = Id("Gladius", Links("Gladius", m_viewTemplate));
    const auto first = factory->Create<Unit>(gladius);
    AbstractResourceLinkHolderKBehavior* view = factory->Find(first.get());
    ASSERT_NE(view, nullptr);
    // While the factory is pooled its views carry a pool id; further down it turns null once
    // pooling ends.
    ASSERT_NE(view->PoolId(), nullptr);

    first->Destroy();  // the view lets go and returns to its pool
    EXPECT_EQ(view->KComponent(), nullptr);
    // The shared pointer still keeps the destroyed unit's memory alive, so its address can be
    // looked up; the factory no longer knows it.
    EXPECT_EQ(factory->Find(first.get()), nullptr);
    const auto second = factory->Create<Unit>(gladius);
    // The same address as before means the instance was taken from the pool instead of being built
    // again.
    EXPECT_EQ(factory->Find(second.get()), view);

    // Same template, other entity: Armatus gets a view of its own while second still holds the
    // first one.
    const auto other = factory->Create<Unit>(Id("Armatus", Links("Armatus", m_viewTemplate)));
    AbstractResourceLinkHolderKBehavior* otherView = factory->Find(other.get());
    ASSERT_NE(otherView, nullptr);
    EXPECT_NE(otherView, view);

    // Without a pool, returning does nothing and the next unit gets a new view.
    factory->SetPooled(false);
    // Switching pooling off reaches views that already exist, not just those made later.
    EXPECT_EQ(view->PoolId(), nullptr);
    view->ReturnToPool();
    // With no pool id, ReturnToPool leaves the binding alone, so the view still shows second.
    EXPECT_EQ(view->KComponent(), second);
    second->Destroy();
    const auto third = factory->Create<Unit>(gladius);
    EXPECT_NE(factory->Find(third.get()), view);
}

// With m_viewTemplate the view's id would be "Gladius". Here the template brings a key holder, and
// the entity's id must not overwrite it.
TEST_F(ResourceLinkHolderFactoryTest, ATemplateKeepsItsOwnKeyHolder) {
    UnitFactory* factory = Factory();
    const auto unit = factory->Create<Unit>(Id("Gladius", Links("Gladius", m_keyedTemplate)));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(factory->Find(unit.get())->Id(), Key("OwnKey"));
}

TEST_F(ResourceLinkHolderFactoryTest, FindGivesNothingForForeignComponentsAndDestroyedViews) {
    UnitFactory* factory = Factory();
    const auto unit = factory->Create<Unit>(Id("Gladius", Links("Gladius", m_viewTemplate)));
    // Has the same id as the unit but is a different object, so a lookup by id instead of by
    // object would wrongly find a view.
    const auto stranger = KObject::Make<Unit>(Key("Gladius"), nullptr);
    EXPECT_EQ(factory->Find(stranger.get()), nullptr);
    AbstractResourceLinkHolderKBehavior* view = factory->Find(unit.get());
    ASSERT_NE(view, nullptr);
    // Destroys the view's scene object while the unit lives on. Find must then give null and not a
    // view that is gone.
    Engine().DestroyImmediate(&view->Object());
    EXPECT_EQ(factory->Find(unit.get()), nullptr);
}

// The missing view is only noticed on the finished instance, so this failure differs from those in
// the table above by leaving a child in the scene.
TEST_F(ResourceLinkHolderFactoryTest, ATemplateWithoutTheViewIsInstantiatedButNotUsed) {
    UnitFactory* factory = Factory();
    EXPECT_EQ(factory->Create<Unit>(Id("Gladius", Links("Gladius", m_bareTemplate))), nullptr);
    EXPECT_EQ(
        datatest::LogLines("Error", "AbstractResourceLinkHolderKBehaviorCreator",
                           "AbstractResourceLinkHolderKBehaviorCreator cant create without and "
                           "LoadId from id Gladius"),
        1u);
    // The instance stays under the factory's object after the error; nothing takes it away again.
    EXPECT_EQ(factory->Object().ChildCount(), 1u);
}

// Sets up the factory by hand, because Factory() would set the resource key at once and the
// holder's key could not be seen first.
TEST_F(ResourceLinkHolderFactoryTest, ASetResourceKeyWinsOverTheEditorsKeyHolder) {
    platform::SceneObject* object = Engine().CreateObject("UnitFactory");
    auto* holder = object->AddBehavior<KeyHolderWriter>(Key("EditorModel"));
    auto* factory = object->AddBehavior<UnitFactory>();
    factory->SetResourceKeyHolder(holder);
    EXPECT_EQ(factory->ResourceKey(), Key("EditorModel"));
    // Init runs while the key still comes from the holder; the key set afterwards must take effect
    // all the same.
    factory->Init();
    factory->SetResourceKey(m_templateId);
    // Once a key is set, later changes of the holder no longer count: ResourceKey stays
    // "GameModel" and does not become "Changed".
    holder->SetKey(Key("Changed"));
    EXPECT_EQ(factory->ResourceKey(), m_templateId);
    // Links files the template under "GameModel", so this succeeds only if the set key is really
    // used for the lookup.
    EXPECT_NE(factory->Create<Unit>(Id("Gladius", Links("Gladius", m_viewTemplate))), nullptr);
}

// Here the template is chosen by the links of an id and not by one fixed resource key.
TEST_F(ResourceLinkHolderFactoryTest, TheTemplateTableInstantiatesTheFirstLinkedTemplate) {
    platform::SceneObject* parent = Engine().CreateObject("Markers");
    const auto marker = std::make_shared<TemplateResource>(
        MakeResourceId(Key("Marker"), Key("Map")), m_viewTemplate);
    const auto arrow = std::make_shared<TemplateResource>(MakeResourceId(Key("Arrow"), Key("Map")),
                                                          m_keyedTemplate);
    // The table lists the marker first and the links below list the arrow first, so the result
    // shows which order decides.
    TemplateCreatorComponentKBehaviorDB templates({marker, arrow}, parent);

    // "Path" has no template in the table and is passed over; the next link, the arrow, is the
    // first that matches.
    auto links = KObject::Make<ResourceLinks>(
        Key("Map"), std::vector{MakeResourceId(Key("Path"), Key("Map")), arrow->ResourceId(),
                                marker->ResourceId()});
    auto* view = templates.Find(std::make_shared<const LoadId>(Key("Route"), links));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Id(), Key("OwnKey"));  // the arrow, linked before the marker
    EXPECT_EQ(view->Object().Parent(), parent);

    auto onlyMarker = KObject::Make<ResourceLinks>(Key("Map"), std::vector{marker->ResourceId()});
    auto* markerView = templates.Find(std::make_shared<const LoadId>(Key("Spot"), onlyMarker));
    ASSERT_NE(markerView, nullptr);
    // The marker's template has no key holder, so its view takes the id "Spot" from the load id,
    // not "Map" from the links.
    EXPECT_EQ(markerView->Id(), Key("Spot"));
    EXPECT_NE(markerView, view);

    // Links without any template of the table, and a plain id without links, both give null.
    auto none = KObject::Make<ResourceLinks>(Key("Map"),
                                             std::vector{MakeResourceId(Key("Path"), Key("Map"))});
    EXPECT_EQ(templates.Find(std::make_shared<const LoadId>(Key("Route"), none)), nullptr);
    EXPECT_EQ(templates.Find(MakeIncrementalId(Key("Route"))), nullptr);
}

// A plain KComponent is no link holder. The view still binds it, but Resource() stays null, so
// code that uses a view must be ready for a component without links.
TEST_F(ResourceLinkHolderFactoryTest, AViewGivenAComponentWithoutLinksWarnsAndKeepsIt) {
    platform::SceneObject* object = Engine().CreateObject("View");
    auto* view = object->AddBehavior<MockResourceLinkHolderKBehavior>();
    const auto plain = KObject::Make<kel::mvc::KComponent>(Key("Plain"));
    view->SetComponent(plain);
    EXPECT_EQ(view->KComponent(), plain);
    EXPECT_EQ(view->Resource(), nullptr);
    EXPECT_EQ(datatest::LogLines(
                  "Warning", "DefaultKObjectBehavior",
                  "cant initialize CraftingKBehavior AbstractResourceLinkHolderKBehavior "),
              1u);
}
