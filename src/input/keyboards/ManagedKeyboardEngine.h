#pragma once

#include "input/keyboards/ManagedKeyboard.h"
#include "platform/text_input/SystemKeyboard.h"

#include <memory>

namespace topsix {

/// The back-end of the system's keyboard. While open it keeps one up, without its own input line: whenever it is
/// finished or put away, a new one opens with the text in the next frame step. Return, the keypad's enter and the
/// keyboard's done key submit. It counts as fully open 0.5 s of real time after it opens.
class ManagedKeyboardEngine final : public ManagedKeyboard {
public:
    static constexpr float totallyOpenedDelay = 0.5f;
    /// A measured height is trusted this long after opening.
    static constexpr float isOpenedSinceBuffer = 0.5f;
    /// The share of the screen's height reported before a height is measured, or when one is under `minimumHeight`.
    static constexpr float fallbackHeightShare = 0.33f;
    static constexpr int minimumHeight = 100;

    ManagedKeyboardEngine();

    bool IsOpened() const override { return isOpened; }
    std::string Text() const override;
    void SetText(std::string text) override;
    Selection GetSelection() const override;
    void SetSelection(Selection selection) override;
    int Height() const override;
    void Open(ManagedKeyboardInputField* field, std::string text) override;
    void Close() override;
    void Destroy() override;
    std::string Composition() const override;

    /// The keyboard held now; null while closed.
    platform::SystemKeyboard* Held() const { return touchScreenKeyboard.get(); }

private:
    void Step();
    /// The frame step; a release of Return runs it at once, as a submit.
    void FrameStep(bool returnReleased);
    void OnInput(const platform::Event& event);
    /// With `bText`, its own line hidden.
    void OpenSystemKeyboard();

    bool isOpened = false;
    float isOpenedSince = 0;
    mutable int realKeyboardHeight = 0;
    mutable bool realKeyboardHeightDefined = false;
    std::unique_ptr<platform::SystemKeyboard> touchScreenKeyboard;
    std::string bText;
};

} // namespace topsix
