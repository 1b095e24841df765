/*
 * Reorders and recolours scene objects as the bound view changes. Each initComponent runs its base
 * first, then casts the component to the view type it needs and only then connects its slot;
 * RemoveComponent goes the other way, from the derived class down to the base. The slots ignore
 * the signal's parameter and read the present state from the stored view, doing nothing once that
 * is cleared.
 */
#include "battlefield/game/target/engine/ActorTargetViewKBehavior.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "battlefield/game/target/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/mvc/Keys.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/Keys.h"

namespace kel::game::target::engine {

bool ActorTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!TargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    m_actorView = std::dynamic_pointer_cast<ActorTargetView>(a_component);
    if (m_actorView == nullptr) {
        return refuse(*a_component, "ActorTargetView");
    }
    bindPart(m_propertyAccess.Get(), m_actorView->PropertyAccess());
    // The count is made signed before 2 is taken off: 5 children give 3, while a single child
    // gives -1, which is raised to 0. An unsigned subtraction would wrap to a huge index instead.
    m_initialChildIndex =
        std::max<std::int32_t>(0, static_cast<std::int32_t>(Object().ChildCount()) - 2);
    Object().SetSiblingIndex(static_cast<std::size_t>(m_initialChildIndex));
    (void)m_actorView->DetailView()->Connect(
        this, mvc::Keys::Component().ObjectEnabled,
        basic::SlotDelegate::Member<&ActorTargetViewKBehavior::onDetailEnabledChanged>(this));
    return true;
}

void ActorTargetViewKBehavior::RemoveComponent() {
    unbindPart(m_propertyAccess.Get());
    m_actorView = nullptr;
    TargetViewKBehavior::RemoveComponent();
}

void ActorTargetViewKBehavior::onDetailEnabledChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_actorView == nullptr) {
        return;
    }
    if (m_actorView->DetailView()->ObjectEnabled()) {
        // The index is clamped to the last place.
        Object().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    } else {
        // The field starts at -1, which would become a huge number as an unsigned index, hence the
        // lower bound here too.
        Object().SetSiblingIndex(
            static_cast<std::size_t>(std::max<std::int32_t>(0, m_initialChildIndex)));
    }
}

void OverviewTargetViewKBehavior::SetSprites(const std::vector<platform::ImageWidget*>& a_sprites) {
    // Replaces the earlier list and turns the raw pointers into references, so that an image
    // destroyed later is skipped when colouring.
    m_sprites.assign(a_sprites.begin(), a_sprites.end());
}

bool OverviewTargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!ActorTargetViewKBehavior::initComponent(a_component)) {
        return false;
    }
    // The base has already stored the same component as a unit view; this second pointer gives
    // access to the colour.
    m_overviewView = std::dynamic_pointer_cast<OverviewTargetView>(a_component);
    if (m_overviewView == nullptr) {
        return refuse(*a_component, "OverviewTargetView");
    }
    (void)m_overviewView->Connect(
        this, ui::Keys::Renderer().Color,
        basic::SlotDelegate::Member<&OverviewTargetViewKBehavior::onColorChanged>(this));
    return true;
}

void OverviewTargetViewKBehavior::RemoveComponent() {
    m_overviewView = nullptr;
    ActorTargetViewKBehavior::RemoveComponent();
}

void OverviewTargetViewKBehavior::onColorChanged(
    const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    if (m_overviewView == nullptr) {
        return;
    }
    const platform::Color color = m_overviewView->FactionColor();
    for (const platform::Ref<platform::ImageWidget>& sprite : m_sprites) {
        if (platform::ImageWidget* image = sprite.Get()) {
            image->SetColor(color);
        }
    }
    if (platform::RichTextWidget* text = m_text.Get()) {
        text->SetColor(color);
    }
}

}  // namespace kel::game::target::engine
