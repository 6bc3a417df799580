/*
 * Runs an answer field on its own: the first frame makes sure of a locale, listens for submits and
 * activates the field, and each submit is shown with its number before the field is emptied.
 */
#include "input/keyboards/fields/InputFieldPreview.h"

#include "engine/text/Label.h"
#include "framework/localization/Localization.h"
#include "input/keyboards/fields/ManagedKeyboardInputField.h"

#include <fmt/format.h>

namespace topsix {

void InputFieldPreview::OnFirstFrame() {
    // Without the game's start, no locale is set yet.
    if (const Handle<Localization> localization = Localization::Instance(); !localization->IsInitialized())
        localization->SetLocale(localization->DefaultLocale());
    field->onSubmitEdit.Add({this, &InputFieldPreview::OnSubmit});
    // Forced, so the field's own enabled and interactable checks do not hold it back.
    field->ActivateInputField(true);
}

void InputFieldPreview::OnSubmit(const std::string& text) {
    if (submitted)
        submitted->SetText(fmt::format("{}: {}", ++submits, text));
    field->SetText("");
}

void InputFieldPreview::NextLocale() {
    const Handle<Localization> localization = Localization::Instance();
    const auto& locales = localization->Locales();
    // Wraps around: after index 2 of 3 comes 0. The list must not be empty, or the remainder would
    // divide by zero.
    const auto index = static_cast<std::size_t>(localization->LocaleIndex() + 1) % locales.size();
    localization->SetLocale(locales[index]);
}

} // namespace topsix
