#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace topsix::UiKeyboards {

class KeyboardSettings;
class UiKeyboard;

/// Gives a keyboard the layout of the current locale's language, and the default one for a language that none lists.
class KeyboardLangueSwitch : public Component {
public:
    struct KeyboardLocalisation {
        std::shared_ptr<KeyboardSettings> keyboardSetting;
        /// Language codes, such as "fr".
        std::vector<std::string> systemLanguages;

        REFLECT(KeyboardLocalisation, void, FIELDS(keyboardSetting, systemLanguages))
    };

    Handle<UiKeyboard> keyboard;
    std::shared_ptr<KeyboardSettings> keyboardDefault;
    std::vector<KeyboardLocalisation> keyboardLocalisations;

private:
    void OnFrame() override;

    std::string bDeviceLanguage = "unknown";

    REFLECT(KeyboardLangueSwitch, Component, FIELDS(keyboard, keyboardDefault, keyboardLocalisations))
};

} // namespace topsix::UiKeyboards
