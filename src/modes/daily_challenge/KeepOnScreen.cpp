/*
 * Projects the canvas's middle into the camera's viewport after each frame, works out where the
 * content's edges would lie if it were centred there, and slides it by what sticks out past the
 * margin. The shift is reckoned from the centred place, not from the last frame's, so it never
 * adds up and the content goes back to the middle by itself.
 */
#include "modes/daily_challenge/KeepOnScreen.h"

#include "engine/assets/Checker.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "framework/cameras/VorlaCamera.h"

#include <algorithm>

namespace topsix {

void KeepOnScreen::OnAfterFrame() {
    const Handle<VorlaCamera> vorla = VorlaCamera::Instance();
    if (!content || !vorla || !vorla->camera)
        return;
    const Camera& camera = *vorla->camera;
    const SceneObject& canvas = *GetObject();
    // The canvas faces the camera, so its width runs along the screen's.
    const Vec3 middle = camera.WorldToViewport(canvas.Position());
    if (middle.z <= 0)
        return;
    const float perUnit = camera.WorldToViewport(canvas.TransformPoint(Vec3(1, 0, 0))).x - middle.x;
    if (perUnit <= 0)
        return;
    const float half = content->Size().x / 2;
    const float left = middle.x - half * perUnit, right = middle.x + half * perUnit;
    float shift = 0;
    if (left < margin)
        shift = (margin - left) / perUnit;
    else if (right > 1 - margin)
        shift = (1 - margin - right) / perUnit;
    // Content 200 units wide with a keepOver of 40 slides at most 60 either way; content narrower
    // than twice keepOver stays centred.
    const float most = std::max(0.f, half - keepOver);
    content->SetAnchoredPosition(Vec2(std::clamp(shift, -most, most), content->AnchoredPosition().y));
}

void KeepOnScreen::Check(const Checker& check) const {
    check.Required(content);
    check.That(margin >= 0 && margin < 0.5f, margin, "a share from 0 to below one half");
    check.NotNegative(keepOver);
}

} // namespace topsix
