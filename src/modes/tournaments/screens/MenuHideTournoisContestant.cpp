/*
 * Draws one layer of the scene through a cloned camera into an image, and fades that image on
 * request. A showing sets up the clone and makes the image opaque, so it has to come before
 * HideRawImage, whose tween is held in `fade`. The end of the hide completes that tween and
 * destroys the clone.
 */
#include "modes/tournaments/screens/MenuHideTournoisContestant.h"

#include "engine/assets/Checker.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/UiTweens.h"
#include "framework/cameras/VorlaCamera.h"
#include "framework/ui/widgets/RawImageCamera.h"
#include "match/cameras/CameraClone.h"

namespace topsix {

void MenuHideTournoisContestant::Check(const Checker& check) const {
    check.Required(rawImageCamera);
    check.Required(rawImageCanvasGroup);
    check.Between(renderLayer, 0, 31);
}

void MenuHideTournoisContestant::OnShowStart() {
    Ui::OnShowStart();
    fade.Kill();
    // A clone still held is kept, so a repeated start does not make a second one.
    if (const Handle<VorlaCamera> vorla = VorlaCamera::Existing(); vorla && vorla->camera && !cameraClone) {
        cameraClone = Utils::CameraClone::Create(*vorla->camera);
        topsix::Camera& camera = *cameraClone->Camera();
        rawImageCamera->SetCamera(&camera);
        camera.cullingMask = LayerMask::Only(renderLayer);
        camera.backgroundColor = Color(0, 0, 0, 0);
    }
    // The field must not blink while the screen's own fade comes in: the image is whole from the first frame.
    rawImageCanvasGroup->ignoreParentGroups = true;
    rawImageCanvasGroup->alpha = 1;
}

void MenuHideTournoisContestant::HideRawImage(float duration, Callback<> callback) {
    // Whoever waits on an earlier fade still goes on.
    fade.Kill(true);
    fade = TweenAlpha(rawImageCanvasGroup, 0, duration)
               .SetUnscaled()
               .OnComplete([callback = std::move(callback)]() mutable { callback.InvokeOnce(); });
}

void MenuHideTournoisContestant::OnHideStart() {
    Ui::OnHideStart();
    rawImageCanvasGroup->ignoreParentGroups = false;
}

void MenuHideTournoisContestant::OnHideEnd() {
    Ui::OnHideEnd();
    // Completing the fade runs its callback, so a caller waiting on HideRawImage is not left
    // hanging. The image lets go of the camera before the clone it comes from is destroyed.
    fade.Kill(true);
    rawImageCamera->SetCamera(nullptr);
    if (cameraClone)
        cameraClone->GetObject()->Destroy();
    cameraClone = {};
}

} // namespace topsix
