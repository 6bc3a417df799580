#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/pointers/PointerHandlers.h"
#include "framework/ui/widgets/carousel/ScrollSnapDot.h"
#include "framework/ui/widgets/carousel/ScrollSnapElement.h"

namespace topsix {

class GridLayoutGroup;
class ScrollView;

/// A horizontal carousel of pages, each the size of the carousel itself. It sits beside a `ScrollView` whose content
/// holds the pages in a `GridLayoutGroup` of one row; a drag moves the content, and on release the carousel snaps to
/// the page that the drag points at, or to several pages on for a long one. The dots under it mark the current page.
///
/// Where that grid fills from the right, the pages run from the right too: the first is rightmost, a drag to the right
/// goes on, and the dots count from the right.
///
/// With `wrapAround` the logical index runs on past either end, and `CurrentIndex` is it taken modulo the count; the
/// pages are then moved from one end to the other among the content's children, never in `Elements`.
class ScrollSnap : public Component, public DragHandler {
public:
    /// Raised when a snap has come to rest.
    Callback<> onLerpComplete;
    /// Raised with the cell that a move or a snap aims at.
    Callback<int> onRelease;

    /// Takes the first index; later calls do nothing.
    void Initialize();
    /// A new page, last, with its dot. The caller fills it.
    ScrollSnapElement* AddElement();
    void RemoveElement(ScrollSnapElement* element);
    void RemoveAllElements();
    /// At once, without a haptic. An index beyond the pages keeps the current one.
    void MoveToIndex(int newCellIndex);
    /// With a short animation, during which the pages take no taps.
    void SnapToIndex(int newCellIndex);
    void SnapToNext() { SnapToIndex(cellIndex + 1); }
    void SnapToPrev() { SnapToIndex(cellIndex - 1); }

    ScrollSnapElement* CurrentElement() const;
    int CurrentIndex() const;
    int CalculateMaxIndex() const { return elementCount - 1; }
    const std::vector<Handle<ScrollSnapElement>>& Elements() const { return elements; }
    int CellIndex() const { return cellIndex; }
    bool IsLerping() const { return isLerping; }
    /// The content's position that shows that cell.
    Vec2 CalculateTargetPoisition(int index) const;
    /// How many pages a release this far from rest moves: see the .cpp.
    static int ScrollingAmount(float pagesAway, float triggerPercent);

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Check(const Checker& check) const;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnRectResized() override { UpdateSize(); }
    void OnAfterFrame() override;

    void UpdateSize();
    void UpdateDots();
    /// Jumps to the current cell, or sends the running snap there.
    void Reaim();
    void StartLerping();
    void Lerp();
    void SelectCurrent();
    void WrapElementAround();
    float PagesAway() const;
    RectTransform& Content() const;
    GridLayoutGroup* Grid() const;
    bool RightToLeft() const;
    int Normalized(int index) const;

    Handle<ScrollSnapElement> element;
    Handle<ScrollSnapDot> dot;
    Handle<ScrollView> scrollRect;
    Handle<CanvasGroup> canvasGroup;
    int startingIndex = 0;
    bool wrapAround = false;
    float lerpTimeMilliSeconds = 200;
    float triggerPercent = 5;
    /// Canvas units a millisecond.
    float triggerAcceleration = 1;

    std::vector<Handle<ScrollSnapElement>> elements;
    std::vector<Handle<ScrollSnapDot>> dots;
    int elementCount = 0;
    int actualIndex = 0;
    int bActualIndex = -1;
    int cellIndex = 0;
    Vec2 cellSize{0};
    bool indexChangeTriggered = false;
    bool isLerping = false;
    bool wrapAfterLerp = false;
    double lerpStartedAt = 0;
    Vec2 releasedPosition{0}, targetPosition{0};
    bool isInitialized = false;
    /// The direction of the pages when they were last aimed at.
    bool aimedRightToLeft = false;

    REFLECT(ScrollSnap, Component,
            FIELDS(onLerpComplete, onRelease, element, dot, scrollRect, canvasGroup, startingIndex, wrapAround,
                   lerpTimeMilliSeconds, triggerPercent, triggerAcceleration),
            METHODS(SnapToNext, SnapToPrev))
};

} // namespace topsix
