#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CanvasGroup;

/// Fades the canvas group on its object in and out, in real time. It adds the group if there is none.
class FadingCanvas : public Component {
public:
    float fadeTime = 0.25f;
    /// Above 0, it fades out again by itself that long after it has faded in.
    float holdTime = 0;
    bool startsHidden = false;

    void FadeIn();
    void FadeOut();
    /// Leaves it as far as it has come.
    void StopFade();

    void OnCreate() override;

private:
    Routine Appear();
    Routine Fade(float alpha);
    void SetAlpha(float alpha);
    CanvasGroup& Group();
};

}  // namespace Quorvath
