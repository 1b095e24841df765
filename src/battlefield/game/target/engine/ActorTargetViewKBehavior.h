#pragma once
// ActorTargetViewKBehavior: the engine side of a unit view. It binds the property-access view
// set in the template to the view's control, and draws the view above the other views while
// its detail part is shown: at binding it takes the sibling index of its own child count minus
// 2 (0 at least), moves to the last sibling when the detail part is enabled and back when it
// is disabled. OverviewTargetViewKBehavior colours its images and text in the side's colour.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/target/ActorTargetView.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"

namespace kel::game::target::engine {

class ActorTargetViewKBehavior : public TargetViewKBehavior {
public:
    ActorTargetViewKBehavior() = default;

    // Scene data: the property-access view.
    void SetPropertyAccess(mvc::engine::KComponentKBehavior* a_view) { m_propertyAccess = a_view; }
    // The sibling index taken at binding; -1 before.
    [[nodiscard]] std::int32_t InitialChildIndex() const noexcept { return m_initialChildIndex; }

    // Unbinds the property-access view, then the base tear-down.
    void RemoveComponent() override;

protected:
    // The base steps; then a unit view is required (else an error and false), the property
    // view is bound and the detail part's "ObjectEnabled" followed.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

    [[nodiscard]] const std::shared_ptr<ActorTargetView>& ActorView() const noexcept {
        return m_actorView;
    }

private:
    void onDetailEnabledChanged(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<mvc::engine::KComponentKBehavior> m_propertyAccess;
    std::shared_ptr<ActorTargetView> m_actorView;
    std::int32_t m_initialChildIndex = -1;
};

class OverviewTargetViewKBehavior : public ActorTargetViewKBehavior {
public:
    OverviewTargetViewKBehavior() = default;

    // Scene data: the images and the text that take the side's colour.
    void SetSprites(const std::vector<platform::ImageWidget*>& a_sprites);
    void SetText(platform::RichTextWidget* a_text) { m_text = a_text; }

    void RemoveComponent() override;

protected:
    // The actor view's steps; then an overview view is required (else an error and false) and
    // its "Color" followed.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void onColorChanged(const basic::BasicSignalParameterPtr& a_parameter);

    std::vector<platform::Ref<platform::ImageWidget>> m_sprites;
    platform::Ref<platform::RichTextWidget> m_text;
    std::shared_ptr<OverviewTargetView> m_overviewView;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::ActorTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.ActorTargetViewKBehavior")
KEL_TYPE_NAME(kel::game::target::engine::OverviewTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.OverviewTargetViewKBehavior")
