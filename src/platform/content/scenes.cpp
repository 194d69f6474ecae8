/*
 * Changes scenes in three steps: read the document, build its objects off stage, then swap them in
 * for the old ones. A request waits in a single slot until Run takes it up, one step per run if it
 * is gradual and all steps in one go if not. LoadNow and Check do the work at once without that
 * slot. An error in the content ends a request before Activate, which is where the stage changes.
 */
#include "platform/content/scenes.h"

#include "platform/content/library.h"
#include "platform/content/tree_builder.h"
#include "platform/scene/stage.h"

namespace Quorvath {
namespace {

constexpr float ProgressWhenRead = 0.3f;
constexpr float ProgressWhenBuilt = 0.9f;

const Content::Node& ReadScene(std::string_view name)
{
    const Content::Node* document = Engine::Get<Content::Library>().FindDocument(fmt::format("scenes/{}", name));
    if (!document) {
        throw Content::Error(fmt::format("{}/scenes/{}.yaml:1: there is no scene '{}'",
                                         Engine::Current().Options().contentFolder, name, name));
    }
    return *document;
}

std::unique_ptr<Content::TreeBuilder> Build(const Content::Node& document)
{
    document.AllowKeys({"objects"});
    const Content::Node* objects = document.Find("objects");
    if (!objects)
        document.Fail("a scene needs a list 'objects'");

    Engine::Get<Content::Library>().LoadResources();
    auto builder = std::make_unique<Content::TreeBuilder>();
    for (const Content::Node& object : objects->Sequence())
        builder->AddRoot(object);
    builder->ReadFields();
    return builder;
}

const std::string& NameOf(int buildIndex)
{
    const std::vector<std::string>& scenes = Engine::Current().Options().scenes;
    if (!HasIndex(scenes, buildIndex))
        throw GameError(fmt::format("no scene has the build index {}", buildIndex));
    return scenes[buildIndex];
}

}  // namespace

Scenes::Scenes() : Service({Pass::EndOfFrame})
{
    // A prepared builder needs the Stage in its destructor, so it goes while the engine is
    // quitting, not with this object.
    Engine::Current().quitting.Add([this] { DropRequest(); });
}

Scenes::~Scenes() = default;

void Scenes::Load(std::string_view name)
{
    Request(name, false);
}

void Scenes::Load(int buildIndex)
{
    Load(NameOf(buildIndex));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name)
{
    return Request(name, true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex)
{
    return LoadAsync(NameOf(buildIndex));
}

void Scenes::LoadNow(std::string_view name)
{
    Activate(std::string(name), *Build(ReadScene(name)));
}

void Scenes::Check(std::string_view name)
{
    // The builder is a temporary: it dies at the end of this statement and destroys what it built.
    Build(ReadScene(name));
}

int Scenes::ActiveIndex() const
{
    return IndexOf(Engine::Current().Options().scenes, activeName_);
}

std::shared_ptr<SceneLoad> Scenes::Request(std::string_view name, bool isGradual)
{
    // Copies the name before the old request goes, since the view may point into that request's
    // own string.
    auto request = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
    DropRequest();
    isGradual_ = isGradual;
    return request_ = request;
}

void Scenes::DropRequest()
{
    if (request_)
        request_->isDone = true;
    request_.reset();
    prepared_.reset();
}

void Scenes::Run(Pass /*pass*/)
{
    // This copy keeps the load alive: Advance drops the member, and a callback may put a new
    // request there.
    const std::shared_ptr<SceneLoad> load = request_;
    if (!load)
        return;
    try {
        do {
            // A plain request runs through 0, 0.3, 0.9 and 1 here. One that is made during
            // activation waits for the next run, as this load is done by then.
            Advance(*load);
        } while (!load->isDone && !isGradual_);
    } catch (const Content::Error& error) {
        Log::Write(Log::Level::Error, error.what());
        DropRequest();
    }
}

void Scenes::Advance(SceneLoad& load)
{
    if (load.progress < ProgressWhenRead) {
        ReadScene(load.scene);
        load.progress = ProgressWhenRead;
    } else if (!prepared_) {
        prepared_ = Build(ReadScene(load.scene));
        load.progress = ProgressWhenBuilt;
    } else if (load.allowActivation) {
        // Let go of the request first: either scene may make the next one.
        const std::unique_ptr<Content::TreeBuilder> builder = std::move(prepared_);
        DropRequest();
        load.progress = 1;
        Activate(load.scene, *builder);
    }
}

void Scenes::Activate(const std::string& name, Content::TreeBuilder& builder)
{
    if (!activeName_.empty())
        unloading.Fire();
    Stage::Current().ClearScene();
    // Set before the new objects enter, so that code which runs on entering already sees the new
    // name.
    activeName_ = name;
    Stage::Current().Enter(builder.TakeRoots());
    loaded.Fire(name);
}

}  // namespace Quorvath
