#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "platform/content/node.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace Quorvath::Content {
namespace {

/// Turns the parser's events into nodes.
class NodeBuilder final : public YAML::EventHandler {
public:
    explicit NodeBuilder(std::string_view file) : file_(std::make_shared<const std::string>(file))
    {
        root_ = NodeAt(YAML::Mark(), Node::Kind::Null, "");
    }

    Node TakeRoot() { return std::move(root_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        Add(NodeAt(mark, Node::Kind::Null, ""), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        const Node place = NodeAt(mark, Node::Kind::Null, "");
        const auto found = anchored_.find(anchor);
        if (found == anchored_.end())
            place.Fail("an alias stands inside what it names");
        CountCopy(found->second, open_.size(), place);
        Add(Node(found->second), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override
    {
        Node node = NodeAt(mark, Node::Kind::Scalar, tag);
        // A text that the game would show or save with its bad bytes replaced would change without a word.
        if (!IsUtf8(text))
            node.Fail("the text is not UTF-8");
        node.text = text;
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        Open(NodeAt(mark, Node::Kind::Sequence, tag), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        Open(NodeAt(mark, Node::Kind::Map, tag), anchor);
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    static constexpr std::size_t DeepestNesting = 100;
    static constexpr std::size_t MostCopiedNodes = 200'000;
    /// What one file may hold: far above what a designer writes, and far below what fills the memory.
    static constexpr std::size_t MostNodes = 500'000;

    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
        /// Of a map, so that a key given twice is found at once however many there are.
        std::unordered_set<std::string> keys;
    };

    Node NodeAt(const YAML::Mark& mark, Node::Kind kind, std::string_view tag)
    {
        Node node;
        node.kind = kind;
        node.file = file_;
        node.line = node.keyLine = mark.line + 1;
        node.isQuoted = tag == "!";
        node.isAsset = tag == "!asset" && kind == Node::Kind::Scalar;
        if (tag.size() > 1 && !node.isAsset)
            node.Fail(fmt::format("the tag {} has no meaning here", tag));
        if (++nodes_ > MostNodes)
            node.Fail(fmt::format("the file holds more than {} values", MostNodes));
        return node;
    }

    /// An anchor keeps a copy of what it names, and an alias makes another. Anchors inside anchors and aliases of
    /// aliases multiply: a small file must not be able to fill the memory.
    void CountCopy(const Node& node, std::size_t depth, const Node& place)
    {
        if (++copiedNodes_ > MostCopiedNodes || depth > DeepestNesting)
            place.Fail("anchors and aliases copy too much");
        for (const Node& item : node.items)
            CountCopy(item, depth + 1, place);
    }

    void Open(Node node, YAML::anchor_t anchor)
    {
        if (open_.size() >= DeepestNesting)
            node.Fail("nested too deeply");
        open_.push_back({std::move(node), anchor, {}});
    }

    void Close()
    {
        OpenNode closed = std::move(open_.back());
        open_.pop_back();
        closed.node.items.shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor) {
            CountCopy(node, open_.size(), node);
            anchored_[anchor] = node;
        }
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        OpenNode& holder = open_.back();
        if (holder.node.IsMap() && !holder.key) {
            if (!holder.keys.insert(node.Text()).second)
                node.Fail(fmt::format("the key '{}' is given twice", node.text));
            holder.key = std::move(node);
            return;
        }
        if (const std::optional<Node> key = std::exchange(holder.key, {})) {
            node.key = key->text;
            node.keyLine = key->line;
            if (node.IsNull())
                node.line = key->line;
        }
        holder.node.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file_;
    Node root_;
    std::vector<OpenNode> open_;
    std::map<YAML::anchor_t, Node> anchored_;
    std::size_t copiedNodes_ = 0;
    std::size_t nodes_ = 0;
};

/// Finds a second document, which a content file may not hold: it would be passed over without a word.
class SecondDocument final : public YAML::EventHandler {
public:
    explicit SecondDocument(std::string_view file) : file_(file) {}

    void OnDocumentStart(const YAML::Mark& mark) override
    {
        throw Error(fmt::format("{}:{}: a file holds one document, and a second begins here", file_, mark.line + 1));
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

private:
    std::string_view file_;
};

/// Larger than any content file need be.
constexpr std::uintmax_t MostBytes = 16 << 20;

}  // namespace

Node Parse(std::string_view text, std::string_view file)
{
    // The parser would take a zero byte for the end of the text and pass over what follows it.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(zero), '\n') + 1;
        throw Error(fmt::format("{}:{}: the file holds a zero byte", file, line));
    }

    std::istringstream stream{std::string(text)};
    NodeBuilder builder(file);
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        SecondDocument second(file);
        parser.HandleNextDocument(second);
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", file, std::max(error.mark.line, 0) + 1, error.msg));
    }
    return builder.TakeRoot();
}

Node ParseFile(const std::string& path)
{
    std::string text;
    if (const Outcome read = Files::Read(path, text, MostBytes); !read)
        throw Error(fmt::format("{}:1: {}", path, read.Cause()));
    return Parse(text, path);
}

}  // namespace Quorvath::Content
