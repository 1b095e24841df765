/*
 * Serves two kinds of resources from memory. Read picks the derived reader's step by kind and runs
 * it inside GuardedRead; the returned list replaces the held one, and Resources hands out copies
 * of it. IsRead looks keys up in the list that recordRead fills.
 */
#include "content/db/ParameterAndStatDBController.h"

#include <algorithm>

#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace vandrel::db {

using kel::structure::Key;

bool ParameterAndStatDBController::IsRead(const Key& a_resourceId) const {
    return std::find(m_readTables.begin(), m_readTables.end(), a_resourceId) != m_readTables.end();
}

void ParameterAndStatDBController::recordRead(const Key& a_resourceId) {
    if (!IsRead(a_resourceId)) {
        m_readTables.push_back(a_resourceId);
    }
}

bool ParameterAndStatDBController::Read(const Key& a_resourceId) {
    const auto& kinds = kel::resource::Keys::Entry();
    // Settled before the guard, so another kind returns false without beforeRead running.
    const bool parameter = a_resourceId == kinds.Parameter;
    if (!parameter && !(a_resourceId == kinds.Stat)) {
        return false;
    }
    return kel::game::capability::db::GuardedRead(m_tag, a_resourceId, [&] {
        beforeRead();
        if (parameter) {
            m_parameterResources = readParameters();
        } else {
            m_statResources = readStats();
        }
        // Comes last: a step that throws leaves its kind unrecorded and the held list unassigned.
        recordRead(a_resourceId);
    });
}

std::optional<ParameterAndStatDBController::ResourceList> ParameterAndStatDBController::Resources(
    const Key& a_resourceId) const {
    const auto& kinds = kel::resource::Keys::Entry();
    if (a_resourceId == kinds.Parameter) {
        return m_parameterResources;
    }
    if (a_resourceId == kinds.Stat) {
        return m_statResources;
    }
    // A known kind not read yet gives an empty list instead of nullopt.
    return std::nullopt;
}

}  // namespace vandrel::db
