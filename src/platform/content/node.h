#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvath::Content {

/// Content that cannot be loaded. The text reads "FILE:LINE: what is wrong".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML document that knows where it was written.
struct Node {
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string text;
    /// A quoted scalar is a text, whatever it looks like.
    bool isQuoted = false;
    /// Written as `!asset PATH`.
    bool isAsset = false;
    /// The elements of a sequence, or the values of a map in their order.
    std::vector<Node> items;

    /// Its key, within a map.
    std::string key;
    int keyLine = 0;
    int line = 0;
    std::shared_ptr<const std::string> file;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The value of a key of this map, or null.
    const Node* Find(std::string_view name) const;

    // These fail when the node is of another kind. Nothing at all counts as an empty sequence or map.
    const std::string& Text() const;
    double Number() const;
    const std::vector<Node>& Sequence() const;
    const std::vector<Node>& Map() const;

    /// Fails at the first key of this map that is not among `known`.
    void AllowKeys(std::initializer_list<std::string_view> known) const;

    /// On one line, as it could have been written.
    std::string Show() const;
    /// "FILE:LINE".
    std::string Place() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailAtKey(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
};

/// Parses one document; `file` names it in errors.
Node Parse(std::string_view text, std::string_view file);
Node ParseFile(const std::string& path);

}  // namespace Quorvath::Content
