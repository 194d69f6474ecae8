#pragma once

#include <memory>
#include <string>

#include "platform/scene/engine.h"

namespace Quorvath {

/// Makes every component and asset of the game known to content. Doing so twice is harmless.
void RegisterAllTypes();

/// The "content" folder beside the running program or nearest above it; plain "content" when there is none.
std::string FindContentFolder();

/// Launches an engine that knows the game's types, scenes and layers. No scene is loaded yet.
std::unique_ptr<Engine> Boot(std::string contentFolder, std::string dataFolder, std::uint64_t seed);

/// Builds every scene of the content, with all the templates, assets and resources that it can reach, and lets it go
/// without starting anything: a mistake in the content throws its `Content::Error` before the game begins.
void CheckContent();

}  // namespace Quorvath
