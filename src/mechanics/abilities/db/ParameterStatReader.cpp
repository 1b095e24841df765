/*
 * Answers requests for two resource kinds by running the derived reader's matching method and
 * keeping what it appends in two growing lists. Read runs prepareRead, the read method and
 * markRead in that order inside GuardedRead, so an exception ends the sequence at once. Derived
 * readers fill the lists directly or through addParameter.
 */
#include "mechanics/abilities/db/ParameterStatReader.h"

#include <algorithm>

#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "data/resource/Keys.h"
#include "mechanics/abilities/db/ReaderSupport.h"

namespace kel::game::capability::db {

using structure::Key;

bool ParameterStatReader::IsRead(const Key& a_resourceId) const {
    return std::find(m_readTables.begin(), m_readTables.end(), a_resourceId) != m_readTables.end();
}

void ParameterStatReader::markRead(const Key& a_resourceId) {
    // Read may run many times for one kind; this test keeps the kind in the list once.
    if (!IsRead(a_resourceId)) {
        m_readTables.push_back(a_resourceId);
    }
}

bool ParameterStatReader::Read(const Key& a_resourceId) {
    const auto& entry = kel::resource::Keys::Entry();
    const bool parameter = a_resourceId == entry.Parameter;
    if (!parameter && !(a_resourceId == entry.Stat)) {
        // Refused before GuardedRead, so an unknown kind is not logged.
        return false;
    }
    return GuardedRead(m_tag, a_resourceId, [&] {
        prepareRead();
        if (parameter) {
            readParameters();
        } else {
            readStats();
        }
        // Reached only when nothing was raised. A first read that fails halfway leaves its
        // resources in the list, yet IsRead stays false for the kind.
        markRead(a_resourceId);
    });
}

std::optional<std::vector<kel::resource::PropertyResourcePtr>> ParameterStatReader::Resources(
    const Key& a_resourceId) const {
    const auto& entry = kel::resource::Keys::Entry();
    if (a_resourceId == entry.Parameter) {
        // The caller gets a copy of the list. It is empty before the first read, which differs
        // from the missing value given for an unknown kind.
        return m_parameterResources;
    }
    if (a_resourceId == entry.Stat) {
        return m_statResources;
    }
    return std::nullopt;
}

void ParameterStatReader::addParameter(const Key& a_id,
                                       std::initializer_list<std::pair<Key, Key>> a_keys) {
    basic::PropertyCollection properties;
    for (const auto& [key, value] : a_keys) {
        (void)properties.AddProperty(std::make_shared<basic::Property<Key>>(key, value));
    }
    // The id becomes the resource's category. Nothing looks for an earlier resource of the same
    // id, so reading the kind twice lists it twice.
    m_parameterResources.push_back(std::make_shared<kel::resource::PropertyResource>(
        kel::resource::MakeResourceId(kel::resource::Keys::Entry().Parameter, a_id),
        std::move(properties)));
}

}  // namespace kel::game::capability::db
