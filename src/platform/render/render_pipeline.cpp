/*
 * Registers the pipeline type for reflection, without fields or operations.
 */
#include "platform/render/render_pipeline.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(RenderPipeline);

}  // namespace Quorvath
