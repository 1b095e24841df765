/*
 * Init keeps the area and category, asks the show system for the template and leaves the rest to
 * onTemplateLoaded, which shows a copy, deactivates it and completes m_initialized. With no show
 * system or no load, Init calls that step directly, so both paths end in the same completion.
 * Show, Hide and IsShown work only through m_indicator, which stays empty until that step has a
 * copy.
 */
#include "ui/game/ui/LoadingIndicator.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "data/resource/ResourceId.h"
#include "ui/game/ui/UIDynamicShowSystem.h"

namespace kel::game::ui {

namespace {
constexpr const char* kTag = "LoadingIndicator";
}

LoadingIndicator::LoadingIndicator()
    : m_kObject(std::make_shared<basic::KObjectBehavior::DefaultKObject>()) {}

LoadingIndicator::~LoadingIndicator() {
    m_kObject->DisconnectEstablishedConnections();
}

void LoadingIndicator::OnDestroy() {
    m_liveness.End();
    m_kObject->DisconnectEstablishedConnections();
}

std::shared_ptr<basic::ICompleteable> LoadingIndicator::Init(
    const structure::Key& a_loadingArea, const structure::Key& a_uiResourceCategory) {
    // m_initialized also marks that Init has run: a repeat call, even for another area, changes
    // nothing and gets the first completable, finished or not.
    if (m_initialized != nullptr) {
        debug::Logger::Warning(kTag, Format("Init in area {0} ignored: it was initialised in {1}",
                                            a_loadingArea, m_area));
        return m_initialized;
    }
    m_area = a_loadingArea;
    m_category = a_uiResourceCategory;
    // Made before the load is requested, because onTemplateLoaded signals it and can run before
    // Init returns.
    m_initialized = basic::KObject::Make<basic::Completeable>();
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    const std::shared_ptr<basic::ICompleteable> load =
        shows != nullptr ? shows->Load(resource::MakeResourceId(kLoadingIndicator(), m_category))
                         : nullptr;
    if (load == nullptr) {
        // The handler ignores its parameter, so null will do.
        onTemplateLoaded(nullptr);
        return m_initialized;
    }
    basic::WhenCompleted(load, m_kObject.get(),
                         basic::SlotDelegate(this, &LoadingIndicator::onTemplateLoaded));
    return m_initialized;
}

void LoadingIndicator::onTemplateLoaded(const basic::BasicSignalParameterPtr&) {
    // Looked up again because Init does not keep it; it can be null here.
    UIDynamicShowSystem* shows = UIDynamicShowSystem::Instance();
    const resource::ResourceIdPtr id = resource::MakeResourceId(kLoadingIndicator(), m_category);
    structure::engine::SceneObjectPoolEntry* copy =
        shows != nullptr ? shows->Show(id, m_area, -1.0F) : nullptr;
    if (copy == nullptr) {
        debug::Logger::Error(kTag, Format("The loading indicator {0} cannot be shown in area {1}; "
                                          "Show and Hide do nothing",
                                          id, m_area));
    } else {
        m_indicator = &copy->Object();
        m_indicator.Get()->SetActive(false);
    }
    // Reached with or without a copy, so a missing indicator does not hold up whoever waits on
    // Init.
    m_initialized->SignalizeComplete();
}

void LoadingIndicator::Show() {
    if (platform::SceneObject* indicator = m_indicator.Get()) {
        indicator->SetActive(true);
    }
}

void LoadingIndicator::Hide() {
    if (platform::SceneObject* indicator = m_indicator.Get()) {
        indicator->SetActive(false);
    }
}

bool LoadingIndicator::IsShown() const {
    const platform::SceneObject* indicator = m_indicator.Get();
    // Asks the copy rather than a flag kept here, so a change made through Indicator() counts too.
    return indicator != nullptr && indicator->ActiveSelf();
}

}  // namespace kel::game::ui
