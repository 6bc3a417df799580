#include "match/cameras/GameAreaBand.h"

#include "engine/assets/Checker.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "input/answers/MenuInputBottom.h"

#include <cmath>

namespace topsix::Uis::MatchCameraAreas {
namespace {

constexpr float centimetresPerInch = 2.54f;
/// For a display that does not tell its density, as the keyboard assumes.
constexpr float fallbackDotsPerInch = 160;

/// Without an answer bar (a set seen on its own) the band keeps the keyboard's room.
bool AnswerBarWanted() {
    const Handle<MenuInputBottom> bar = MenuInputBottom::Instance();
    return !bar || bar->IsShownOrAlmost();
}

} // namespace

void GameAreaBand::OnFrame() {
    const float target = AnswerBarWanted() ? 1.f : 0.f;
    if (keyboardShare == target)
        return;
    const float step = keyboardEaseSeconds > 0 ? Time::UnscaledDelta() / keyboardEaseSeconds : 1.f;
    keyboardShare =
        target > keyboardShare ? std::fmin(target, keyboardShare + step) : std::fmax(target, keyboardShare - step);
    MarkLayoutDirty();
}

void GameAreaBand::Arrange(Axis) {
    RectTransform& rect = *GetRect();
    const RectTransform* parent = rect.ParentRect();
    const float width = parent ? parent->Size().x : 0;
    float keyboard = keyboardWidthRatio * width;
    // The cap is in pixels of the display; the parent's units are the canvas's.
    const platform::Display& display = App().Display();
    const float scale = parent ? parent->GetObject()->WorldScale().x : 0;
    if (scale > 0) {
        const float dotsPerInch = display.dotsPerInch > 0 ? display.dotsPerInch : fallbackDotsPerInch;
        keyboard = std::fmin(keyboard, keyboardMaxCm * dotsPerInch / centimetresPerInch / scale);
    }
    rect.Set({0, 0}, {1, 1}, {0.5f, 0.5f}, Vec2(0), Vec2(0));
    // Eased in and out, so that the stage neither starts nor stops with a jolt.
    const float share = keyboardShare * keyboardShare * (3 - 2 * keyboardShare);
    rect.SetOffsets({0, bottom + keyboard * share}, {0, -top});
}

void GameAreaBand::Check(const Checker& check) const {
    check.NotNegative(top);
    check.NotNegative(bottom);
    check.NotNegative(keyboardWidthRatio);
    check.Positive(keyboardMaxCm);
    check.NotNegative(keyboardEaseSeconds);
}

} // namespace topsix::Uis::MatchCameraAreas
