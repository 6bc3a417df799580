/*
 * Applies a locale's value to pictures, objects and layouts. Most components just pass the
 * element's value to their target, so repeating a call changes nothing. Reversing children and
 * mirroring alter the hierarchy itself, and therefore keep state: the recorded order in one, a
 * flag in the other.
 */
#include "framework/localization/components/LocalizeObjects.h"

#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/localization/RightToLeftLabels.h"
#include "framework/localization/elements/ElementKinds.h"

namespace topsix {
namespace {

/// Start and End follow each label's own direction already.
TextAlign Mirrored(TextAlign align) {
    return align == TextAlign::Left ? TextAlign::Right : align == TextAlign::Right ? TextAlign::Left : align;
}

/// Mirrors everything below the object within its parent; doing it twice restores it.
void MirrorBelow(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (RectTransform* rect = child->GetRect()) {
            const Vec2 min = rect->AnchorMin(), max = rect->AnchorMax(), pivot = rect->Pivot();
            const Vec2 position = rect->AnchoredPosition();
            // Left and right trade places, so the new minimum comes from the old maximum: anchors
            // 0 to 0.25 become 0.75 to 1, a pivot of 0 becomes 1 and an x of 10 becomes -10.
            // Height and size are untouched.
            rect->Set({1 - max.x, min.y}, {1 - min.x, max.y}, {1 - pivot.x, pivot.y}, {-position.x, position.y},
                      rect->SizeDelta());
        }
        // TextRTLSupport labels are skipped because SetArabic picks their alignment; swapping it
        // here as well would work against that.
        for (const auto& component : child->Components())
            if (auto* label = dynamic_cast<Label*>(component.get()); label && !dynamic_cast<TextRTLSupport*>(label))
                label->SetAlign(Mirrored(label->Align()));
        MirrorBelow(*child);
    }
}

} // namespace

void LocalizeImage::OnFieldsSet() {
    DefaultToOwn(image);
}

void LocalizeImage::OnLocaleChanged(int localeIndex) {
    image->sprite = elementSprite->Get(localeIndex);
}

void LocalizeEnableObject::OnLocaleChanged(int localeIndex) {
    for (SceneObject* object : sceneObjects)
        if (object)
            object->SetActive(elementBool->Get(localeIndex));
}

void LocalizeReverseChildOrder::OnFirstFrame() {
    // A copy of a row that is mirrored already has the order of its original.
    if (defaultChildOrder.empty())
        defaultChildOrder.assign(GetObject()->Children().begin(), GetObject()->Children().end());
    // Follows the recording, since registering leads to OnLocaleChanged, which works from
    // defaultChildOrder.
    Localize::OnFirstFrame();
}

void LocalizeReverseChildOrder::OnLocaleChanged(int localeIndex) {
    // Starts from the recorded order rather than the present one, so repeated calls do not reverse
    // it back.
    std::vector<Handle<SceneObject>> order = defaultChildOrder;
    if (elementBool->Get(localeIndex))
        std::ranges::reverse(order);
    // Moving each to the end in turn leaves them in list order: A, B, C reversed ends as C, B, A.
    // Children added later are not in the list and so end up ahead of them.
    for (SceneObject* child : order)
        if (child)
            child->SetAsLastSibling();
}

void LocalizeMirror::OnLocaleChanged(int localeIndex) {
    // MirrorBelow undoes itself when run twice, so it may run only when the wanted state differs
    // from the current one.
    if (elementBool->Get(localeIndex) == mirrored)
        return;
    MirrorBelow(*GetObject());
    mirrored = !mirrored;
}

void LocalizeMirrorImage::OnFieldsSet() {
    DefaultToOwn(image);
}

void LocalizeMirrorImage::OnLocaleChanged(int localeIndex) {
    image->mirrored = elementBool->Get(localeIndex);
}

void LocalizeGridDirection::OnFieldsSet() {
    DefaultToOwn(layoutGroup);
}

void LocalizeGridDirection::OnLocaleChanged(int localeIndex) {
    layoutGroup->SetRightToLeft(elementBool->Get(localeIndex));
}

void LocalizeVerticalLayoutGroupSpacing::OnFieldsSet() {
    DefaultToOwn(layoutGroup);
}

void LocalizeVerticalLayoutGroupSpacing::OnLocaleChanged(int localeIndex) {
    layoutGroup->SetSpacing(elementSpace->Get(localeIndex));
}

} // namespace topsix
