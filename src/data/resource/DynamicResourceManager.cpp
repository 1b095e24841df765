/*
 * Turns a load request into entries of the links model. For each entity, gather asks the sources
 * in order and bundles their answers in one compressor; finish runs once all of them have ended,
 * at once or from the completion slot. It merges the resources that succeeded into the entity's
 * links and signals the result that all entities of the same Load share.
 */
#include "data/resource/DynamicResourceManager.h"

#include <algorithm>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"

namespace kel::resource {
namespace {

using structure::Key;

constexpr const char* kTag = "DynamicResourceManager";

}  // namespace

DynamicResourceManager::DynamicResourceManager(
    std::vector<DynamicResourceSourcePtr> a_resourceSources)
    : m_resourceSources(std::move(a_resourceSources)),
      m_model(KObject::Make<ResourceLinksListModel>()) {}

basic::MetaType DynamicResourceManager::Type() const {
    return basic::MetaType(structure::StaticKey<"DynamicResourceManager">());
}

std::shared_ptr<basic::StateCompleteable> DynamicResourceManager::Load(
    const std::vector<Key>& a_entities) {
    auto result = KObject::Make<basic::StateCompleteable>();
    for (const Key& entity : a_entities) {
        // An entity whose answers are all complete is finished inside this call, so the result may
        // already be signalled when Load returns.
        gather(entity, result);
    }
    return result;
}

std::shared_ptr<basic::StateCompleteable> DynamicResourceManager::Load(const Key& a_entity) {
    return Load(std::vector<Key>{a_entity});
}

void DynamicResourceManager::gather(const Key& a_entity,
                                    const std::shared_ptr<basic::StateCompleteable>& a_result) {
    // Both lists hold the same answers: the compressor takes them as plain completeables, while
    // finish needs their state, id and resource.
    std::vector<ResourceCompletablePtr> answers;
    std::vector<std::shared_ptr<basic::ICompleteable>> parts;
    for (const DynamicResourceSourcePtr& source : m_resourceSources) {
        // A null source or a null answer is passed over and does not count as a failure.
        ResourceCompletablePtr answer = source != nullptr ? source->Retrieve(a_entity) : nullptr;
        if (answer != nullptr) {
            answers.push_back(answer);
            parts.push_back(answer);
        }
    }
    const auto compressor = KObject::Make<basic::CompleteableCompressor>(parts);
    // Must be tested before connecting, since a compressor over parts that are already complete
    // never emits and the slot would wait forever.
    if (compressor->Completed()) {
        finish(a_entity, answers, *a_result);
        return;
    }
    // The compressor holds itself and its parts while it waits; the slot holds the result.
    compressor->Connect(
        this, basic::Keys::Signal().Completed,
        basic::SlotDelegate(basic::SlotGuard(this), [this, a_entity, answers, a_result](
                                                        const basic::BasicSignalParameterPtr&) {
            // May run in a later frame, after gather has returned, which is why the entity, the
            // answers and the result pointer are captured by value.
            finish(a_entity, answers, *a_result);
        }));
}

// Requires that every answer has ended. The result fails when any answer failed, yet the resources
// that arrived are kept: with answers Succeeded, Failed, Succeeded, two resources are offered to
// the links, one error is logged, the entry stays in the model and the result is signalled as
// failed.
void DynamicResourceManager::finish(const Key& a_entity,
                                    const std::vector<ResourceCompletablePtr>& a_answers,
                                    basic::StateCompleteable& a_result) {
    const Key& succeeded = basic::Keys::CompleteableState().Succeeded;
    const bool anySucceeded =
        std::any_of(a_answers.begin(), a_answers.end(),
                    [&succeeded](const auto& a_answer) { return a_answer->State() == succeeded; });
    if (a_answers.empty()) {
        a_result.SignalizeFail();
        return;
    }
    // Leaving here keeps an entity that got nothing from gaining an empty entry in the model.
    if (!anySucceeded) {
        debug::Logger::Error(kTag, Format("Cant load any resource for {0}", a_entity));
        a_result.SignalizeFail();
        return;
    }
    const auto& entries = m_model->Values();
    // The search happens now rather than in gather because another load of the same entity may
    // have added its entry meanwhile. Loading {A, A} with immediate answers appends A once; the
    // second pass finds that entry.
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&a_entity](const auto& a_links) {
            return a_links != nullptr && a_links->Category() == a_entity;
        });
    const bool isNew = found == entries.end();
    const ResourceLinksPtr links = isNew ? KObject::Make<ResourceLinks>(a_entity) : *found;
    bool failed = false;
    for (const ResourceCompletablePtr& answer : a_answers) {
        if (answer->State() != succeeded) {
            debug::Logger::Error(kTag,
                                 Format("Cant load for {0} resource {1}", a_entity, answer->Id()));
            failed = true;
            continue;
        }
        const IResourcePtr& resource = answer->Resource();
        const ResourceIdPtr id = resource != nullptr ? resource->ResourceId() : nullptr;
        // The first resource under an Id wins, so source order decides between two answers with
        // equal Ids. A succeeded answer with no resource or no id is skipped without failing the
        // result.
        if (id != nullptr && links->FindResource(id->Id()) == nullptr) {
            (void)links->InsertResource(resource);
        }
    }
    // Appended after the loop, so a new entry is already filled when it enters the model.
    if (isNew) {
        (void)m_model->Append(links);
    }
    if (failed) {
        a_result.SignalizeFail();
    } else {
        a_result.SignalizeComplete();
    }
}

}  // namespace kel::resource
