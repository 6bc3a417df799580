#pragma once

#include "engine/scene/SceneObject.h"

/// What a player would see on the screen, and could touch.
namespace topsix::playtest {

struct Text {
    SceneObject* object;
    std::string text;
};
/// Those that lie under something else count too.
std::vector<Text> VisibleTexts();

struct Tappable {
    SceneObject* object;
    Vec2 point;
};
std::vector<Tappable> Tappables();

} // namespace topsix::playtest
