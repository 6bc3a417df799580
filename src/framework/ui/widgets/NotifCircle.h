/*
 * Turns a count into a shown or hidden object with one call. At 0 the old text stays as it was,
 * unseen; a negative count shows, sign included.
 */
#pragma once

#include "engine/assets/Checker.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

namespace topsix {

/// A badge with a count, which hides at 0.
class NotifCircle : public Component {
public:
    void SetNumberOfNotification(int value) {
        GetObject()->SetActive(value != 0);
        if (value != 0)
            numberText->SetText(std::to_string(value));
    }

    void Check(const Checker& check) const { check.Required(numberText); }

private:
    Handle<Label> numberText;

    REFLECT(NotifCircle, Component, FIELDS(numberText), METHODS(SetNumberOfNotification))
};

} // namespace topsix
