#pragma once
// StaticKey<"Text">(): the process-wide key made from a fixed text (computing constructor),
// made on first use and never destroyed, so that code running during static destruction
// still finds it. Every use of the same text shares one key object. This is the form of
// class-wide type keys and of the other constant keys that belong to no key table; a
// model-named accessor (k_Signal(), Null()) forwards to it in one line.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/structure/Key.h"

namespace kel::structure {

// A text that can be a template argument: StaticKey<"Signal">.
template <std::size_t N>
struct FixedText {
    constexpr FixedText(const char (&a_text)[N]) { std::copy_n(a_text, N, m_text); }  // NOLINT
    [[nodiscard]] constexpr std::string_view View() const { return {m_text, N - 1}; }

    char m_text[N];
};

template <FixedText Text>
[[nodiscard]] const Key& StaticKey() {
    static const Key* s_key = new Key(Text.View(), Key());
    return *s_key;
}

}  // namespace kel::structure
