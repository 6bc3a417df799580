#include "framework/localization/components/LocalizeObjects.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "framework/localization/elements/ElementKinds.h"

namespace topsix {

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
    Localize::OnFirstFrame();
}

void LocalizeReverseChildOrder::OnLocaleChanged(int localeIndex) {
    std::vector<Handle<SceneObject>> order = defaultChildOrder;
    if (elementBool->Get(localeIndex))
        std::ranges::reverse(order);
    for (SceneObject* child : order)
        if (child)
            child->SetAsLastSibling();
}

void LocalizeVerticalLayoutGroupSpacing::OnFieldsSet() {
    DefaultToOwn(layoutGroup);
}

void LocalizeVerticalLayoutGroupSpacing::OnLocaleChanged(int localeIndex) {
    layoutGroup->SetSpacing(elementSpace->Get(localeIndex));
}

} // namespace topsix
