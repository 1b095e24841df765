#pragma once
// StatBasedAssetResourceCreatorDynamicSource<T>: gives the asset resource whose category is
// the value of one of the entity's Key stats (named by the stat id) and whose id is the stat
// id, made and loaded through an asset resource manager. The answer fails when the entity's
// stats cannot be had, the stat is missing (warned) or not a Key, or the asset answer fails;
// it completes once the asset's load has completed.

#include <memory>
#include <utility>

#include "core/basic/Keys.h"
#include "core/basic/Property.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/TypeName.h"
#include "core/basic/WhenCompleted.h"
#include "core/structure/Key.h"
#include "data/db/generic/StatDB.h"
#include "data/resource/AssetResourceCreatorDynamicSource.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/StatDBDynamicSource.h"

namespace kel::resource {

template <class T>
class StatBasedAssetResourceCreatorDynamicSource : public DynamicResourceSource {
public:
    StatBasedAssetResourceCreatorDynamicSource(structure::Key a_statId,
                                               std::shared_ptr<const db::generic::StatDB> a_stats,
                                               PropertyResourceManagerPtr a_statManager,
                                               AssetResourceManagerPtr<T> a_assetManager)
        : m_statId(a_statId),
          m_statSource(basic::KObject::Make<StatDBDynamicSource>(std::move(a_stats),
                                                                 std::move(a_statManager))),
          m_assetSource(basic::KObject::Make<AssetResourceCreatorDynamicSource<T>>(
              std::move(a_statId), std::move(a_assetManager))) {}

    // The asset named by the entity's stat; answer id: the stat id.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override {
        auto answer = basic::KObject::Make<WritableResourceCompletable>(m_statId);
        const ResourceCompletablePtr stats = m_statSource->Retrieve(a_entity);
        // The answer holds what it waits on; the slots hold the answer weakly.
        answer->WaitFor(stats);
        const std::weak_ptr<WritableResourceCompletable> weak = answer;
        const std::weak_ptr<ResourceCompletable> weakStats = stats;
        (void)basic::WhenCompleted(
            stats, this,
            basic::SlotDelegate(basic::SlotGuard(this),
                                [this, weak, weakStats](const basic::BasicSignalParameterPtr&) {
                                    const auto held = weak.lock();
                                    const auto heldStats = weakStats.lock();
                                    if (held != nullptr && heldStats != nullptr) {
                                        onStats(*heldStats, held);
                                    }
                                }));
        return answer;
    }

private:
    using AnswerPtr = std::shared_ptr<WritableResourceCompletable>;

    [[nodiscard]] static bool ended(const WritableResourceCompletable& a_answer) {
        return a_answer.State() != basic::Keys::CompleteableState().Unknown;
    }

    void onStats(const ResourceCompletable& a_stats, const AnswerPtr& a_answer) {
        if (ended(*a_answer)) {
            return;
        }
        const auto resource = std::dynamic_pointer_cast<PropertyResource>(a_stats.Resource());
        if (a_stats.State() != basic::Keys::CompleteableState().Succeeded || resource == nullptr) {
            a_answer->SignalizeFail();
            return;
        }
        const auto stat = std::dynamic_pointer_cast<basic::Property<structure::Key>>(
            resource->Properties().Property(m_statId));
        if (stat == nullptr || !stat->Value().HasValue()) {
            a_answer->SignalizeFail();
            return;
        }
        const ResourceCompletablePtr asset = m_assetSource->Retrieve(stat->Value());
        a_answer->WaitFor(asset);
        const std::weak_ptr<WritableResourceCompletable> weak = a_answer;
        (void)basic::WhenCompleted(
            asset, this,
            basic::SlotDelegate(
                basic::SlotGuard(this), [weak, asset](const basic::BasicSignalParameterPtr&) {
                    const auto held = weak.lock();
                    if (held == nullptr || ended(*held)) {
                        return;
                    }
                    if (asset->State() == basic::Keys::CompleteableState().Succeeded) {
                        held->Return(asset->Resource());
                    } else {
                        held->SignalizeFail();
                    }
                }));
    }

    structure::Key m_statId;
    StatDBDynamicSourcePtr m_statSource;
    std::shared_ptr<AssetResourceCreatorDynamicSource<T>> m_assetSource;
};

}  // namespace kel::resource
