/*
 * Turns marked-up text into styled runs in one pass from left to right. The parser emits the text
 * before each tag, then lets the tag change the open styles, so every piece gets the style in
 * force where it stands. Append is the single place where runs are made, and it joins a piece to
 * the last run when their styles match. EscapeRichText is the counterpart that keeps plain text
 * from being read as markup.
 */
#include "platform/engine/ui/RichTextMarkup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace platform {
namespace {

std::optional<int> HexDigit(char a_char) {
    if (a_char >= '0' && a_char <= '9') {
        return a_char - '0';
    }
    if (a_char >= 'a' && a_char <= 'f') {
        return a_char - 'a' + 10;
    }
    if (a_char >= 'A' && a_char <= 'F') {
        return a_char - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view a_value) {
    struct Named {
        std::string_view name;
        Color color;
    };
    // Names match exactly and in lower case only.
    static constexpr Named kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}}, {"yellow", {1, 1, 0, 1}},
        {"grey", {0.5F, 0.5F, 0.5F, 1}},
    };
    for (const Named& named : kNames) {
        if (a_value == named.name) {
            return named.color;
        }
    }
    // A '#' with six digits, or eight with alpha. This test also keeps an empty value from
    // reaching front() below.
    if (a_value.size() != 7 && a_value.size() != 9) {
        return std::nullopt;
    }
    if (a_value.front() != '#') {
        return std::nullopt;
    }
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give four.
    for (std::size_t i = 0; i * 2 + 1 < a_value.size(); ++i) {
        const auto high = HexDigit(a_value[1 + i * 2]);
        const auto low = HexDigit(a_value[2 + i * 2]);
        if (!high || !low) {
            return std::nullopt;
        }
        // The pair "80" is 8 * 16 + 0 = 128, which becomes about 0.502.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0F;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A monospace width: ems ("0.6em") or units ("12"), above 0; at most 100 ems.
struct Monospace {
    float value = 0.0F;
    bool ems = false;
};

std::optional<Monospace> ParseMonospace(std::string_view a_value) {
    Monospace width;
    if (a_value.ends_with("em")) {
        width.ems = true;
        a_value.remove_suffix(2);
    }
    const auto [end, error] =
        std::from_chars(a_value.data(), a_value.data() + a_value.size(), width.value);
    // The whole value must be read, so "12px" fails. The negated comparison also refuses NaN,
    // which from_chars can produce.
    if (error != std::errc{} || end != a_value.data() + a_value.size() || !(width.value > 0.0F) ||
        (width.ems && width.value > 100.0F) || (!width.ems && width.value > 100.0F * 999.0F)) {
        return std::nullopt;
    }
    return width;
}

// The character an entity at the start of the text stands for, and its length.
struct Entity {
    std::string_view name;
    char character;
};
constexpr Entity kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

std::optional<int> ParseSize(std::string_view a_value) {
    int size = 0;
    const auto [end, error] =
        std::from_chars(a_value.data(), a_value.data() + a_value.size(), size);
    // from_chars reports overflow as an error and stops at the first character that is not part of
    // the number, so "20x" is refused by the end test.
    if (error != std::errc{} || end != a_value.data() + a_value.size() || size < 1 || size > 999) {
        return std::nullopt;
    }
    return size;
}

constexpr std::string_view kNoParse = "noparse";
constexpr std::string_view kNoParseEnd = "</noparse>";

// Bold and italic are on or off, so a depth count is enough for them; colours, sizes and widths
// need stacks to bring back the outer value. A parser serves one text, since Parse moves its runs
// out and open tags stay counted.
class Parser {
public:
    explicit Parser(const TextRun& a_base) : m_base(a_base) {}

    std::vector<TextRun> Parse(std::string_view a_text) {
        std::size_t at = 0;
        while (at < a_text.size()) {
            const std::size_t open = a_text.find('<', at);
            if (open == std::string_view::npos) {
                AppendDecoded(a_text.substr(at));
                break;
            }
            // This must come before Apply, or the text ahead of a tag would already take the tag's
            // style.
            AppendDecoded(a_text.substr(at, open - at));
            // A tag runs to the first '>', so in "a < b <b>" the piece "< b <b>" is one unknown
            // tag and stays text.
            const std::size_t close = a_text.find('>', open);
            if (close == std::string_view::npos) {
                Append(a_text.substr(open));
                break;
            }
            const std::string_view tag = a_text.substr(open + 1, close - open - 1);
            if (tag == kNoParse) {
                // Only the end marker is looked for, so tags inside stay text and noparse does not
                // nest: the first end marker closes it.
                const std::size_t end = a_text.find(kNoParseEnd, close + 1);
                Append(a_text.substr(close + 1, end == std::string_view::npos
                                                    ? std::string_view::npos
                                                    : end - close - 1));
                if (end == std::string_view::npos) {
                    break;
                }
                at = end + kNoParseEnd.size();
                continue;
            }
            if (!Apply(tag)) {
                Append(a_text.substr(open, close - open + 1));
            }
            at = close + 1;
        }
        return std::move(m_runs);
    }

private:
    // Applies a tag; false when it is to be kept as text.
    bool Apply(std::string_view a_tag) {
        if (a_tag == "b" || a_tag == "i") {
            // Counting lets equal tags nest: in "<b><b>x</b>y</b>" the y is still bold.
            ++(a_tag == "b" ? m_bold : m_italic);
            return true;
        }
        if (a_tag == "/b" || a_tag == "/i") {
            int& depth = a_tag == "/b" ? m_bold : m_italic;
            // Refusing here keeps the count from going below zero, which would cancel a later
            // opening tag.
            if (depth == 0) {
                return false;
            }
            --depth;
            return true;
        }
        if (a_tag.starts_with("color=")) {
            const auto color = ParseColor(a_tag.substr(6));
            if (color) {
                // A value that fails pushes nothing, so the next closing tag ends the colour
                // outside it: after "<color=red>a<color=foo>b</color>" the text is no longer red.
                m_colors.push_back(*color);
            }
            return color.has_value();
        }
        if (a_tag.starts_with("size=")) {
            const auto size = ParseSize(a_tag.substr(5));
            if (size) {
                m_sizes.push_back(*size);
            }
            return size.has_value();
        }
        if (a_tag.starts_with("mspace=")) {
            const auto width = ParseMonospace(a_tag.substr(7));
            if (width) {
                m_monospaces.push_back(*width);
            }
            return width.has_value();
        }
        if (a_tag == "/mspace") {
            if (m_monospaces.empty()) {
                return false;
            }
            m_monospaces.pop_back();
            return true;
        }
        if (a_tag == "br") {
            Append("\n");
            return true;
        }
        if (a_tag == "/color" || a_tag == "/size") {
            const bool color = a_tag == "/color";
            // Each kind has its own stack, so tags may close crosswise: in
            // "<color=red><size=20>a</color>b</size>" the b keeps size 20 but loses the red.
            if (color ? m_colors.empty() : m_sizes.empty()) {
                return false;
            }
            color ? m_colors.pop_back() : m_sizes.pop_back();
            return true;
        }
        return false;
    }

    // Appends text, its entities read.
    void AppendDecoded(std::string_view a_text) {
        std::size_t at = 0;
        while (at < a_text.size()) {
            const std::size_t amp = a_text.find('&', at);
            if (amp == std::string_view::npos) {
                break;
            }
            const Entity* found = nullptr;
            for (const Entity& entity : kEntities) {
                // No entity name is the start of another, so at most one matches.
                if (a_text.substr(amp).starts_with(entity.name)) {
                    found = &entity;
                }
            }
            if (found == nullptr) {
                // An ampersand that starts no entity is text; it is appended with what precedes
                // it, and the search goes on behind it.
                Append(a_text.substr(at, amp + 1 - at));
                at = amp + 1;
                continue;
            }
            Append(a_text.substr(at, amp - at));
            Append(std::string_view(&found->character, 1));
            // Skipping the whole entity means its result is not read again: "&amp;lt;" becomes
            // "&lt;" and not "<".
            at = amp + found->name.size();
        }
        Append(a_text.substr(at));
    }

    void Append(std::string_view a_text) {
        if (a_text.empty()) {
            return;
        }
        TextRun style = m_base;
        style.text.clear();
        // Tags can only add bold or italic; a base that has them keeps them throughout.
        style.bold = m_base.bold || m_bold > 0;
        style.italic = m_base.italic || m_italic > 0;
        if (!m_colors.empty()) {
            style.color = m_colors.back();
        }
        if (!m_sizes.empty()) {
            style.size = m_sizes.back();
        }
        if (!m_monospaces.empty()) {
            const Monospace& width = m_monospaces.back();
            // Runs hold the width in ems, so units are divided by the size, which must be settled
            // first: 12 units at size 24 are 0.5. The lower bound of 1 avoids dividing by a base
            // size of zero.
            style.monospace =
                width.ems ? width.value : width.value / static_cast<float>(std::max(style.size, 1));
        }
        if (!m_runs.empty()) {
            TextRun& last = m_runs.back();
            // Text split at an entity or an empty pair of tags is joined again here. Any other
            // field comes from the same base, so it needs no comparison.
            if (last.bold == style.bold && last.italic == style.italic &&
                last.color == style.color && last.size == style.size &&
                last.monospace == style.monospace) {
                last.text.append(a_text);
                return;
            }
        }
        style.text.assign(a_text);
        m_runs.push_back(std::move(style));
    }

    // Held by reference, so the base style must outlive the parser; ParseRichText uses its parser
    // up within the call.
    const TextRun& m_base;
    int m_bold = 0;
    int m_italic = 0;
    std::vector<Color> m_colors;
    std::vector<int> m_sizes;
    std::vector<Monospace> m_monospaces;
    std::vector<TextRun> m_runs;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view a_text, const TextRun& a_base) {
    return Parser(a_base).Parse(a_text);
}

std::string EscapeRichText(std::string_view a_text) {
    std::string escaped;
    escaped.reserve(a_text.size());
    for (const char character : a_text) {
        // A '>' needs no escape, because it means something only after a '<'. The ampersand does,
        // or a typed "&lt;" would show as "<"; it is written as "&amp;lt;" instead.
        if (character == '<') {
            escaped += "&lt;";
        } else if (character == '&') {
            escaped += "&amp;";
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace platform
