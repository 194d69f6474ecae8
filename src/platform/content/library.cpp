/*
 * Finds the content's documents and builds entities from them. Documents are kept by path and
 * entities by the address of their node, so the nodes must stay where they are. A second request
 * gets the same entity while it lives, and otherwise a new one from the kept document. Load serves
 * paths written in other documents and reports mistakes at the node that holds them, while Find
 * returns null for an unknown path.
 */
#include "platform/content/library.h"

#include <algorithm>
#include <filesystem>

#include "platform/content/reader.h"
#include "platform/content/tree_builder.h"
#include "platform/core/files.h"

namespace Quorvath::Content {

void Library::Provide(const std::string& path, Node document)
{
    if (!documents_.emplace(path, std::move(document)).second)
        throw std::logic_error(fmt::format("the document {} is in use already", path));
}

bool Library::IsInside(std::string_view path)
{
    // The path is resolved as text: 'a/../b' becomes 'b' and passes, while 'a/../../b' becomes
    // '../b' and does not.
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

const Node* Library::FindDocument(std::string_view path)
{
    // A document given through Provide comes before a file of the same path, and a file is parsed
    // only on its first use.
    auto found = documents_.find(path);
    if (found == documents_.end()) {
        if (!IsInside(path))
            return nullptr;
        const std::string file = fmt::format("{}/{}.yaml", Engine::Current().Options().contentFolder, path);
        if (!Files::Exists(file))
            return nullptr;
        found = documents_.emplace(path, ParseFile(file)).first;
    }
    return &found->second;
}

const Node& Library::Document(const Node& path)
{
    const std::string& text = path.Text();
    if (text.empty())
        path.Fail("the path is empty");
    // The letters are taken as unsigned, since the bytes of UTF-8 beyond ASCII could otherwise be
    // negative and count as control characters.
    if (std::any_of(text.begin(), text.end(), [](unsigned char letter) { return letter < ' ' || letter == 0x7f; }))
        path.Fail("the path holds a control character");
    if (text.find('\\') != std::string::npos)
        path.Fail(fmt::format("'{}' holds a backslash: the folders of a path are divided by '/'", text));
    if (!IsInside(text))
        path.Fail(fmt::format("'{}' leads out of the content folder", path.text));
    const Node* document = FindDocument(path.text);
    if (!document)
        path.Fail(fmt::format("there is no template or asset '{}'", path.text));
    return *document;
}

Entity* Library::Find(std::string_view path)
{
    const Node* document = FindDocument(path);
    if (!document)
        return nullptr;
    if (Entity* known = loaded_[document].Get())
        return known;
    return HoldsAsset(*document) ? &LoadAsset(*document, nullptr, NameOf(path))
                                 : &LoadTemplate(*document, NameOf(path));
}

Library::Nested::Nested(Library& library, const Node& path) : library_(library)
{
    if (library_.nesting_ >= DeepestNesting)
        path.Fail(fmt::format("templates and assets lie more than {} deep inside one another", DeepestNesting));
    // Raised only after the check: when a constructor throws, the object's destructor does not run
    // to take it back.
    ++library_.nesting_;
}

Entity& Library::Load(const Node& path)
{
    const Nested nested(*this, path);
    // Fails with the exact reason when there is no such document, so the result of Find below can
    // be followed without a test.
    Document(path);
    return *Find(path.text);
}

std::vector<std::string> Library::PathsIn(std::string_view folder)
{
    const std::filesystem::path place = std::filesystem::path(Engine::Current().Options().contentFolder) / folder;
    std::vector<std::string> paths;
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(place, error)) {
        if (entry.path().extension() == ".yaml")
            paths.push_back(fmt::format("{}/{}", folder, entry.path().stem().string()));
    }
    // In the same order on every machine, so that of several mistakes the same one is told.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Library::LoadResources()
{
    for (const std::string& path : PathsIn(ResourceFolder))
        Find(path);
}

Entity& Library::LoadInline(const Node& node, const Reflect::Type& expected)
{
    Entity* known = loaded_[&node].Get();
    return known ? *known : LoadAsset(node, &expected, node.key);
}

Entity& Library::LoadAsset(const Node& node, const Reflect::Type* expected, std::string_view name)
{
    const Node* typeName = node.Find("type");
    const Reflect::Type* type = typeName ? Reflect::FindType(typeName->Text()) : expected;
    if (!type)
        typeName->Fail(fmt::format("unknown type '{}'", typeName->text));
    if (!type->createEntity || !type->IsA(Reflect::TypeOf<Asset>()))
        (typeName ? *typeName : node).Fail(fmt::format("{} is not a type that an asset can have", type->name));

    // Known before its fields are read, so that assets may refer to each other.
    Asset& asset = MakeAsset(*type);
    asset.name = name;
    loaded_[&node] = asset;
    try {
        Reader().ReadFields(node, asset, "type");
        FinishLoading(node, *type, asset.Address());
    } catch (const Error&) {
        // The asset was made known before its fields were read, so it is destroyed before the
        // error goes on.
        DestroyNow(asset);
        throw;
    }
    return asset;
}

Entity& Library::LoadTemplate(const Node& node, std::string_view name)
{
    TreeBuilder builder;
    // Entered before the fields are read, so that a field leading back to this template finds its
    // root instead of building it again.
    loaded_[&node] = builder.AddRoot(node, name);
    builder.ReadFields();
    return *builder.TakeRoots().front();
}

}  // namespace Quorvath::Content
