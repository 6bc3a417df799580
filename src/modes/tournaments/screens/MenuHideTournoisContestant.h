#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/ui/screens/Ui.h"

namespace topsix {

class RawImageCamera;
namespace Utils {
class CameraClone;
}

/// The veil that lets the rest of the field fade away when a face-off begins. A clone of the main camera draws only
/// `renderLayer`, the bracket's layer, into a full-screen image, so that the field is still seen there while the main
/// camera stops drawing it; `HideRawImage` then fades the image. The clone lives from the start of a showing to the
/// end of its hiding.
class MenuHideTournoisContestant : public Ui<MenuHideTournoisContestant> {
public:
    const Handle<Utils::CameraClone>& CameraClone() const { return cameraClone; }
    int RenderLayer() const { return renderLayer; }

    /// Fades the image out over `duration`, then calls back.
    void HideRawImage(float duration, Callback<> callback = {});

    void Check(const Checker& check) const;

protected:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnHideEnd() override;

private:
    Handle<Utils::CameraClone> cameraClone;
    Handle<RawImageCamera> rawImageCamera;
    Handle<CanvasGroup> rawImageCanvasGroup;
    int renderLayer = 10;
    Tween fade;

    REFLECT(MenuHideTournoisContestant, Ui, FIELDS(rawImageCamera, rawImageCanvasGroup, renderLayer))
};

} // namespace topsix
