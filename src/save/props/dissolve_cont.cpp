#include "save/props/dissolve_cont.h"

#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"

namespace Quorvath {

REFLECT(Qel_DissolveCont, FIELDS(meshRenderer, speed, mats, amount, dissolveOut, dissolveIn),
        OPERATIONS(Dissolve_In, Dissolve_Out, Dissolve));

void Qel_DissolveCont::OnStart()
{
    if (meshRenderer && mats.empty())
        mats = meshRenderer->OwnMaterials();
}

void Qel_DissolveCont::OnFrame()
{
    if (mats.empty())
        return;
    if (dissolveIn) {
        dissolveIn = amount > 0;
        amount = dissolveIn ? amount - Time::Delta() : 0;
        SetCutoff(std::sin(amount * speed));
    }
    if (dissolveOut) {
        dissolveOut = amount < Gone;
        amount = dissolveOut ? amount + Time::Delta() : Gone;
        SetCutoff(dissolveOut ? std::sin(amount * speed) : 1);
    }
}

void Qel_DissolveCont::Begin(bool isOut, float from)
{
    amount = from;
    dissolveOut = isOut;
    dissolveIn = !isOut;
}

void Qel_DissolveCont::SetCutoff(float cutoff)
{
    mats.front()->SetFloat("_Cutoff", cutoff);
}

}  // namespace Quorvath
