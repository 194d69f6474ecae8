#pragma once

#include "platform/scene/asset.h"

namespace Quorvath {

/// The settings of a way of drawing other than the built-in one. Its type tells which, so materials made for it can be
/// set up to match.
class RenderPipeline : public Asset {};

}  // namespace Quorvath
