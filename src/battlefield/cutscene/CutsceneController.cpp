/*
 * The controller runs a cutscene as a chain of signals: the loaded template starts the first step,
 * and each step's completion starts the one after it. Steps are initialised in batches ahead of
 * play, so a long chain is not built all at once. The current step and the play depth are the
 * shared state; the depth tells when the next batch is due.
 */
#include "battlefield/cutscene/CutsceneController.h"

#include "battlefield/cutscene/BranchedCutsceneAction.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "data/resource/Keys.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Engine.h"

namespace kel::cutscene {

CutsceneController::CutsceneController(platform::SceneObject* a_parent) : m_parent(a_parent) {}

basic::MetaType CutsceneController::Type() const {
    return basic::MetaType(k_CutsceneController());
}

void CutsceneController::Load(const structure::Key& a_cutsceneId) {
    // An earlier load that is still running must not start its cutscene once a newer one has been
    // asked for.
    if (m_cutsceneTemplate != nullptr) {
        m_cutsceneTemplate->Disconnect(
            this, basic::Keys::Signal().Completed,
            basic::SlotDelegate::Member<&CutsceneController::onTemplateLoaded>(this));
    }
    m_cutsceneTemplate = KObject::Make<resource::AssetResource<platform::Template>>(
        resource::MakeResourceId(resource::Keys::Template().CutsceneTemplate, a_cutsceneId));
    // Connected before the load starts, so a completion emitted inside Load still arrives.
    m_cutsceneTemplate->Connect(
        this, basic::Keys::Signal().Completed,
        basic::SlotDelegate::Member<&CutsceneController::onTemplateLoaded>(this));
    m_cutsceneTemplate->Load();
}

void CutsceneController::onTemplateLoaded(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    const std::shared_ptr<platform::Template> cutscene =
        m_cutsceneTemplate != nullptr ? m_cutsceneTemplate->Object() : nullptr;
    platform::Engine* engine = platform::Engine::TryCurrent();
    if (cutscene == nullptr || engine == nullptr) {
        return;
    }
    platform::SceneObject* root = engine->Instantiate(cutscene, m_parent.Get());
    CutsceneAction* first = root != nullptr ? root->GetBehavior<CutsceneAction>() : nullptr;
    if (first == nullptr) {
        debug::Logger::Error(Type().ObjectName(),
                             Format("CutsceneController: the cutscene {0} has no CutsceneAction "
                                    "on its root",
                                    m_cutsceneTemplate->Id().FullPath()));
        return;
    }
    m_currentCutscene = first;
    initChain(*first, 0);
    m_currentPlayDepth = 0;
    playCurrent();
}

void CutsceneController::initChain(CutsceneAction& a_step, std::uint32_t a_depth) {
    // The parent comes first because Init instantiates the following steps under it.
    a_step.Own(m_parent.Get());
    a_step.Init();
    // The limit is tested after Init, so a step at depth 100 is initialised and has made its Next,
    // but that Next is left uninitialised for the following batch.
    if (a_depth >= m_maxLoadDepth) {
        return;
    }
    // A branching step has no Next until the player chooses, so every alternative is prepared
    // instead, all at the same depth. The limit thus applies to each path, not to the total number
    // of steps.
    if (const auto* branching = dynamic_cast<const BranchedCutsceneAction*>(&a_step)) {
        for (CutsceneAction* alternative : branching->Branch()) {
            initChain(*alternative, a_depth + 1);
        }
        return;
    }
    if (CutsceneAction* next = a_step.Next()) {
        initChain(*next, a_depth + 1);
    }
}

void CutsceneController::playCurrent() {
    CutsceneAction* current = m_currentCutscene.Get();
    if (current == nullptr) {
        return;
    }
    // Connecting comes before Play because a step may complete inside it; onStepCompleted then
    // advances the chain from within this call, which is why nothing follows Play here.
    current->Connect(this, basic::Keys::Signal().Completed,
                     basic::SlotDelegate::Member<&CutsceneController::onStepCompleted>(this));
    current->Play();
}

void CutsceneController::onStepCompleted(const basic::BasicSignalParameterPtr& /*a_parameter*/) {
    CutsceneAction* finished = m_currentCutscene.Get();
    if (finished == nullptr) {
        return;
    }
    finished->Disconnect(this, basic::Keys::Signal().Completed,
                         basic::SlotDelegate::Member<&CutsceneController::onStepCompleted>(this));
    ++m_currentPlayDepth;
    // The finished step destroys its object only after this signal returns, so its Next can still
    // be read. For a branching step it is the chosen alternative.
    m_currentCutscene = finished->Next();
    CutsceneAction* current = m_currentCutscene.Get();
    // With steps numbered from 0, the first batch initialises 0 to 100. When step 99 completes,
    // the depth reaches 100 and step 100 becomes current; initialising from it changes nothing in
    // step 100 itself but carries on through 101 to 200. The batch is thus renewed before play
    // reaches an uninitialised step.
    if (m_currentPlayDepth >= m_maxLoadDepth) {
        if (current != nullptr) {
            initChain(*current, 0);
        }
        m_currentPlayDepth = 0;
    }
    // After the last step the current reference is empty, and this call ends the cutscene by doing
    // nothing.
    playCurrent();
}

}  // namespace kel::cutscene
