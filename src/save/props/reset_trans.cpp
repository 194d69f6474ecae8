#include "save/props/reset_trans.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ResetTrans, FIELDS(objToReset, resetPos), OPERATIONS(ResetPosition));

void ResetTrans::ResetPosition()
{
    objToReset->SetPosition(resetPos->Position());
    objToReset->SetRotation(resetPos->Rotation());
}

}  // namespace Quorvath
