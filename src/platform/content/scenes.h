#pragma once

#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace Quorvath {

namespace Content {
class TreeBuilder;
}

/// A scene on its way in, a piece of the work in each frame.
struct SceneLoad {
    std::string scene;
    /// From 0 to 1. It rests at 0.9 while the scene is ready but not allowed in.
    float progress = 0;
    bool allowActivation = true;
    /// Also after a failure, or when another request took its place.
    bool isDone = false;
};

/// Changes scenes. A new one is built whole before the old one goes, so a scene with a mistake in it changes nothing.
class Scenes : public Service {
public:
    Scenes();
    ~Scenes() override;

    static Scenes& Get() { return Engine::Get<Scenes>(); }

    /// Changes at the end of the frame; the last request wins. A failure is logged.
    void Load(std::string_view name);
    void Load(int buildIndex);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(int buildIndex);

    /// The scene coming in over frames, whoever asked for it; null while there is none.
    const std::shared_ptr<SceneLoad>& CurrentLoad() const { return isGradual_ ? request_ : none_; }

    /// For a host, between frames. Throws a `Content::Error`.
    void LoadNow(std::string_view name);

    /// Builds a scene off stage and lets it go, so that none of its components is created, enabled or started; throws a
    /// `Content::Error` at its first mistake. The templates and assets that it names stay loaded.
    void Check(std::string_view name);

    const std::string& ActiveName() const { return activeName_; }
    /// -1 for a scene that has no build index.
    int ActiveIndex() const;

    /// Fires while every object of the old scene is still alive.
    Callbacks<> unloading;
    /// Fires with the scene's name after its OnCreate and OnEnable calls, before any OnStart.
    Callbacks<std::string> loaded;

private:
    void Run(Pass pass) override;
    std::shared_ptr<SceneLoad> Request(std::string_view name, bool isGradual);
    void Advance(SceneLoad& load);
    void Activate(const std::string& name, Content::TreeBuilder& builder);
    void DropRequest();

    std::string activeName_;
    std::shared_ptr<SceneLoad> request_;
    bool isGradual_ = false;
    const std::shared_ptr<SceneLoad> none_;
    std::unique_ptr<Content::TreeBuilder> prepared_;
};

}  // namespace Quorvath
