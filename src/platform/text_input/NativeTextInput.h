#pragma once

#include "platform/text_input/TypedLine.h"

#include <map>
#include <string>
#include <vector>

namespace topsix::platform {

class Files;

/// The native side of the text-input plugin: text views laid over the game's fields, each with the platform's
/// keyboard. It hears "execute" calls and answers with envelopes of JSON for the plugin host:
/// {"name": "mobileinput", "data": "<message as JSON text>"}. Answers wait in `TakeMessages`, as a phone delivers
/// them on a later turn of the main thread. Keys reach a view as "ANDROID_KEY_DOWN" from the game.
class NativeTextInput {
public:
    static constexpr const char* pluginName = "mobileinput";
    /// The share of the screen's height that the keyboard covers.
    static constexpr float keyboardShare = 0.36f;

    /// The folder that fonts are read from, by plain file name.
    explicit NativeTextInput(const Files* fonts = nullptr) : fonts(fonts) {}

    int screenHeight = 1170;

    void Init() { initialized = true; }
    bool IsInitialized() const { return initialized; }
    /// One message of JSON text for the view `id`. A faulty one is answered with an error envelope.
    void Execute(int id, const std::string& json);
    std::vector<std::string> TakeMessages();

    /// What a view holds, for the panel that stands for the keyboard and for tests.
    struct View {
        TypedLine line;
        bool focused = false;
        bool visible = true;
        /// Empty for the default font; a name that is no plain file of the fonts folder is refused.
        std::string font;
        float x = 0, y = 0, width = 0, height = 0;
        /// Shown while the view is empty.
        std::string placeholder;
        /// As "MiddleLeft"; the font's size in pixels.
        std::string align;
        float fontSize = 0;
    };
    const View* Find(int id) const;
    bool IsKeyboardShown() const;

private:
    void Handle(int id, const std::string& json);
    void Send(const std::string& message);
    void SendText(int id, const View& view);
    void Focus(int id, View& view, bool focus);

    const Files* fonts;
    bool initialized = false;
    std::map<int, View> views;
    std::vector<std::string> outbox;
};

} // namespace topsix::platform
