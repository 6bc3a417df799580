/*
 * Scrolls a row of pages one window wide and settles on one of them. A drag ends in OnEndDrag,
 * which picks a page; SnapToIndex or StartLerping sets the target, and OnAfterFrame carries the
 * content there and tells pages when the selection changes. cellIndex is the place in the row
 * where the content aims, while actualIndex counts the page itself; snaps move both by the same
 * steps, but a wrap reorders the row and changes cellIndex alone. With a right-to-left grid,
 * places, dots and drag direction are mirrored.
 */
#include "framework/ui/widgets/carousel/ScrollSnap.h"

#include "engine/assets/Checker.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "framework/ui/haptics/VibrationManager.h"

#include <algorithm>
#include <cmath>

namespace topsix {
namespace {

/// Nearer than this, in canvas units, a snap has arrived.
constexpr float arrivedDistance = 0.001f;

} // namespace

void ScrollSnap::Check(const Checker& check) const {
    check.Required(element);
    check.Required(dot);
    check.Required(scrollRect);
    check.Required(canvasGroup);
    check.Positive(lerpTimeMilliSeconds);
    check.Between(triggerPercent, 0, 100);
}

void ScrollSnap::Initialize() {
    if (std::exchange(isInitialized, true))
        return;
    actualIndex = cellIndex = startingIndex;
    MoveToIndex(cellIndex);
}

void ScrollSnap::OnEnable() {
    bActualIndex = -1;
    UpdateSize();
}

RectTransform& ScrollSnap::Content() const {
    return *scrollRect->content;
}

GridLayoutGroup* ScrollSnap::Grid() const {
    return Content().GetComponent<GridLayoutGroup>();
}

bool ScrollSnap::RightToLeft() const {
    const GridLayoutGroup* grid = Grid();
    return grid && grid->RightToLeft();
}

// Brings an index that ran past either end back into the list: with 5 pages, -1 gives 4 and 6
// gives 1. An empty list gives 0.
int ScrollSnap::Normalized(int index) const {
    return elementCount > 0 ? ((index % elementCount) + elementCount) % elementCount : 0;
}

ScrollSnapElement* ScrollSnap::AddElement() {
    ScrollSnapElement* page = element->Clone();
    page->GetObject()->SetAsLastSibling();
    elements.emplace_back(page);
    ScrollSnapDot* newDot = dot->Clone();
    newDot->GetObject()->SetAsLastSibling();
    dots.emplace_back(newDot);
    ++elementCount;
    UpdateDots();
    Reaim();
    return page;
}

void ScrollSnap::RemoveElement(ScrollSnapElement* page) {
    const auto found =
        std::ranges::find_if(elements, [page](const Handle<ScrollSnapElement>& each) { return each.Get() == page; });
    if (found == elements.end())
        return;
    const int index = static_cast<int>(found - elements.begin());
    page->Unclone();
    elements.erase(found);
    // Dots stand for places, not for pages, so the last one goes whichever page left.
    dots.back()->Unclone();
    dots.pop_back();
    --elementCount;
    if (index < cellIndex) {
        --cellIndex;
        --actualIndex;
    }
    UpdateDots();
    Reaim();
}

void ScrollSnap::RemoveAllElements() {
    for (const Handle<ScrollSnapElement>& page : std::exchange(elements, {}))
        if (page)
            page->Unclone();
    for (const Handle<ScrollSnapDot>& each : std::exchange(dots, {}))
        if (each)
            each->Unclone();
    elementCount = actualIndex = cellIndex = 0;
    bActualIndex = -1;
    Reaim();
}

void ScrollSnap::MoveToIndex(int newCellIndex) {
    // An index out of range leaves the page as it is, but onRelease is still heard and the content
    // is still put in place.
    if (newCellIndex >= 0 && newCellIndex <= CalculateMaxIndex()) {
        actualIndex += newCellIndex - cellIndex;
        cellIndex = newCellIndex;
    }
    onRelease.Invoke(cellIndex);
    // Comes before Reaim, which would otherwise only change the target of the move under way.
    isLerping = false;
    canvasGroup->blocksPointers = true;
    Reaim();
}

void ScrollSnap::SnapToIndex(int newCellIndex) {
    VibrationManager::Instance()->HapticSelection();
    // When the row wraps, the index is left unclamped and the row is reordered after arrival.
    // Otherwise the inner max keeps the clamp's bounds in order if the largest index is negative.
    if (wrapAround && elementCount >= 2)
        wrapAfterLerp = true;
    else
        newCellIndex = std::clamp(newCellIndex, 0, std::max(CalculateMaxIndex(), 0));
    actualIndex += newCellIndex - cellIndex;
    cellIndex = newCellIndex;
    onRelease.Invoke(cellIndex);
    StartLerping();
}

ScrollSnapElement* ScrollSnap::CurrentElement() const {
    return elementCount > 0 ? elements[static_cast<std::size_t>(Normalized(actualIndex))].Get() : nullptr;
}

int ScrollSnap::CurrentIndex() const {
    return Normalized(actualIndex);
}

Vec2 ScrollSnap::CalculateTargetPoisition(int index) const {
    // With 5 pages of 300 units, index 1 lies at -300; from right to left it takes column 3, at
    // -900.
    const int column = RightToLeft() ? elementCount - 1 - index : index;
    return {-cellSize.x * static_cast<float>(column), Content().AnchoredPosition().y};
}

void ScrollSnap::UpdateSize() {
    if (!scrollRect || !scrollRect->content)
        return;
    cellSize = GetRect()->Size();
    if (GridLayoutGroup* grid = Grid())
        grid->SetCellSize(cellSize);
    Reaim();
}

void ScrollSnap::UpdateDots() {
    for (const Handle<ScrollSnapDot>& each : dots)
        each->SetCurrent(false);
    if (elementCount > 0)
        dots[static_cast<std::size_t>(RightToLeft() ? elementCount - 1 - CurrentIndex() : CurrentIndex())]->SetCurrent(
            true);
}

void ScrollSnap::Reaim() {
    if (!scrollRect || !scrollRect->content)
        return;
    aimedRightToLeft = RightToLeft();
    // A move under way keeps its start and its clock and only gets a new target; at rest the
    // content jumps.
    if (isLerping) {
        targetPosition = CalculateTargetPoisition(cellIndex);
        return;
    }
    scrollRect->StopMovement();
    Content().SetAnchoredPosition(CalculateTargetPoisition(cellIndex));
}

void ScrollSnap::StartLerping() {
    releasedPosition = Content().AnchoredPosition();
    targetPosition = CalculateTargetPoisition(cellIndex);
    lerpStartedAt = Time::Now();
    // Switched on again when the move arrives or MoveToIndex cuts it short.
    canvasGroup->blocksPointers = false;
    isLerping = true;
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    const float seconds = Time::UnscaledDelta();
    const auto now = ScreenToLocal(*GetObject(), event.position);
    const auto before = ScreenToLocal(*GetObject(), event.position - event.delta);
    if (seconds <= 0 || !now || !before)
        return;
    // In local units a millisecond: 30 units in 0.02 s make 1.5. A single event that is fast
    // enough marks the whole drag, until OnEndDrag clears it.
    const float speed = std::abs(now->x - before->x) / (seconds * 1000);
    if (speed > triggerAcceleration && std::isfinite(speed))
        indexChangeTriggered = true;
}

float ScrollSnap::PagesAway() const {
    return cellSize.x > 0
               ? std::abs((Content().AnchoredPosition().x - CalculateTargetPoisition(cellIndex).x) / cellSize.x)
               : 0;
}

int ScrollSnap::ScrollingAmount(float pagesAway, float triggerPercent) {
    // A release counts the whole pages that it passed, and one more when it is a little way into the next.
    const float whole = std::floor(pagesAway);
    // Less than one page away still counts as one, since OnEndDrag has already decided to leave.
    // With a trigger of 20, 2.3 pages count as 3; with 50, as 2.
    if (whole == 0)
        return 1;
    return static_cast<int>(whole) + ((pagesAway - whole) * 100 > triggerPercent ? 1 : 0);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
    const float away = PagesAway();
    // The exchange stands first so that the flag is cleared on every release. A slow drag no
    // farther than the trigger goes back to its page, without onRelease.
    if (!std::exchange(indexChangeTriggered, false) && away * 100 <= triggerPercent) {
        StartLerping();
        return;
    }
    const bool leftward = event.pressPosition.x > event.position.x;
    const int direction = leftward != RightToLeft() ? 1 : -1;
    SnapToIndex(cellIndex + direction * ScrollingAmount(away, triggerPercent));
}

void ScrollSnap::OnAfterFrame() {
    if (GetRect()->Size() != cellSize)
        UpdateSize();
    // A change of language may turn the pages round.
    if (RightToLeft() != aimedRightToLeft) {
        Reaim();
        UpdateDots();
    }
    if (isLerping)
        Lerp();
    // actualIndex changes as soon as a snap starts, so the page is selected then and not on
    // arrival.
    if (elementCount > 0 && actualIndex != bActualIndex)
        SelectCurrent();
}

void ScrollSnap::Lerp() {
    const double elapsed = (Time::Now() - lerpStartedAt) * 1000 / lerpTimeMilliSeconds;
    const float t = std::clamp(static_cast<float>(elapsed), 0.f, 1.f);
    Vec2 position = Content().AnchoredPosition();
    position.x = releasedPosition.x + (targetPosition.x - releasedPosition.x) * t;
    Content().SetAnchoredPosition(position);
    if (std::abs(position.x - targetPosition.x) >= arrivedDistance)
        return;
    isLerping = false;
    canvasGroup->blocksPointers = true;
    onLerpComplete.Invoke();
    if (std::exchange(wrapAfterLerp, false))
        WrapElementAround();
}

void ScrollSnap::SelectCurrent() {
    if (bActualIndex >= 0)
        if (ScrollSnapElement* before = elements[static_cast<std::size_t>(Normalized(bActualIndex))].Get())
            before->OnDeselect();
    bActualIndex = actualIndex;
    if (ScrollSnapElement* current = CurrentElement())
        current->OnSelect();
    UpdateDots();
}

// Keeps a neighbour beside a page at one end by bringing the page from the far end there. With 5
// pages of 300 units and cellIndex 4, the first page goes last, cellIndex becomes 3 and the
// content moves from -1200 to -900, so the same page stays in the window; actualIndex is
// untouched.
void ScrollSnap::WrapElementAround() {
    std::vector<SceneObject*> pages;
    for (SceneObject* child : Content().GetObject()->Children())
        if (child->IsActiveSelf() && child->GetComponent<ScrollSnapElement>())
            pages.push_back(child);
    if (pages.empty())
        return;
    // The pages all move one place along, which the content makes up for.
    const float shift = RightToLeft() ? -cellSize.x : cellSize.x;
    Vec2 position = Content().AnchoredPosition();
    if (cellIndex <= 0) {
        pages.back()->SetAsFirstSibling();
        ++cellIndex;
        position.x -= shift;
    } else if (cellIndex >= elementCount - 1) {
        pages.front()->SetAsLastSibling();
        --cellIndex;
        position.x += shift;
    } else {
        return;
    }
    Content().SetAnchoredPosition(position);
}

} // namespace topsix
