/*
 * Loads arrive through Completed signals and fill two maps, areas by key and templates by resource
 * id, which Show then reads. Show takes a copy from the pool, moves it under the area and may
 * start a routine that returns it later. Each such routine is recorded by copy together with a
 * show number, so that hiding or reusing the copy cancels the right one. Init must complete before
 * Show can find an area, and a template must have loaded before it can be shown.
 */
#include "ui/game/ui/UIDynamicShowSystem.h"

#include <utility>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/GlobalPool.h"
#include "platform/engine/Engine.h"

namespace kel::game::ui {

using structure::Key;
using structure::engine::SceneObjectPoolEntry;

UIDynamicShowSystem::UIDynamicShowSystem()
    : m_kObject(std::make_shared<basic::KObjectBehavior::DefaultKObject>()) {}

UIDynamicShowSystem::~UIDynamicShowSystem() {
    m_kObject->DisconnectEstablishedConnections();
}

void UIDynamicShowSystem::OnDestroy() {
    // Expires the handle that slots and routines watch before the connections are cut.
    m_liveness.End();
    m_kObject->DisconnectEstablishedConnections();
}

std::shared_ptr<basic::ICompleteable> UIDynamicShowSystem::Init(const Key& a_canvasKey,
                                                               const Key& a_uiResourceCategory) {
    // The first call's completable is handed back even while its canvas is still loading, so a
    // second caller can wait on it too.
    if (m_initialized != nullptr) {
        debug::Logger::Warning(kTag, Format("Init of canvas {0} ignored: the canvas {1} is in place",
                                            a_canvasKey, m_canvasResource->ResourceId()));
        return m_initialized;
    }
    // Created before the load starts, because onCanvasLoaded signals it.
    m_initialized = basic::KObject::Make<basic::Completeable>();
    m_pool = std::make_unique<structure::engine::SceneObjectPool>(
        structure::GlobalPool::Instance(), &Object());
    m_canvasResource = basic::KObject::Make<TemplateResource>(
        resource::MakeResourceId(a_canvasKey, a_uiResourceCategory));
    // Connected before Load, so a completion signalled during that call is not missed.
    m_canvasResource->Connect(m_kObject.get(), basic::Keys::Signal().Completed,
                              basic::SlotDelegate(this, &UIDynamicShowSystem::onCanvasLoaded));
    m_canvasResource->Load();
    return m_initialized;
}

void UIDynamicShowSystem::onCanvasLoaded(const basic::BasicSignalParameterPtr&) {
    platform::SceneObject* canvas = nullptr;
    if (const std::shared_ptr<platform::Template> made = m_canvasResource->Object()) {
        canvas = GetEngine().Instantiate(made, &Object());
    }
    if (canvas == nullptr) {
        debug::Logger::Error(kTag, Format("Canvas {0} cannot be loaded; the shown UI has no areas",
                                          m_canvasResource->ResourceId()));
        canvas = GetEngine().CreateObject("Canvas", &Object());
    }
    m_canvasTransform = canvas;
    // Areas are recorded before completion is signalled, so whoever waits on Init can call Area at
    // once.
    recordAreas();
    m_initialized->SignalizeComplete();
}

void UIDynamicShowSystem::recordAreas() {
    for (UIArea* area : m_canvasTransform->GetBehaviorsInChildren<UIArea>(true)) {
        const Key id = area->Id();
        // try_emplace leaves an existing entry alone, which keeps the first area. Areas without a
        // key holder all have the id Key::Null(), so a second one of them is reported here as
        // well.
        if (!m_areas.try_emplace(id, area).second) {
            debug::Logger::Error(kTag, Format("Area {0} of {1} is there twice; the first is kept",
                                              id, m_canvasResource->ResourceId()));
        }
    }
}

std::shared_ptr<basic::ICompleteable> UIDynamicShowSystem::Load(
    const resource::ResourceIdPtr& a_resourceId) {
    if (a_resourceId == nullptr) {
        debug::Logger::Error(kTag, "Load of no template ignored");
        return nullptr;
    }
    if (const auto known = m_templateResources.find(a_resourceId);
        known != m_templateResources.end()) {
        debug::Logger::Warning(kTag,
                               Format("Template {0} is loaded once; its first load is given back",
                                      a_resourceId));
        return known->second;
    }
    auto made = basic::KObject::Make<TemplateResource>(a_resourceId);
    // Recorded before loading starts: a repeated Load finds it while still in flight, and
    // onTemplateLoaded looks the resource up by this id.
    m_templateResources.emplace(a_resourceId, made);
    made->Connect(m_kObject.get(), basic::Keys::Signal().Completed,
                  basic::SlotDelegate(basic::SlotGuard(this),
                                      [this, a_resourceId](const basic::BasicSignalParameterPtr&) {
                                          onTemplateLoaded(a_resourceId);
                                      }));
    made->Load();
    return made;
}

std::shared_ptr<basic::ICompleteable> UIDynamicShowSystem::Load(
    const std::vector<resource::ResourceIdPtr>& a_resources) {
    std::vector<std::shared_ptr<basic::ICompleteable>> loads;
    loads.reserve(a_resources.size());
    for (const resource::ResourceIdPtr& id : a_resources) {
        // An id listed twice puts the same resource in the list twice, with the single Load's
        // warning.
        loads.push_back(Load(id));
    }
    return basic::KObject::Make<basic::CompleteableCompressor>(loads);
}

void UIDynamicShowSystem::onTemplateLoaded(const resource::ResourceIdPtr& a_resourceId) {
    const auto found = m_templateResources.find(a_resourceId);
    if (found == m_templateResources.end()) {
        return;
    }
    // A load that completes without a template leaves no record, so HasTemplate stays false and
    // Show asserts.
    if (std::shared_ptr<const platform::Template> made = found->second->Object()) {
        m_loadedTemplates.insert_or_assign(
            a_resourceId, std::make_shared<const structure::engine::SceneObjectId>(std::move(made)));
    }
}

UIArea* UIDynamicShowSystem::Area(const Key& a_id) const {
    const auto found = m_areas.find(a_id);
    return found != m_areas.end() ? found->second.Get() : nullptr;
}

bool UIDynamicShowSystem::HasTemplate(const resource::ResourceIdPtr& a_resourceId) const {
    return a_resourceId != nullptr && m_loadedTemplates.contains(a_resourceId);
}

SceneObjectPoolEntry* UIDynamicShowSystem::Show(const resource::ResourceIdPtr& a_resourceId,
                                                const Key& a_area, float a_autoReturnIn) {
    // The area is checked before the pool is asked, so a failed show takes no copy out of it.
    UIArea* area = Area(a_area);
    if (area == nullptr) {
        debug::Logger::Assert(
            kTag, Format("Cannot find area {0} for template {1}", a_area, a_resourceId));
        return nullptr;
    }
    // A null id is treated as not found, without a lookup. The pool exists only from Init on, so a
    // template loaded earlier still cannot be shown before it.
    const auto found = a_resourceId != nullptr ? m_loadedTemplates.find(a_resourceId)
                                               : m_loadedTemplates.end();
    if (found == m_loadedTemplates.end() || m_pool == nullptr) {
        debug::Logger::Assert(kTag, Format("Cannot find template for {0}", a_resourceId));
        return nullptr;
    }
    SceneObjectPoolEntry* entry = m_pool->Retrieve(found->second);
    if (entry == nullptr) {
        return nullptr;
    }
    cancelAutoReturn(entry);  // a copy returned past Hide may still have one pending
    entry->Object().SetParent(&area->Object(), false);
    if (a_autoReturnIn > 0.0F) {
        // The number tells apart successive timed shows of one copy. Shown for 5 seconds as show
        // 1, hidden after 2 and shown again at 3 for 5 seconds as show 2, the copy goes back at 8
        // and not at 5.
        const std::uint64_t show = ++m_shows;
        const platform::RoutineHandle routine =
            StartRoutine(autoReturn(entry, show, static_cast<double>(a_autoReturnIn)));
        if (routine.IsValid()) {
            m_autoReturns.insert_or_assign(entry, AutoReturn{routine, show});
        }
    }
    return entry;
}

platform::Routine UIDynamicShowSystem::autoReturn(platform::Ref<SceneObjectPoolEntry> a_entry,
                                                  std::uint64_t a_show, double a_seconds) {
    // Taken before the wait, since the reference may be none afterwards while the record must
    // still be found and erased.
    const SceneObjectPoolEntry* const key = a_entry.Get();
    co_yield platform::WaitForSeconds{a_seconds};
    const auto pending = m_autoReturns.find(key);
    if (pending == m_autoReturns.end() || pending->second.show != a_show) {
        co_return;  // hidden, or shown anew, since
    }
    // Erased before the return, so no record of a finished routine is left for the copy's next
    // show.
    m_autoReturns.erase(pending);
    if (SceneObjectPoolEntry* entry = a_entry.Get()) {
        entry->ReturnToPool();
    }
}

void UIDynamicShowSystem::cancelAutoReturn(const SceneObjectPoolEntry* a_entry) {
    const auto pending = m_autoReturns.find(a_entry);
    if (pending == m_autoReturns.end()) {
        return;
    }
    // Copied out first, because erasing destroys the record that holds the handle.
    const platform::RoutineHandle routine = pending->second.routine;
    m_autoReturns.erase(pending);
    StopRoutine(routine);
}

void UIDynamicShowSystem::Hide(structure::IPoolEntry* a_entry) {
    if (a_entry == nullptr) {
        return;
    }
    // Only scene object copies can have an automatic return pending; other pool entries are
    // returned directly.
    if (const auto* copy = dynamic_cast<const SceneObjectPoolEntry*>(a_entry)) {
        cancelAutoReturn(copy);
    }
    a_entry->ReturnToPool();
}

void UIDynamicShowSystem::logBehaviorMissing(const resource::ResourceIdPtr& a_resourceId) {
    debug::Logger::Assert(kTag, Format("Cannot find behavior for {0}", a_resourceId));
}

}  // namespace kel::game::ui
