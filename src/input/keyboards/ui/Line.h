/*
 * Ties one row of the layout to its key clones, and leads from a key up to its panel.
 */
#pragma once

#include "framework/core/prototypes/Prototype.h"

namespace topsix {
class HorizontalLayoutGroup;
}

namespace topsix::UiKeyboards {

class Key;
class Panel;
struct KeyboardLineDefinition;

/// A row of keys.
class Line : public Prototype<Line> {
public:
    Handle<Key> defaultKey;
    Handle<HorizontalLayoutGroup> layoutGroup;

    void Initialize(Panel& panel, const KeyboardLineDefinition& definition);
    void UpdateSize(float width, float height);
    Panel& GetPanel() const { return *panel; }
    const std::vector<Handle<Key>>& Keys() const { return keys; }

private:
    void OnUnclone() override;

    Handle<Panel> panel;
    // Points into the keyboard's settings and is no copy, so the line must go before that layout
    // does.
    const KeyboardLineDefinition* lineDefinition = nullptr;
    std::vector<Handle<Key>> keys;

    REFLECT(Line, Component, FIELDS(defaultKey, layoutGroup))
};

} // namespace topsix::UiKeyboards
