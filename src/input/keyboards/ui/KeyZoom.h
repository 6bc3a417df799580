#pragma once

#include "engine/ui/pointers/PointerHandlers.h"
#include "framework/core/prototypes/Prototype.h"

namespace topsix {
class Label;
class RectangleShape;
} // namespace topsix

namespace topsix::UiKeyboards {

class Key;

/// One long-press alternative of a key: sliding the finger onto it and lifting types it.
class KeyZoom : public Prototype<KeyZoom>, public HoverHandler {
public:
    Handle<Label> label;
    Handle<RectangleShape> backgroundRectangle;

    void Initialize(Key& key, std::string value, bool selectable);
    void Show();
    void Hide();
    /// Whether a finger may land on it: only while its key's alternatives are revealed.
    void SetReachable(bool reachable);
    /// Back to the key's default colour.
    void ResetKeyZoom();
    void UpdateSize(float fontSize);
    const std::string& Value() const { return value; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnUnclone() override;

    std::string value;
    Handle<Key> key;
    bool selectable = true;

    REFLECT(KeyZoom, Component, FIELDS(label, backgroundRectangle))
};

} // namespace topsix::UiKeyboards
