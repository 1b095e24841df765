/*
 * Mirrors the views of another target system as arrows, one retrieved view for each source view,
 * and signals once when the whole batch is through.
 */
#include "battlefield/game/target/ArrowTargetSystem.h"

#include <vector>

#include "battlefield/game/target/Keys.h"
#include "core/basic/Keys.h"

namespace kel::game::target {

using structure::Key;

ArrowTargetSystem::ArrowTargetSystem(TemplateFactoryRef a_templateFactory)
    : AbstractTargetSystem(Keys::System().ArrowTargetSystem, std::move(a_templateFactory)),
      m_links(ViewLinks(ArrowTargetView::k_Kind())),
      m_loaded(this) {
    addSignal(basic::Keys::Signal().Loaded, m_loaded);
}

void ArrowTargetSystem::Load(const AbstractTargetSystem* a_other) {
    if (a_other != nullptr) {
        // The loop runs over its own copy of the list, so arrows added by retrieve cannot upset
        // the iteration, even if the other system were this one.
        const std::vector<TargetViewPtr> views = a_other->TargetViews();
        for (const TargetViewPtr& view : views) {
            if (const auto arrow = retrieve<ArrowTargetView>(m_links)) {
                arrow->Load(view);
            }
        }
    }
    m_loaded.Emit();
}

TargetViewPtr ArrowTargetSystem::create(const Key& a_id) {
    return basic::KObject::Make<ArrowTargetView>(a_id);
}

}  // namespace kel::game::target
