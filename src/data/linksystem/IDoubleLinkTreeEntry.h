#pragma once
// IDoubleLinkTreeEntry<T>: an entry that carries its node of a prerequisite graph.

#include "data/linksystem/DoubleLink.h"

namespace kel::linksystem {

template <class T>
class IDoubleLinkTreeEntry {
public:
    virtual ~IDoubleLinkTreeEntry() = default;
    // The entry's node.
    [[nodiscard]] virtual DoubleLink<T> Link() const = 0;

protected:
    IDoubleLinkTreeEntry() = default;
    IDoubleLinkTreeEntry(const IDoubleLinkTreeEntry&) = default;
    IDoubleLinkTreeEntry& operator=(const IDoubleLinkTreeEntry&) = default;
};

}  // namespace kel::linksystem
