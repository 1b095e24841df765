// The property and resource-link view controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/PropertyChangedSignalParam.h"
#include "core/basic/Signal.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/resource/IResource.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceLinks.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/controls/PropertyViewControl.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"
#include "ui/ui/controls/ResourceLinksViewControl.h"

using kel::basic::KObject;
using kel::resource::MakeResourceId;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;
using kel::ui::controls::PropertyAccessViewControl;
using kel::ui::controls::PropertyViewControl;
using kel::ui::controls::PropertyViewControlPtr;
using kel::ui::controls::ResourceLinksAccessViewControl;
using kel::ui::controls::ResourceLinksViewControl;

namespace {

const std::vector<Key> kLoadSignals = {Key("Loaded"), Key("Unloaded")};

// A stat set with "Damage" and "Range", shown by an access control with two controls for
// Damage and one each for Range and Armor.
struct PropertyFixture {
    std::shared_ptr<uitest::Listener> listener = uitest::MakeListener();
    std::shared_ptr<StatSet> unit = KObject::Make<StatSet>(Key("Unit"));
    std::shared_ptr<PropertyAccessViewControl> access =
        KObject::Make<PropertyAccessViewControl>(Key("Access"));
    std::vector<PropertyViewControlPtr> damage, range, armor;

    PropertyFixture() {
        unit->AddStat(std::make_shared<StatInt>(Key("Damage"), 4));
        unit->AddStat(std::make_shared<StatInt>(Key("Range"), 2));
        // The damage list appears twice and so gets two controls, which lets the tests check that
        // one id can feed several views.
        for (auto* list : {&damage, &damage, &range, &armor}) {
            list->push_back(KObject::Make<PropertyViewControl>(Key("View")));
        }
        // Registers the controls under an id and listens to them in the same pass. The calls below
        // therefore set the registration order: Damage, Range, Armor.
        const auto add = [this](const char* a_id,
                                const std::vector<PropertyViewControlPtr>& a_list) {
            for (const auto& control : a_list) {
                access->Add(Key(a_id), control);
                listener->Listen(*control, kLoadSignals);
            }
        };
        add("Damage", damage);
        add("Range", range);
        add("Armor", armor);
        // The access control shares the listener with its views, so counts of Loaded and Unloaded
        // include its own signal.
        listener->Listen(*access, {Key("Loaded"), Key("Unloaded"), Key("CountChanged")});
    }
};

// A resource that is a library object with a change signal.
class ChangingResource : public KObject, public virtual kel::resource::IResource {
public:
    explicit ChangingResource(kel::resource::ResourceIdPtr a_id)
        : m_id(std::move(a_id)), m_changed(this) {
        // Registering the signal under the ChangedSignal key is what lets a view control find it
        // and connect to it by key.
        addSignal(kel::basic::Keys::Signal().ChangedSignal, m_changed);
    }
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(Key("ChangingResource"));
    }
    [[nodiscard]] kel::resource::ResourceIdPtr ResourceId() const override { return m_id; }
    void Change() { m_changed.Emit(); }

private:
    kel::resource::ResourceIdPtr m_id;
    kel::basic::Signal m_changed;
};

}  // namespace

TEST(PropertyAccessViewControl, LoadShowsEachRegisteredIdAndUnloadsTheMissingOnes) {
    PropertyFixture f;
    f.access->Load(f.unit);
    // Nothing was shown, so only the found ids' controls report, in registration order.
    EXPECT_EQ(f.listener->Keys(),
              (std::vector<std::string>{"Loaded", "Loaded", "Loaded", "Loaded"}));
    EXPECT_EQ(f.listener->Count("Loaded"), 4u);  // three controls and the access control
    EXPECT_EQ(f.damage[1]->LoadedProperty(), f.unit->Property(Key("Damage")));
    // The stat set has no Armor yet, so this view is registered but stays empty.
    EXPECT_EQ(f.armor[0]->LoadedProperty(), nullptr);
    EXPECT_EQ(f.access->LoadedPropertyAccess(), f.unit);
    EXPECT_EQ(f.access->PropertyViews().Find(Key("Damage"))->size(), 2u);

    f.listener->Clear();
    f.access->Load(f.unit);  // the object shown: ignored
    EXPECT_TRUE(f.listener->heard.empty());

    f.access->Reload();  // the shown controls unload, then load again
    // Two Damage views and one Range view. The empty Armor view has nothing to unload, and the
    // access control does not report a reload itself.
    EXPECT_EQ(f.listener->Count("Unloaded"), 3u);
    EXPECT_EQ(f.listener->Count("Loaded"), 3u);
}

TEST(PropertyAccessViewControl, FollowsTheObjectsCountAndItsPropertiesChanges) {
    PropertyFixture f;
    f.access->Load(f.unit);
    auto changes = uitest::MakeListener();
    changes->Listen(*f.damage[0], Key("ChangedSignal"));
    // The change from 4 to 7 is made on the stat, and the view repeats it on its own ChangedSignal
    // with the typed parameter, so a listener can read the new value from the view's signal.
    f.unit->Property<std::int32_t>(Key("Damage"))->SetValue(7);
    ASSERT_EQ(changes->Count("ChangedSignal"), 1u);
    const auto* change = dynamic_cast<const kel::basic::PropertyChangedSignalParam<std::int32_t>*>(
        changes->Last("ChangedSignal").get());
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Value(), 7);

    f.listener->Clear();
    // A stat added after the load fills the Armor view that was waiting for it, and the access
    // control passes on the object's CountChanged once.
    f.unit->AddStat(std::make_shared<StatInt>(Key("Armor"), 1));
    EXPECT_EQ(f.armor[0]->LoadedProperty(), f.unit->Property(Key("Armor")));
    EXPECT_EQ(f.listener->Count("CountChanged"), 1u);

    f.listener->Clear();
    f.access->Unload();
    // Armor is shown by now, which makes four views, where the reload in the test above had three.
    EXPECT_EQ(f.listener->Count("Unloaded"), 5u);  // four controls and the access control
    EXPECT_EQ(f.damage[0]->LoadedProperty(), nullptr);
    // After Unload, neither a changed value nor a new stat may come through. The earlier count of
    // 1 for ChangedSignal must stand, and CountChanged must stay at 0.
    f.unit->Property<std::int32_t>(Key("Damage"))->SetValue(8);
    f.unit->AddStat(std::make_shared<StatInt>(Key("Speed"), 1));
    EXPECT_EQ(changes->Count("ChangedSignal"), 1u);
    EXPECT_EQ(f.listener->Count("CountChanged"), 0u);

    f.listener->Clear();
    f.access->Unload();  // empty: nothing
    f.access->Load(nullptr);
    EXPECT_TRUE(f.listener->heard.empty());
}

TEST(ResourceLinksAccessViewControl, ShowsTheFirstLinkedResourceOfEachRegisteredKind) {
    auto access = KObject::Make<ResourceLinksAccessViewControl>(Key("Access"));
    auto icon = KObject::Make<ResourceLinksViewControl>(Key("IconView"));
    // Gives this view its resource kind. The detail view goes without one and is expected to stay
    // empty.
    icon->InitResourceLinksViewControl(Key("Icon"));
    auto detail = KObject::Make<ResourceLinksViewControl>(Key("DetailView"));
    access->Add(Key("Icon"), icon);
    access->Add(Key("Detail"), detail);

    testsupport::ClearEngineLog();
    // An id holds one view here, unlike the property access control, which takes several. The
    // second is refused with a log message, and the first stays registered.
    access->Add(Key("Icon"), KObject::Make<ResourceLinksViewControl>(Key("Second")));
    EXPECT_EQ(testsupport::EngineLogCount(
                  "ResourceLinksAccessViewControl KComponentAccess has already an entry for Icon"),
              1u);
    EXPECT_EQ(*access->ResourceLinksViews().FindShared(Key("Icon")), icon);

    // The links start with an Icon id for which no resource is inserted. It comes before the
    // others but has nothing to show, so it must be passed over.
    auto links = KObject::Make<kel::resource::ResourceLinks>(
        Key("Gladius"),
        std::vector<kel::resource::ResourceIdPtr>{MakeResourceId(Key("Icon"), Key("Unfilled"))});
    const auto first =
        std::make_shared<ChangingResource>(MakeResourceId(Key("Icon"), Key("Gladius")));
    const auto second = std::make_shared<kel::resource::ImageResource>(
        MakeResourceId(Key("Icon"), Key("Other")), nullptr);
    // Insertion order decides which icon is shown: both have the kind Icon, and the one inserted
    // first wins.
    links->InsertResource(first);
    links->InsertResource(second);

    auto listener = uitest::MakeListener();
    listener->Listen(*icon, {Key("Loaded"), Key("Unloaded"), Key("ChangedSignal")});
    listener->Listen(*access, kLoadSignals);
    access->Load(links);
    EXPECT_EQ(icon->LoadedResource(), first);
    EXPECT_EQ(detail->LoadedResource(), nullptr);
    // One signal is from the icon view and one from the access control. The detail view is not
    // listened to.
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"Loaded", "Loaded"}));
    // The resource's own change signal is repeated by the view that shows it, so listeners need to
    // know only the view.
    first->Change();
    EXPECT_EQ(listener->Count("ChangedSignal"), 1u);

    listener->Clear();
    access->Load(links);  // the links shown: unloaded and loaded again
    // Both unload signals come before either load signal, so the old state is fully dropped first.
    // The property access control differs here, as it ignores a load of the object already shown.
    EXPECT_EQ(listener->Keys(),
              (std::vector<std::string>{"Unloaded", "Unloaded", "Loaded", "Loaded"}));

    listener->Clear();
    access->Unload();
    // The view has let go of the resource, so this change must not add a ChangedSignal to the two
    // Unloaded signals.
    first->Change();
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"Unloaded", "Unloaded"}));
    // Unloading clears the resource but not the kind set at init, so the view can be loaded again
    // without another init.
    EXPECT_EQ(icon->ResourceId(), Key("Icon"));
}
