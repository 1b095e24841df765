#pragma once
// The target tests' fixture: the fixture map (see MapQueryFixture.h) with its nodes spread out
// (node n of lane l at (200 l, 0, 100 n)), unit filters, and a template factory that gives a
// view its engine side by instantiating the template named after the view kind.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/target/ITargetFilter.h"
#include "battlefield/game/target/TargetView.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/MapQueryFixture.h"
#include "core/basic/IncrementalId.h"
#include "core/basic/Liveness.h"
#include "core/mvc/IComponentFactory.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "data/resource/LoadId.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Keys.h"

namespace battlefieldtest {

// Lets through the targets the predicate allows.
class TargetFilter : public kel::game::target::ITargetFilter {
public:
    explicit TargetFilter(std::function<bool(const kel::game::unit::Actor&)> a_allow)
        : m_allow(std::move(a_allow)) {}
    [[nodiscard]] bool Allow(const kel::game::target::ITarget* a_target) const override {
        const auto* actor = dynamic_cast<const kel::game::unit::Actor*>(a_target);
        return actor != nullptr && m_allow(*actor);
    }

private:
    std::function<bool(const kel::game::unit::Actor&)> m_allow;
};

// Presses the view's selection button: writes a release into it, as the button's view does.
inline void Press(const kel::game::target::TargetView& a_view) {
    (void)uitest::Write(*a_view.SelectionButton(),
                        uitest::MakeState(kel::ui::Keys::Signal::Input().Released));
}
inline void Press(const kel::game::target::TargetViewPtr& a_view) {
    Press(*a_view);
}

// Every unit.
inline const TargetFilter& AnyUnit() {
    static const TargetFilter s_any([](const kel::game::unit::Actor&) { return true; });
    return s_any;
}

// A template factory: the view of a LoadId is a new instance of the template named after the
// id's category, under the parent; without such a template the view has no engine side.
class TemplateViewFactory : public kel::mvc::IComponentFactory {
public:
    explicit TemplateViewFactory(platform::SceneObject* a_parent = nullptr) : m_parent(a_parent) {}

    void Init() override { ++inits; }
    kel::mvc::KComponentPtr Create(const kel::RuntimeType&,
                                   const kel::basic::IncrementalIdPtr&) override {
        return nullptr;
    }
    kel::mvc::KComponentPtr CreateComponent(const kel::RuntimeType&,
                                            const kel::basic::IncrementalIdPtr&) override {
        return nullptr;
    }
    bool CreateBehavior(const kel::basic::IncrementalIdPtr& a_id,
                        const kel::mvc::KComponentPtr& a_component) override {
        const auto* loadId = dynamic_cast<const kel::resource::LoadId*>(a_id.get());
        ids.push_back(a_id->Id().FullPath());
        platform::Engine& engine = platform::Engine::Current();
        const auto found = loadId != nullptr && loadId->Resources() != nullptr
                               ? engine.Templates().Find(loadId->Resources()->Category().FullPath())
                               : nullptr;
        if (found == nullptr) {
            return false;
        }
        platform::SceneObject* instance = engine.Instantiate(found, m_parent);
        auto* view = instance->GetBehavior<kel::mvc::engine::KComponentKBehavior>();
        if (view == nullptr) {
            return false;
        }
        view->SetComponent(a_component);
        return view->KComponent() == a_component;
    }

    // Watched by the systems that use it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

    int inits = 0;
    std::vector<std::string> ids;  // the ids of the views asked for, in order

private:
    platform::SceneObject* m_parent;
    kel::basic::LivenessToken m_liveness;
};

class TargetTest : public MapQueryTest {
protected:
    void SetUp() override {
        MapQueryTest::SetUp();
        LoadMap();
        for (std::size_t lane = 0; lane < Map().nodes.size(); ++lane) {
            for (std::size_t node = 0; node < Map().nodes[lane].size(); ++node) {
                Map().nodes[lane][node]->Object().SetPosition(platform::Vector3{
                    200.0F * static_cast<float>(lane), 0.0F, 100.0F * static_cast<float>(node)});
            }
        }
    }

    // A unit of the unit type and side standing in slot s of node n of lane l, entered among
    // the side's built units.
    kel::game::unit::ActorPtr PlaceTyped(const char* a_name, const char* a_type,
                                         const std::shared_ptr<TestFaction>& a_side, int a_lane,
                                         int a_node, int a_slot = 0) {
        auto unit = kel::basic::KObject::Make<kel::game::unit::Actor>(
            kel::structure::Key(a_name), kel::structure::Key(a_type),
            std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
        unit->Own(a_side);
        (void)a_side->Enter(unit);
        EXPECT_TRUE(unit->Move(Map().SlotAt(a_lane, a_node, a_slot)));
        return unit;
    }

    // The ids of the views, in order.
    static std::vector<std::string> ViewIds(
        const std::vector<kel::game::target::TargetViewPtr>& a_views) {
        return Ids(a_views);
    }
};

}  // namespace battlefieldtest
