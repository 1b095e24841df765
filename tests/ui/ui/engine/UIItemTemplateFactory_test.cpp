/*
 * Checks a factory that makes a view for an item by copying a template and binding the copy to the
 * item. Init gathers the templates from a manager view among the factory's children, or takes a
 * single template set by hand, and files each under the class of the view found in it. Create goes
 * from the item's exact class to a view class and from there to the template, and returns null
 * when either step finds nothing. The fixture supplies the templates and builds the factory, but
 * leaves Init to the test, which calls it once parent, pooling and single template are set.
 */
#include "ui/ui/engine/UIItemTemplateFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "ViewFixture.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "platform/engine/Behavior.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/Window.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace {

using kel::resource::engine::TemplateResourceManagerKBehavior;
using kel::resource::engine::TemplateResourceSerialized;
using kel::ui::Frame;
using kel::ui::UIItem;
using kel::ui::engine::FrameKBehavior;
using kel::ui::engine::UIItemKBehavior;
using kel::ui::engine::UIItemTemplateFactory;
using viewtest::Key;
using viewtest::KObject;

// The two view classes add nothing to their bases; they exist as distinct types, so that a view's
// typeid tells which template it came from.
class ItemView : public UIItemKBehavior {};
class FrameView : public FrameKBehavior {};

// Counts how often a behaviour of a template woke.
int g_awakened = 0;
class WakeCounter : public platform::Behavior {
protected:
    void Awake() override { ++g_awakened; }
};

// Shows UIItems by ItemViews and Frames by FrameViews.
class Factory : public UIItemTemplateFactory {
public:
    // Goes up on each call of initTypes, which shows whether a second Init registers the types
    // again.
    int typesRegistered = 0;

protected:
    // Pairs an item class with the view class that shows it. Window and Label have no pair here,
    // so items of those classes get no view.
    void initTypes() override {
        ++typesRegistered;
        addType<UIItem, ItemView>();
        addType<Frame, FrameView>();
    }
};

class UIItemTemplateFactoryTest : public viewtest::ViewTest {
protected:
    UIItemTemplateFactoryTest() {
        // The counter is a global and outlives a test, while the fixture is built anew for each
        // one, so it has to be reset here.
        g_awakened = 0;
        m_itemTemplate = AddTemplate("ItemTemplate", [](platform::SceneObject& a_root) {
            a_root.AddBehavior<platform::RectTransform>();
            a_root.AddBehavior<WakeCounter>();
            a_root.AddBehavior<ItemView>();
        });
        // The view sits on a child and not on the root, so the factory has to search below the
        // root of a template to find it.
        m_frameTemplate = AddTemplate("FrameTemplate", [](platform::SceneObject& a_root) {
            platform::SceneObject& inner = *a_root.GetEngine().CreateObject("Inner", &a_root);
            inner.AddBehavior<platform::RectTransform>();
            inner.AddBehavior<FrameView>();
        });
        m_emptyTemplate = AddTemplate("Empty", [](platform::SceneObject&) {});
    }

    // A factory below the canvas with a manager view of the templates among its children.
    template <class F = Factory>
    F* AddFactory(std::initializer_list<std::shared_ptr<platform::Template>> a_templates,
                  bool a_pooled = false) {
        platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
        auto* factory = object->AddBehavior<F>();
        factory->SetPooled(a_pooled);
        // The manager has to be below the factory's object, since Init looks for it there. The
        // templates are added to it in the order of the list, and that order decides which of two
        // rivals is kept.
        auto* managers = Engine().CreateObject("Templates", object);
        auto* manager = managers->AddBehavior<TemplateResourceManagerKBehavior>();
        for (const auto& made : a_templates) {
            auto record = std::make_shared<TemplateResourceSerialized>();
            record->ResourceId.Id = Key(made->Name());
            record->ResourceId.Category = Key("UI");
            record->Object = made;
            manager->Add(record);
        }
        return factory;
    }

    std::shared_ptr<platform::Template> m_itemTemplate;
    std::shared_ptr<platform::Template> m_frameTemplate;
    std::shared_ptr<platform::Template> m_emptyTemplate;
};

TEST_F(UIItemTemplateFactoryTest, ItemsAreMatchedByTheirExactClass) {
    Factory* factory = AddFactory({m_itemTemplate, m_frameTemplate});
    factory->Init();
    EXPECT_EQ(g_awakened, 0) << "finding a template's view wakes none of its behaviours";
    struct Case {
        std::shared_ptr<UIItem> item;
        const std::type_info* view;  // none: nothing is made
    };
    // Window derives from Frame and still gets no view: the lookup compares the exact class and
    // does not climb to a base class.
    const Case cases[] = {
        {KObject::Make<UIItem>(Key("Plain")), &typeid(ItemView)},
        {KObject::Make<Frame>(Key("Panel")), &typeid(FrameView)},
        {KObject::Make<kel::ui::Window>(Key("Window")), nullptr},
        {KObject::Make<kel::ui::Label>(Key("Label")), nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that the one message counted below belongs to this item.
        testsupport::ClearEngineLog();
        UIItemKBehavior* view = factory->Create(c.item);
        const std::string id = c.item->Id().FullPath();
        if (c.view == nullptr) {
            EXPECT_EQ(view, nullptr) << id;
            EXPECT_EQ(LogCount("AbstractListModelKBehavior cannot create UIItemKBehavior for " + id),
                      1U);
            continue;
        }
        ASSERT_NE(view, nullptr) << id;
        EXPECT_EQ(typeid(*view), *c.view) << id;
        EXPECT_EQ(view->KComponent(), c.item) << id;
        EXPECT_TRUE(view->Object().ActiveInHierarchy()) << id;
    }
    // Only ItemTemplate carries a WakeCounter. Two copies are made, for Plain and Panel, and the
    // one for Plain raises the count to 1.
    EXPECT_EQ(g_awakened, 1) << "the one copy made wakes";
}

TEST_F(UIItemTemplateFactoryTest, InitRunsOnceAndPlacesCopiesUnderTheParent) {
    Factory* factory = AddFactory({m_itemTemplate});
    platform::SceneObject* content = Engine().CreateObject("Content", m_canvas);
    factory->SetParent(content);
    factory->Init();
    factory->Init();
    EXPECT_EQ(factory->typesRegistered, 1);
    UIItemKBehavior* view = factory->Create(KObject::Make<UIItem>(Key("A")));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Object().Parent(), content);
    EXPECT_EQ(view->Object().Name(), "ItemTemplate");

    // Without a call of SetParent the copies belong under the factory's own object.
    Factory* unparented = AddFactory({m_itemTemplate});
    unparented->Init();
    EXPECT_EQ(unparented->Parent(), &unparented->Object());
}

TEST_F(UIItemTemplateFactoryTest, ASingleTemplateIsTheOnlyOneRegistered) {
    Factory* factory = AddFactory({m_itemTemplate});
    // The manager still offers ItemTemplate, but a single template takes the place of all it
    // holds, so a plain UIItem can no longer be shown.
    factory->SetSingleTemplate(m_frameTemplate);
    factory->Init();
    EXPECT_EQ(factory->TemplateOf(typeid(FrameView)), m_frameTemplate);
    EXPECT_EQ(factory->TemplateOf(typeid(ItemView)), nullptr);
    EXPECT_EQ(factory->Create(KObject::Make<UIItem>(Key("Plain"))), nullptr);
    EXPECT_NE(factory->Create(KObject::Make<Frame>(Key("Panel"))), nullptr);
}

TEST_F(UIItemTemplateFactoryTest, TemplatesThatCannotServeAreWarnedAboutAndPassedOver) {
    // Holds the same view class as ItemTemplate, so both compete for one entry.
    auto again = AddTemplate("ItemTemplateAgain", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<ItemView>();
    });
    // The empty template stands first and a usable one last, which shows that neither a template
    // without a view nor a duplicate stops the walk through the rest.
    Factory* factory = AddFactory({m_emptyTemplate, m_itemTemplate, again, m_frameTemplate});
    factory->Init();
    EXPECT_EQ(LogCount("AbstractListModelKBehavior cannot retrieve UIItemKBehavior from "
                       "Template Empty"),
              1U);
    EXPECT_EQ(LogCount("has a template for ItemTemplate already; Template ItemTemplateAgain is "
                       "not used"),
              1U);
    EXPECT_EQ(factory->TemplateOf(typeid(ItemView)), m_itemTemplate) << "the first one stays";
    EXPECT_EQ(factory->TemplateOf(typeid(FrameView)), m_frameTemplate);
}

TEST_F(UIItemTemplateFactoryTest, WithoutTemplatesEveryCreateFails) {
    // No manager view among the children: one warning at Init.
    platform::SceneObject* object = Engine().CreateObject("Lonely", m_canvas);
    auto* lonely = object->AddBehavior<Factory>();
    lonely->Init();
    EXPECT_EQ(LogCount("UIItemTemplateFactory cannot retrieve TemplateResourceManagerKBehavior "
                       "from Lonely"),
              1U);
    EXPECT_EQ(lonely->Create(KObject::Make<UIItem>(Key("A"))), nullptr);

    // A factory that registers no item class.
    auto* base = AddFactory<UIItemTemplateFactory>({m_itemTemplate});
    base->Init();
    // A template alone is not enough: with no pair for the item's class, Create has no view class
    // to look for.
    EXPECT_EQ(base->Create(KObject::Make<UIItem>(Key("B"))), nullptr);
    EXPECT_EQ(LogCount("AbstractListModelKBehavior cannot create UIItemKBehavior for B"), 1U);
}

TEST_F(UIItemTemplateFactoryTest, PooledCopiesAreReusedOnceGivenBack) {
    Factory* factory = AddFactory({m_itemTemplate}, true);
    platform::SceneObject* content = Engine().CreateObject("Content", m_canvas);
    factory->SetParent(content);
    factory->Init();
    auto first = KObject::Make<UIItem>(Key("First"));
    UIItemKBehavior* a = factory->Create(first);
    // The first copy is still in use, so the pool has to supply another object.
    UIItemKBehavior* b = factory->Create(KObject::Make<UIItem>(Key("Second")));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(&a->Object(), &b->Object());

    // Giving a copy back takes two steps: the view lets go of its item, then the pool entry on the
    // copied object returns that object to the pool.
    a->RemoveComponent();
    auto* entry = a->Object().GetBehavior<kel::structure::engine::SceneObjectPoolEntry>();
    ASSERT_NE(entry, nullptr);
    entry->ReturnToPool();
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_EQ(a->Object().Parent(), &factory->Object()) << "a returned copy waits below the factory";

    auto third = KObject::Make<UIItem>(Key("Third"));
    // The second copy is still out, so the first is the one free copy. Handing it out has to undo
    // what the return did: it goes back under the content object and becomes active.
    UIItemKBehavior* c = factory->Create(third);
    EXPECT_EQ(c, a) << "the returned copy is handed out again";
    EXPECT_EQ(c->KComponent(), third);
    EXPECT_EQ(c->Object().Parent(), content);
    EXPECT_TRUE(c->Object().ActiveSelf());
}

}  // namespace
