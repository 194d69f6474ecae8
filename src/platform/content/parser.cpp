#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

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
        const auto found = anchored_.find(anchor);
        if (found == anchored_.end())
            NodeAt(mark, Node::Kind::Null, "").Fail("an alias stands inside what it names");
        CountCopy(found->second, open_.size());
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

    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    Node NodeAt(const YAML::Mark& mark, Node::Kind kind, std::string_view tag) const
    {
        Node node;
        node.kind = kind;
        node.file = file_;
        node.line = node.keyLine = mark.line + 1;
        node.isQuoted = tag == "!";
        node.isAsset = tag == "!asset" && kind == Node::Kind::Scalar;
        if (tag.size() > 1 && !node.isAsset)
            node.Fail(fmt::format("the tag {} has no meaning here", tag));
        return node;
    }

    /// Aliases of aliases multiply; a small file must not be able to fill the memory.
    void CountCopy(const Node& node, std::size_t depth)
    {
        if (++copiedNodes_ > MostCopiedNodes || depth > DeepestNesting)
            node.Fail("aliases repeat too much");
        for (const Node& item : node.items)
            CountCopy(item, depth + 1);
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
        if (anchor != YAML::NullAnchor)
            anchored_[anchor] = node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        OpenNode& holder = open_.back();
        if (holder.node.IsMap() && !holder.key) {
            if (holder.node.Find(node.Text()))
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
};

}  // namespace

Node Parse(std::string_view text, std::string_view file)
{
    std::istringstream stream{std::string(text)};
    NodeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw Error(fmt::format("{}:{}: {}", file, std::max(error.mark.line, 0) + 1, error.msg));
    }
    return builder.TakeRoot();
}

Node ParseFile(const std::string& path)
{
    std::string text;
    if (const Outcome read = Files::Read(path, text); !read)
        throw Error(fmt::format("{}:1: {}", path, read.Cause()));
    return Parse(text, path);
}

}  // namespace Quorvath::Content
