#pragma once

#include "engine/scene/Component.h"

namespace topsix {

class InGameAdSdk;
class MeshRenderer;

/// A surface in the scene on which one of the in-game advertisement SDKs may draw: it registers with its SDK while
/// it is enabled, and the SDK tells it whether it holds a creative to show and whether that can be tapped.
class InGameAdPlacement : public Component {
public:
    enum class Sdks { First, Second, Third };
    REFLECT_NESTED_ENUM(Sdks, First, Second, Third)

    InGameAdSdk& Sdk() const;
    /// Unique in the run.
    int Id() const { return id; }
    bool HasContent() const { return hasContent; }
    bool IsClickable() const { return hasContent && clickable; }
    const Handle<MeshRenderer>& Renderer() const { return meshRenderer; }

    /// What the SDK calls when a creative comes or goes.
    void SetContent(bool content, bool canBeClicked);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sdks sdk = Sdks::First;
    Handle<MeshRenderer> meshRenderer;
    int id = 0;
    bool hasContent = false;
    bool clickable = false;

    REFLECT(InGameAdPlacement, Component, FIELDS(sdk, meshRenderer))
};

} // namespace topsix
