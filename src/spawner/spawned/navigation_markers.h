#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

// Tags that designers put on scene objects for the navigation set-up. They hold nothing and do nothing.

class EldrithNavMeshSourceTag : public Component {};

class AsyncNavMeshBuilder : public Component {};

class NavMeshLinkActivator : public Component {};

class SpawnNavChecker : public Component {};

}  // namespace Quorvath
