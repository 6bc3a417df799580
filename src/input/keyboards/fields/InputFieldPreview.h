#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace topsix {

class Label;
class ManagedKeyboardInputField;

/// The test scene's answer field: keeps it active, shows each submitted answer and starts the next one empty, as the
/// answer bar will. `NextLocale` changes the locale while the keyboard is open.
class InputFieldPreview : public Component {
public:
    Handle<ManagedKeyboardInputField> field;
    Handle<Label> submitted;

    void NextLocale();

private:
    void OnFirstFrame() override;
    void OnSubmit(const std::string& text);

    int submits = 0;

    REFLECT(InputFieldPreview, Component, FIELDS(field, submitted), METHODS(NextLocale))
};

} // namespace topsix
