#pragma once
// MetaType: the type description every object reports through Type(): a type key
// (usually the class name, "Signal", "StatInt", ...) and an object name, whose full
// path is the tag of the object's log lines. The default object name is the interned
// key "Noname.<type key>".

#include <optional>
#include <string>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

class MetaType {
public:
    // A description of the type with the default object name. An absent type key logs
    // "No type defined for MetaType" and throws std::invalid_argument.
    explicit MetaType(structure::Key a_type);
    // A description with the given object name (an absent name means the default).
    MetaType(structure::Key a_type, structure::Key a_objectName);

    // The key "Noname".
    static const structure::Key& k_Noname() { return structure::StaticKey<"Noname">(); }

    [[nodiscard]] const structure::Key& Type() const noexcept { return m_type; }
    // The object name; by default "Noname" joined with the type key.
    [[nodiscard]] const structure::Key& ObjectName() const;
    void SetObjectName(structure::Key a_objectName) { m_objectName = std::move(a_objectName); }

    // The type key's full path immediately followed by the object name's full path.
    [[nodiscard]] std::string ToString() const;

private:
    structure::Key m_type;
    mutable structure::Key m_objectName;  // absent until asked for: the default is made lazily
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::MetaType, "KEL.Lib.Basic.MetaType")
