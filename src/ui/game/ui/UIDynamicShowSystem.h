#pragma once
// UIDynamicShowSystem: the one owner, for the whole run, of the canvas that lies above every
// screen. Init loads the canvas template once and records its areas (UIArea) by id; Load
// loads further templates by resource id; Show puts a pooled copy of a loaded template into
// an area, optionally returning it to its pool after some seconds of scaled game time; Hide
// returns a copy. The canvas and every copy, shown or waiting in the pool, live under the
// system's own scene object, which is kept across scene loads: copies are deactivated and
// reused, never destroyed by the system.
//
// Failures are assertion lines of the tag "UIDynamicShowSystem" and a none result. Main
// thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/basic/Completeable.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/Liveness.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/IPoolEntry.h"
#include "core/structure/Key.h"
#include "core/structure/SingletonGlobalBehavior.h"
#include "core/structure/engine/SceneObjectId.h"
#include "core/structure/engine/SceneObjectPool.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/resource/AssetResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "ui/game/ui/UIArea.h"

namespace kel::game::ui {

class UIDynamicShowSystem : public structure::SingletonGlobalBehavior<UIDynamicShowSystem> {
public:
    UIDynamicShowSystem();
    ~UIDynamicShowSystem() override;

    // The tag of the system's log lines.
    static constexpr const char* kTag = "UIDynamicShowSystem";

    // Loads the canvas template of the key in the UI resource category and returns what
    // completes once a canvas is instantiated under the system and its areas are recorded.
    // A canvas template that cannot be loaded is logged; an empty canvas without areas
    // stands in, so the start-up goes on (every Show then fails for want of an area). A
    // second call warns and returns the completable of the first.
    std::shared_ptr<basic::ICompleteable> Init(const structure::Key& a_canvasKey,
                                               const structure::Key& a_uiResourceCategory);

    // Starts loading one template and returns its asset resource; once loaded, the template
    // is recorded under the id. A template the asset system cannot find is not recorded. An
    // id loaded (or loading) already warns and returns the resource of its first load.
    std::shared_ptr<basic::ICompleteable> Load(const resource::ResourceIdPtr& a_resourceId);
    // Loads each id (above); what it returns completes once all of them have, and is complete
    // at once when they all are.
    std::shared_ptr<basic::ICompleteable> Load(
        const std::vector<resource::ResourceIdPtr>& a_resources);

    // The area of the id; none when the canvas has none.
    [[nodiscard]] UIArea* Area(const structure::Key& a_id) const;
    // True once the template of the id has loaded.
    [[nodiscard]] bool HasTemplate(const resource::ResourceIdPtr& a_resourceId) const;
    // The instantiated canvas; none before Init completed.
    [[nodiscard]] platform::SceneObject* Canvas() const { return m_canvasTransform.Get(); }

    // Puts a copy of the loaded template into the area (its local placement kept) and returns
    // its pool entry: the oldest returned copy, else a new one. With a_autoReturnIn > 0 the copy
    // goes back to its pool after that many seconds of scaled game time, unless it was hidden
    // before; 0 or less keeps it until it is hidden. None, with an assertion, when the area or
    // the template is unknown.
    structure::engine::SceneObjectPoolEntry* Show(const resource::ResourceIdPtr& a_resourceId,
                                                  const structure::Key& a_area,
                                                  float a_autoReturnIn);
    // Show, then the copy's component view as a T: none when it is not a T; none, with the
    // assertion "Cannot find behavior for {0}", when no copy came back or it has no view.
    template <class T>
    T* Show(const resource::ResourceIdPtr& a_resourceId, const structure::Key& a_area,
            float a_autoReturnIn);
    // The assertion "Cannot find behavior for {0}": a shown copy of the template has not the
    // view asked for.
    static void logBehaviorMissing(const resource::ResourceIdPtr& a_resourceId);

    // Returns the copy to its pool (inactive, back under the system) and cancels its pending
    // automatic return, so that a later Show of the same copy is never cut short by it. None
    // is ignored; a copy hidden already stays in its pool.
    void Hide(structure::IPoolEntry* a_entry);

    // Expires when the system is destroyed; its slots and routines watch it.
    [[nodiscard]] std::weak_ptr<const void> Liveness() const { return m_liveness.Handle(); }

protected:
    void OnDestroy() override;

private:
    using TemplateResource = resource::AssetResource<platform::Template>;
    // A pending automatic return: the routine and the show it belongs to.
    struct AutoReturn {
        platform::RoutineHandle routine;
        std::uint64_t show = 0;
    };

    void onCanvasLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onTemplateLoaded(const resource::ResourceIdPtr& a_resourceId);
    void recordAreas();
    // Stops the pending automatic return of the copy, if any.
    void cancelAutoReturn(const structure::engine::SceneObjectPoolEntry* a_entry);
    platform::Routine autoReturn(platform::Ref<structure::engine::SceneObjectPoolEntry> a_entry,
                                 std::uint64_t a_show, double a_seconds);

    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    std::unordered_map<structure::Key, platform::Ref<UIArea>> m_areas;
    std::shared_ptr<TemplateResource> m_canvasResource;
    std::shared_ptr<basic::Completeable> m_initialized;
    platform::Ref<platform::SceneObject> m_canvasTransform;
    std::unique_ptr<structure::engine::SceneObjectPool> m_pool;
    std::unordered_map<resource::ResourceIdPtr, std::shared_ptr<TemplateResource>,
                       resource::ResourceIdHash, resource::ResourceIdEqual>
        m_templateResources;
    std::unordered_map<resource::ResourceIdPtr, structure::engine::SceneObjectIdPtr,
                       resource::ResourceIdHash, resource::ResourceIdEqual>
        m_loadedTemplates;
    std::unordered_map<const structure::engine::SceneObjectPoolEntry*, AutoReturn> m_autoReturns;
    std::uint64_t m_shows = 0;
    basic::LivenessToken m_liveness;
};

template <class T>
T* UIDynamicShowSystem::Show(const resource::ResourceIdPtr& a_resourceId,
                             const structure::Key& a_area, float a_autoReturnIn) {
    structure::engine::SceneObjectPoolEntry* entry = Show(a_resourceId, a_area, a_autoReturnIn);
    auto* view = entry != nullptr ? entry->Object().GetBehavior<mvc::engine::KComponentKBehavior>()
                                  : nullptr;
    if (view == nullptr) {
        logBehaviorMissing(a_resourceId);
        return nullptr;
    }
    return dynamic_cast<T*>(view);
}

}  // namespace kel::game::ui

KEL_TYPE_NAME(kel::game::ui::UIDynamicShowSystem, "KEL.Lib.Game.UI.UIDynamicShowSystem")
