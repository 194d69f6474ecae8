/*
 * Gives typed access to parsed nodes and turns every mismatch into an Error that names its place.
 * The accessors check a node's kind before handing out its contents, and a wrong kind goes to
 * FailExpecting, which quotes the node through Show and throws through Fail. Since the Fail
 * functions never return, code after a failed check can rely on the kind.
 */
#include "platform/content/node.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

#include "platform/core/lists.h"

namespace Quorvath::Content {
namespace {

/// YAML's own spellings of the infinities and of "not a number".
bool IsNotFinite(std::string_view text)
{
    constexpr std::array<std::string_view, 6> Spellings = {".inf", ".Inf", ".INF", ".nan", ".NaN", ".NAN"};
    // The sign goes first, so that "-.inf" is compared as ".inf".
    text.remove_prefix(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    return Contains(Spellings, text);
}

}  // namespace

const Node* Node::Find(std::string_view name) const
{
    for (const Node& item : Map()) {
        if (item.key == name)
            return &item;
    }
    return nullptr;
}

const std::string& Node::Text() const
{
    if (!IsScalar())
        FailExpecting("a text");
    return text;
}

double Node::Number() const
{
    // A quoted "5" is refused here, which lets ReadCall tell a text argument from a number.
    if (IsScalar() && !isQuoted && !isAsset) {
        double number = 0;
        const char* const last = text.data() + text.size();
        // from_chars takes a "-" but no "+", hence the step over it. It also stops quietly at the
        // first character it can't use, so without the test against `last` a text such as "12px"
        // would pass as 12.
        const auto [end, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), last, number);
        if (error == std::errc() && end == last && std::isfinite(number))
            return number;
        // Such a value would pass every comparison that guards it, or none.
        if ((error == std::errc() && end == last) || IsNotFinite(text))
            FailExpecting("a finite number");
    }
    FailExpecting("a number");
}

const std::vector<Node>& Node::Sequence() const
{
    if (!IsSequence() && !IsNull())
        FailExpecting("a list");
    return items;
}

const std::vector<Node>& Node::Map() const
{
    if (!IsMap() && !IsNull())
        FailExpecting("a map");
    return items;
}

void Node::AllowKeys(std::initializer_list<std::string_view> known) const
{
    for (const Node& item : Map()) {
        if (!Contains(known, item.key))
            item.FailAtKey(fmt::format("unknown key '{}'", item.key));
    }
}

std::string Node::Show() const
{
    if (IsNull())
        return "null";
    if (IsScalar())
        return isAsset ? "!asset " + text : isQuoted ? fmt::format("\"{}\"", text) : text;

    // A map of two entries shows as {a: 1, b: [2, 3]}.
    std::string inside;
    for (const Node& item : items)
        inside += fmt::format("{}{}{}", inside.empty() ? "" : ", ", IsMap() ? item.key + ": " : "", item.Show());
    return IsMap() ? fmt::format("{{{}}}", inside) : fmt::format("[{}]", inside);
}

// Needs `file` to be set, as NodeBuilder does for each node it makes.
std::string Node::Place() const
{
    return fmt::format("{}:{}", *file, line);
}

void Node::Fail(std::string_view problem) const
{
    throw Error(fmt::format("{}: {}", Place(), problem));
}

void Node::FailAtKey(std::string_view problem) const
{
    throw Error(fmt::format("{}:{}: {}", *file, keyLine, problem));
}

void Node::FailExpecting(std::string_view expected) const
{
    constexpr std::size_t LongestQuote = 60;
    const std::string found = Show();
    Fail(fmt::format("{}expected {}, found {}{}", key.empty() ? "" : key + ": ", expected,
                     found.substr(0, LongestQuote), found.size() > LongestQuote ? "..." : ""));
}

}  // namespace Quorvath::Content
