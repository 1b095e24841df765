/*
 * Shows translated texts in pooled label copies, either until something returns them or for a set
 * time. The four public calls differ only in area and duration and all end in show, which gets a
 * copy from the show system, makes sure it has a label and sets the text. Timed messages are
 * returned by this system's own routine, which also disables the label. Init must run first, as it
 * stores the category the template ids are built from.
 */
#include "ui/game/ui/UIMessageSystem.h"

#include "core/basic/KObject.h"
#include "data/resource/ResourceId.h"
#include "data/translation/Translator.h"
#include "ui/game/ui/UIDynamicShowSystem.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::game::ui {

using structure::Key;
using structure::engine::SceneObjectPoolEntry;

std::shared_ptr<basic::ICompleteable> UIMessageSystem::Init(
    const Key& a_mainMessageArea, const Key& a_uiResourceCategory,
    const std::vector<Key>& a_messageTypes) {
    m_mainMessageArea = a_mainMessageArea;
    m_category = a_uiResourceCategory;
    std::vector<resource::ResourceIdPtr> templates;
    templates.reserve(a_messageTypes.size());
    for (const Key& type : a_messageTypes) {
        templates.push_back(resource::MakeResourceId(type, m_category));
    }
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    return shows != nullptr ? shows->Load(templates) : nullptr;
}

void UIMessageSystem::ShowMainMessage(const Key& a_type, const Key& a_messageId,
                                      const Key& a_namespace) {
    show(m_mainMessageArea, a_type, a_messageId, a_namespace, -1.0F);
}

void UIMessageSystem::ShowMessage(const Key& a_area, const Key& a_type, const Key& a_messageId,
                                  const Key& a_namespace) {
    show(a_area, a_type, a_messageId, a_namespace, -1.0F);
}

void UIMessageSystem::FlashMainMessage(const Key& a_type, const Key& a_messageId,
                                       const Key& a_namespace, float a_autoReturnIn) {
    show(m_mainMessageArea, a_type, a_messageId, a_namespace, a_autoReturnIn);
}

void UIMessageSystem::FlashMessage(const Key& a_area, const Key& a_type, const Key& a_messageId,
                                   const Key& a_namespace, float a_autoReturnIn) {
    // A time of 0 or less starts no routine, so the message stays as with ShowMessage.
    show(a_area, a_type, a_messageId, a_namespace, a_autoReturnIn);
}

void UIMessageSystem::show(const Key& a_area, const Key& a_type, const Key& a_messageId,
                           const Key& a_namespace, float a_autoReturnIn) {
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    if (shows == nullptr) {
        return;
    }
    const resource::ResourceIdPtr id = resource::MakeResourceId(a_type, m_category);
    // Shown without a time limit even for a flash, since the routine below ends it and must
    // disable the label first.
    SceneObjectPoolEntry* copy = shows->Show(id, a_area, -1.0F);
    if (copy == nullptr) {
        return;
    }
    auto* view = copy->Object().GetBehavior<kel::ui::engine::LabelKBehavior>();
    // A label is made only if the view has none; a reused copy that still has one keeps it.
    if (view != nullptr && view->Label() == nullptr) {
        view->SetComponent(basic::KObject::Make<kel::ui::Label>(Key("Label")));
    }
    const kel::ui::LabelPtr label = view != nullptr ? view->Label() : nullptr;
    if (label == nullptr) {
        UIDynamicShowSystem::logBehaviorMissing(id);
        // Without a label the copy could show no text, so it goes back to the pool at once.
        shows->Hide(copy);
        return;
    }
    // The copy's last flash may have left its label disabled.
    label->SetObjectEnabled(true);
    label->SetText(translation::Translator::Translation(a_messageId, a_namespace));
    // Lasting shows are numbered too, so they also override an older flash's routine. If a copy
    // flashed as show 1 is returned early and reused as show 2, the first routine wakes, finds 2
    // instead of 1 and leaves the copy alone.
    const std::uint64_t show = ++m_shows;
    m_lastShow.insert_or_assign(copy, show);
    if (a_autoReturnIn > 0.0F) {
        StartRoutine(autoReturn(copy, label, show, static_cast<double>(a_autoReturnIn)));
    }
}

platform::Routine UIMessageSystem::autoReturn(platform::Ref<SceneObjectPoolEntry> a_copy,
                                              std::weak_ptr<kel::ui::Label> a_label,
                                              std::uint64_t a_show, double a_seconds) {
    const SceneObjectPoolEntry* const key = a_copy.Get();
    co_yield platform::WaitForSeconds{a_seconds};
    const auto last = m_lastShow.find(key);
    if (last == m_lastShow.end() || last->second != a_show) {
        co_return;  // shown anew since: the new show decides
    }
    // The routine holds the label weakly, so waiting does not keep it alive; if it is gone, only
    // the copy is returned.
    if (const kel::ui::LabelPtr label = a_label.lock()) {
        label->SetObjectEnabled(false);
    }
    if (UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance()) {
        shows->Hide(a_copy.Get());
    }
}

}  // namespace kel::game::ui
