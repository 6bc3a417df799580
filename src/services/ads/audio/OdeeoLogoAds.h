#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectangleShape.h"

namespace topsix {

/// Lays out the audio advertisement's logo: at one of nine points of its parent with an offset, then at the
/// height of the studio audience once that is known, square. It also tells the audio-ad SDK where the logo is, in
/// density-independent pixels.
class OdeeoLogoAds : public Component {
public:
    enum class AdPosition {
        TopLeft,
        TopCenter,
        TopRight,
        CenterLeft,
        Centered,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    REFLECT_NESTED_ENUM(AdPosition, TopLeft, TopCenter, TopRight, CenterLeft, Centered, CenterRight, BottomLeft,
                        BottomCenter, BottomRight)

    static Vec2 PivotOf(AdPosition position);

    const Handle<Canvas>& GetCanvas() const { return canvas; }
    const Handle<RectTransform>& AdUnitAnchor() const { return adUnitAnchor; }
    AdPosition GetAdPosition() const { return adPosition; }
    Color ColorTint() const { return colorTint; }
    Color ColorBackground() const { return colorBackground; }
    Color ColorProgressBar() const { return colorProgressBar; }
    RectTransform* GetRectTransform() const { return GetComponent<RectTransform>(); }
    int OffsetX() const { return Offset().x; }
    int OffsetY() const { return Offset().y; }
    /// The logo's width in density-independent pixels, kept within 70 and 120.
    int Size() const;

    void Show() {}
    void Hide();
    /// Places the logo again.
    void Layout();

protected:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnRectResized() override { Layout(); }

private:
    struct IntPoint {
        int x = 0, y = 0;
    };
    IntPoint Offset() const;
    static float Density();

    Handle<CanvasGroup> debugVisual;
    Handle<RectangleShape> rectangle;
    Handle<RectTransform> safeAreaRectTransform;
    Handle<Canvas> canvas;
    Handle<RectTransform> adUnitAnchor;
    Handle<Image> logo;
    AdPosition adPosition = AdPosition::Centered;
    Vec2 pivot{0}, offset{0};
    Color colorTint = Color::White();
    Color colorBackground = Color::Black();
    Color colorProgressBar = {1, 0, 0, 1};
    Vec3 audienceCenterOnScreen{0}, bAudienceCenterOnScreen{0};
    bool hasAudienceCenterOnScreen = false;
    bool layingOut = false;

    REFLECT(OdeeoLogoAds, Component,
            FIELDS(debugVisual, rectangle, safeAreaRectTransform, canvas, adUnitAnchor, logo, adPosition, offset,
                   colorTint, colorBackground, colorProgressBar))
};

/// Keeps a logo slot at the audience's height, as the audio advertisements do for theirs, for a slot of its own.
class OdeeoLogoPlacement : public Component {
public:
    /// The same requests as the audio advertisements', without their guard: for a debug control.
    void AudiAdsStart();
    void AudiAdsStop();
    Vec3 AudienceCenterOnScreen() const { return audienceCenterOnScreen; }

protected:
    void OnAfterFrame() override;

private:
    Vec3 audienceCenterOnScreen{0};
    Handle<Canvas> canvas;
    Handle<RectTransform> rectTransform;

    REFLECT(OdeeoLogoPlacement, Component, FIELDS(canvas, rectTransform), METHODS(AudiAdsStart, AudiAdsStop))
};

} // namespace topsix
