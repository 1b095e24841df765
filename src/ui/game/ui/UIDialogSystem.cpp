/*
 * Chooses between the two orientation templates of a dialog type, once at load time and again at
 * each retrieve. Init asks the asset catalogue which templates exist and loads those;
 * shownTemplate asks the show system which have loaded. Both build ids through TemplateId from the
 * stored category, so Init must come before a retrieve.
 */
#include "ui/game/ui/UIDialogSystem.h"

#include "core/basic/Format.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/debug/Logger.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/resource/AssetResource.h"
#include "platform/engine/Engine.h"

namespace kel::game::ui {

using basic::renderer::ScreenConfig;
using structure::Key;

namespace {
// The other orientation.
Key Turned(const Key& a_orientation) {
    // Any key other than Landscape turns to Landscape.
    return a_orientation == ScreenConfig::Keys().Landscape ? ScreenConfig::Keys().Portrait
                                                           : ScreenConfig::Keys().Landscape;
}
}  // namespace

resource::ResourceIdPtr UIDialogSystem::TemplateId(const Key& a_type,
                                                   const Key& a_orientation) const {
    return resource::MakeResourceId((a_type + a_orientation).Expanded(), m_category);
}

std::shared_ptr<basic::ICompleteable> UIDialogSystem::Init(const Key& a_dialogArea,
                                                           const Key& a_uiResourceCategory,
                                                           const std::vector<Key>& a_dialogs) {
    m_dialogArea = a_dialogArea;
    m_category = a_uiResourceCategory;
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    if (shows == nullptr) {
        return nullptr;
    }
    const platform::AssetCatalogue& assets = GetEngine().Assets();
    const auto known = [&assets](const resource::ResourceIdPtr& a_id) {
        return assets.Validate(resource::detail::AssetAddressKey(a_id).FullPath());
    };
    // Read once, so that all types in this call agree on which template is the present one.
    const Key present = ScreenConfig::Orientation();
    std::vector<resource::ResourceIdPtr> templates;
    for (const Key& type : a_dialogs) {
        const resource::ResourceIdPtr own = TemplateId(type, present);
        const resource::ResourceIdPtr turned = TemplateId(type, Turned(present));
        const bool hasOwn = known(own);
        const bool hasTurned = known(turned);
        // With both templates known, both are loaded; with one, only that one. With neither, the
        // present orientation's is still requested, so that the missing asset is reported.
        if (hasOwn || !hasTurned) {
            templates.push_back(own);
        }
        if (hasTurned) {
            templates.push_back(turned);
        }
        if (hasOwn != hasTurned) {
            debug::Logger::Warning(
                kTag, Format("Dialog {0} has no template {1}; {2} is shown in both orientations",
                             type, hasOwn ? turned : own, hasOwn ? own : turned));
        }
    }
    return shows->Load(templates);
}

resource::ResourceIdPtr UIDialogSystem::shownTemplate(const UIDynamicShowSystem& a_shows,
                                                      const Key& a_type) const {
    const Key present = ScreenConfig::Orientation();
    resource::ResourceIdPtr own = TemplateId(a_type, present);
    // HasTemplate turns true only when a load has finished, so the turned template is also used
    // while the present one is still loading. If neither has loaded, the present one's id is
    // returned and the show system's assertion names it.
    if (!a_shows.HasTemplate(own)) {
        resource::ResourceIdPtr turned = TemplateId(a_type, Turned(present));
        if (a_shows.HasTemplate(turned)) {
            return turned;
        }
    }
    return own;
}

void UIDialogSystem::Return(kel::ui::engine::DialogKBehavior* a_dialog) {
    if (a_dialog == nullptr) {
        return;
    }
    if (UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance()) {
        shows->Hide(a_dialog->Object().GetBehavior<structure::engine::SceneObjectPoolEntry>());
    }
}

}  // namespace kel::game::ui
