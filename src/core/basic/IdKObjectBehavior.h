#pragma once
// IdKObjectBehavior: a DefaultKObjectBehavior with an id key, taken from a key holder:
// the one set in the editor, else the first KeyHolder on the same scene object. The id
// is looked up on the first read and kept, Key::Null() included when no holder was
// found (a holder added later does not change it; derived classes may set it).

#include <utility>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"

namespace kel::basic {

class IdKObjectBehavior : public DefaultKObjectBehavior {
public:
    IdKObjectBehavior() = default;

    // The id: the holder's key, or Key::Null() without a holder; kept after the first read.
    [[nodiscard]] virtual structure::Key Id() const;

    // The holder set in the editor (none: the first KeyHolder on the object is used).
    [[nodiscard]] structure::KeyHolder* KeyHolder() const noexcept { return m_keyHolder.Get(); }
    void SetKeyHolder(structure::KeyHolder* a_holder) { m_keyHolder = a_holder; }

protected:
    // Replaces the kept id (none: looked up again on the next read).
    virtual void SetId(structure::Key a_id) { m_id = std::move(a_id); }

private:
    platform::Ref<structure::KeyHolder> m_keyHolder;
    mutable structure::Key m_id;
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::IdKObjectBehavior, "KEL.Lib.Basic.IdKObjectBehavior")
