/*
 * Checks views that show single properties or linked pictures of a loaded object. An access view
 * on a panel collects the property views below it when its control is bound; loading an object
 * into that control then makes each collected view look up its property by id and show the value,
 * and unloading empties them again. The ids, namespaces and categories reach the views through key
 * holders, which must be set before the binding. The cases cover texts, objects switched by
 * numbers, icons from a resource manager, shared link controls and translated names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceLinks.h"
#include "data/resource/engine/ImageResourceManagerKBehavior.h"
#include "data/resource/engine/ImageResourceSerialized.h"
#include "data/resource/engine/ResourceManagerFactory.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"
#include "ui/ui/engine/AccessViewControlKBehaviors.h"
#include "ui/ui/engine/PropertyImageViewControlKBehavior.h"
#include "ui/ui/engine/PropertyIntViewControls.h"
#include "ui/ui/engine/PropertyTextViewControlKBehavior.h"
#include "ui/ui/engine/ResourceLinksImageViewControlKBehavior.h"

namespace {

namespace views = kel::ui::engine;
using kel::basic::SignalizingProperty;
using kel::resource::MakeResourceId;
using kel::ui::controls::PropertyAccessViewControl;
using viewtest::Key;
using viewtest::KObject;

// The helpers build the two sides of a binding: AddPropertyView makes a child that knows the id of
// a property, and Stats makes an object that has properties under such ids.
class PropertyViewsTest : public viewtest::ViewTest {
protected:
    kel::structure::KeyHolderWriter* Holder(const std::string& a_key) {
        // Makes a new object on each call, so two views that name the same key still have separate
        // holders.
        return Engine().CreateObject("Holder." + a_key)->AddBehavior<kel::structure::KeyHolderWriter>(
            Key(a_key));
    }
    // A property view V below the parent showing the property id, in the namespace (none: "").
    template <class V>
    V* AddPropertyView(const std::string& a_name, platform::SceneObject* a_parent,
                       const std::string& a_property, const std::string& a_namespace = "") {
        auto* view = AddWidget(a_name, a_parent)->AddBehavior<V>();
        view->SetPropertyIdHolder(Holder(a_property));
        if (!a_namespace.empty()) {
            view->SetNamespaceHolder(Holder(a_namespace));
        }
        return view;
    }
    // An object holding int properties of the names.
    static std::shared_ptr<kel::mvc::KComponent> Stats(
        const std::vector<std::pair<std::string, int>>& a_values) {
        auto stats = KObject::Make<kel::mvc::KComponent>(Key("Stats"));
        for (const auto& [name, value] : a_values) {
            // The property is given a pointer to the component it belongs to, so the component has
            // to exist before its properties are made.
            stats->AddProperty(
                std::make_shared<SignalizingProperty<int>>(Key(name), value, stats.get()));
        }
        return stats;
    }
    static std::string TextOf(const platform::SceneObject& a_object) {
        return a_object.GetBehavior<platform::TextWidget>()->Text();
    }
};

TEST_F(PropertyViewsTest, AnAccessViewBindsTheChildrenOfItsNamespaceAndTheyShowTheirProperty) {
    platform::SceneObject* panel = AddWidget("Panel");
    auto* access = panel->AddBehavior<views::PropertyAccessViewControlKBehavior>();
    access->SetNamespaceHolder(Holder("Card"));
    // The three children ask for the same property and differ only in namespace: Card, Deck and
    // none. What is bound is thus decided by the namespace alone.
    auto* attack = AddPropertyView<views::PropertyTextViewControlKBehavior>("Attack", panel,
                                                                            "Attack", "Card");
    attack->Object().AddBehavior<platform::TextWidget>();
    attack->SetAppendText(" dmg");
    platform::SceneObject* container = AddWidget("Shown", panel);
    platform::SceneObject* replacer = AddWidget("Empty", panel);
    // The container is shown while there is a value and the replacer while there is none, so the
    // two are switched in opposite directions.
    attack->SetContainer(container);
    attack->SetReplacer(replacer);
    auto* other = AddPropertyView<views::PropertyTextViewControlKBehavior>("Other", panel,
                                                                           "Attack", "Deck");
    other->Object().AddBehavior<platform::TextWidget>();
    auto* bare = AddPropertyView<views::PropertyTextViewControlKBehavior>("Bare", panel, "Attack");
    bare->Object().AddBehavior<platform::TextWidget>();

    auto control = KObject::Make<PropertyAccessViewControl>(Key("Panel"));
    access->SetComponent(control);
    EXPECT_EQ(access->PropertyViews().size(), 1U) << "only the child of the namespace Card";
    EXPECT_EQ(other->KComponent(), nullptr);
    EXPECT_EQ(bare->KComponent(), nullptr) << "a child without a namespace is passed over";
    // The view is bound by now but nothing is loaded, and this already counts as having no value.
    EXPECT_FALSE(container->ActiveSelf());

    const auto stats = Stats({{"Attack", 12}});
    control->Load(stats);
    EXPECT_EQ(TextOf(attack->Object()), "12 dmg");
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_FALSE(replacer->ActiveSelf());
    // Changes the property in place without another load, so the view must be listening to the
    // property it shows. The appended text is put after the new number again.
    stats->SetProperty<int>(Key("Attack"), 14);
    EXPECT_EQ(TextOf(attack->Object()), "14 dmg") << "a change of the shown property shows";
    control->Unload();
    // The appended text goes as well; an unloaded view shows nothing at all, not a lone " dmg".
    EXPECT_EQ(TextOf(attack->Object()), "");
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_TRUE(replacer->ActiveSelf());

    // A second panel whose access view has no namespace. It takes the child with the namespace
    // Card as well as the one without any, so the filter applies only when the access view has a
    // namespace itself.
    platform::SceneObject* open = AddWidget("Open");
    auto* everyone = open->AddBehavior<views::PropertyAccessViewControlKBehavior>();
    AddPropertyView<views::PropertyTextViewControlKBehavior>("A", open, "Attack", "Card");
    AddPropertyView<views::PropertyTextViewControlKBehavior>("B", open, "Attack");
    everyone->SetComponent(KObject::Make<PropertyAccessViewControl>(Key("Open")));
    EXPECT_EQ(everyone->PropertyViews().size(), 2U) << "without a namespace it takes every child";
    // The children of the first panel were each given a text widget, so the two messages come from
    // A and B, which have none. The missing widget does not stop them from being bound.
    EXPECT_EQ(LogCount("PropertyViewControlKBehavior has no text field"), 2U);
}

TEST_F(PropertyViewsTest, TheIntViewsSwitchTheirObjectsByTheValue) {
    platform::SceneObject* panel = AddWidget("Panel");
    auto* access = panel->AddBehavior<views::PropertyAccessViewControlKBehavior>();
    auto* pips = AddPropertyView<views::PropertyIntObjectEnablerViewControl>("Pips", panel, "Count");
    std::vector<platform::SceneObject*> pip;
    for (int i = 0; i < 3; ++i) {
        pip.push_back(AddWidget("Pip" + std::to_string(i), panel));
    }
    pips->SetSceneObjects(pip);
    auto* sign = AddPropertyView<views::PropertyIntSignEnablerViewControl>("Sign", panel, "Delta");
    platform::SceneObject* plus = AddWidget("Plus", panel);
    platform::SceneObject* minus = AddWidget("Minus", panel);
    sign->SetPlus(plus);
    sign->SetMinus(minus);
    auto* level = AddPropertyView<views::PropertyIntSwitchViewControl>("Level", panel, "Level");
    platform::SceneObject* bronze = AddWidget("Bronze", panel);
    platform::SceneObject* silver = AddWidget("Silver", panel);
    platform::SceneObject* gold = AddWidget("Gold", panel);
    // Index 2 is entered twice on purpose, to settle which entry counts.
    level->SetSceneObjectMaps({{1, bronze}, {2, silver}, {2, gold}});
    // The medals start inactive, so an active one later can only come from the view.
    for (platform::SceneObject* medal : {bronze, silver, gold}) {
        medal->SetActive(false);
    }
    auto control = KObject::Make<PropertyAccessViewControl>(Key("Panel"));
    access->SetComponent(control);

    const auto active = [](const std::vector<platform::SceneObject*>& a_objects) {
        // One digit per object in the order given, so a failed comparison shows at once which
        // object is wrong.
        std::string flags;
        for (const platform::SceneObject* object : a_objects) {
            flags += object->ActiveSelf() ? '1' : '0';
        }
        return flags;
    };
    struct Case {
        int count;
        int delta;
        int level;
        const char* pips;
        const char* sign;    // plus, minus
        const char* levels;  // bronze, silver, gold
    };
    // The rows build on each other and must stay in this order. A count of 2 lights the first two
    // of three pips, 7 lights just the three there are, and 0 lights none. A delta of 5 shows
    // plus, -1 shows minus and 0 neither. Level 5 in the second row keeps the gold medal only
    // because the first row showed it, and level 1 then replaces it with bronze.
    const Case cases[] = {
        {2, 5, 2, "110", "10", "001"},  // the later entry of index 2
        {7, -1, 5, "111", "01", "001"},  // no entry for 5: the active object stays
        {0, 0, 1, "000", "00", "100"},
    };
    // Level 0 has no entry in the map, so loading does not activate a medal before the first row
    // is applied.
    const auto stats = Stats({{"Count", 0}, {"Delta", 0}, {"Level", 0}});
    control->Load(stats);
    for (const Case& c : cases) {
        stats->SetProperty<int>(Key("Count"), c.count);
        stats->SetProperty<int>(Key("Delta"), c.delta);
        stats->SetProperty<int>(Key("Level"), c.level);
        EXPECT_EQ(active(pip), c.pips) << c.count;
        EXPECT_EQ(active({plus, minus}), c.sign) << c.delta;
        EXPECT_EQ(active({bronze, silver, gold}), c.levels) << c.level;
    }
    // The last row left bronze active, so the unload must switch it off. This differs from a value
    // without an entry, which leaves the active object alone.
    control->Unload();
    EXPECT_EQ(active(pip), "000");
    EXPECT_EQ(active({plus, minus}), "00");
    EXPECT_EQ(active({bronze, silver, gold}), "000");
}

TEST_F(PropertyViewsTest, AnImagePropertyShowsItsIconAndKeepsItWhenOneIsMissing) {
    platform::SceneObject* factoryObject = Engine().CreateObject("Resources");
    auto* factory = factoryObject->AddBehavior<kel::resource::engine::ResourceManagerFactory>();
    platform::SceneObject* icons = Engine().CreateObject("Icons", factoryObject);
    icons->AddBehavior<kel::structure::KeyHolderWriter>(Key("IconImageResourceManager"));
    auto* manager = icons->AddBehavior<kel::resource::engine::ImageResourceManagerKBehavior>();
    const auto sword = std::make_shared<platform::Picture>("Sword", 2, 2);
    auto record = std::make_shared<kel::resource::engine::ImageResourceSerialized>();
    // The record is filed as Sword in the category Weapons. The property holds only Sword; the
    // view adds the category from its own holder.
    record->ResourceId.Id = Key("Sword");
    record->ResourceId.Category = Key("Weapons");
    record->Sprite = sword;
    manager->Add(record);

    platform::SceneObject* panel = AddWidget("Panel");
    auto* access = panel->AddBehavior<views::PropertyAccessViewControlKBehavior>();
    auto* icon = AddPropertyView<views::PropertyImageViewControlKBehavior>("Icon", panel, "Weapon");
    auto& widget = *icon->Object().AddBehavior<platform::ImageWidget>();
    // The view is given the factory and never the manager itself. Both settings come before
    // SetComponent, and the check below shows that binding is enough to obtain a manager.
    icon->SetResourceManagerFactory(factory);
    icon->SetResourceCategoryHolder(Holder("Weapons"));
    auto control = KObject::Make<PropertyAccessViewControl>(Key("Panel"));
    access->SetComponent(control);
    ASSERT_NE(icon->ImageResourceManager(), nullptr);

    auto loadout = KObject::Make<kel::mvc::KComponent>(Key("Loadout"));
    // Kept in a variable because the test changes the value directly on the property, not through
    // the component.
    auto weapon = std::make_shared<SignalizingProperty<Key>>(Key("Weapon"), Key("Sword"),
                                                             loadout.get());
    loadout->AddProperty(weapon);
    control->Load(loadout);
    EXPECT_EQ(widget.Sprite(), sword);
    // Together with the category this asks for Weapons.Axe, which has no record. The view logs the
    // failure once and leaves the sword in place instead of emptying the widget.
    weapon->SetValue(Key("Axe"));
    EXPECT_EQ(widget.Sprite(), sword) << "a missing picture keeps the one shown";
    EXPECT_EQ(LogCount("PropertyAccessViewControl Icon with resource id Weapons.Axe cannot find "
                       "resource "),
              1U);

    // Unbinding the access view has to reach down to the manager: the component bound to it on the
    // view's behalf must be released.
    access->RemoveComponent();
    EXPECT_EQ(manager->KComponent(), nullptr) << "what the factory made is unbound again";
}

TEST_F(PropertyViewsTest, ResourceLinkViewsOfOneIdShareOneControl) {
    platform::SceneObject* card = AddWidget("Card");
    auto* access = card->AddBehavior<views::ResourceLinksAccessViewControlKBehavior>();
    std::vector<views::ResourceLinksImageViewControlKBehavior*> images;
    for (const char* name : {"Small", "Large"}) {
        platform::SceneObject* object = AddWidget(name, card);
        object->AddBehavior<platform::ImageWidget>();
        auto* view = object->AddBehavior<views::ResourceLinksImageViewControlKBehavior>();
        // Both views get the same id, each from a holder of its own, so it is the equal key and
        // not a common holder that makes them share a control.
        view->SetIdHolder(Holder("UIIcon"));
        images.push_back(view);
    }
    auto control = KObject::Make<kel::ui::controls::ResourceLinksAccessViewControl>(Key("Card"));
    access->SetComponent(control);
    ASSERT_EQ(access->ResourceLinkViews().size(), 2U);
    EXPECT_EQ(images[0]->KComponent(), images[1]->KComponent());
    // Two views but one control: the second view joins the control already made for the id instead
    // of adding another.
    EXPECT_EQ(control->ResourceLinksViews().Count(), 1U);

    const auto picture = std::make_shared<platform::Picture>("Gladius.UIIcon", 2, 2);
    auto links = KObject::Make<kel::resource::ResourceLinks>(Key("Gladius"));
    // UIIcon, the first part of the resource id, is what both views ask for; the second part
    // repeats the key of the links object.
    links->InsertResource(std::make_shared<kel::resource::ImageResource>(
        MakeResourceId(Key("UIIcon"), Key("Gladius")), picture));
    control->Load(links);
    for (const auto* view : images) {
        EXPECT_EQ(view->Object().GetBehavior<platform::ImageWidget>()->Sprite(), picture);
    }
    // Here the widgets are emptied, whereas a picture that cannot be found leaves the old one
    // showing.
    control->Unload();
    for (const auto* view : images) {
        EXPECT_EQ(view->Object().GetBehavior<platform::ImageWidget>()->Sprite(), nullptr);
    }
}

TEST_F(PropertyViewsTest, ATranslatedTextNeedsItsNamespace) {
    platform::SceneObject* panel = AddWidget("Panel");
    auto* access = panel->AddBehavior<views::PropertyAccessViewControlKBehavior>();
    // Made without the namespace argument, which is the condition under test; the other parts of
    // the setup are complete.
    auto* name =
        AddPropertyView<views::PropertyTranslatedTextViewControlKBehavior>("Name", panel, "Name");
    name->Object().AddBehavior<platform::RichTextWidget>();
    auto control = KObject::Make<PropertyAccessViewControl>(Key("Panel"));
    access->SetComponent(control);
    auto unit = KObject::Make<kel::mvc::KComponent>(Key("Unit"));
    unit->AddProperty(
        std::make_shared<SignalizingProperty<Key>>(Key("Name"), Key("Gladius"), unit.get()));
    control->Load(unit);
    // The load goes through without a namespace, but the view reports the lack once. The text
    // stays empty, so the untranslated key Gladius is not shown as a substitute.
    EXPECT_EQ(LogCount("PropertyTranslatedTextViewControlKBehavior Name namespace not set!"), 1U);
    EXPECT_EQ(name->Object().GetBehavior<platform::RichTextWidget>()->Text(), "");
}

}  // namespace
