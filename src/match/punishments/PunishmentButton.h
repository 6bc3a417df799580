#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace topsix {
class SlotMachine;
}

namespace topsix::Punishments {

class PunishmentElement;

/// The big button of the set that the winner jumps on, with the reel of punishment icons above it. While the button
/// is shown its reel spins through the library's icons; pressing it stops the reel on the punishment drawn.
class PunishmentButton : public Component {
public:
    const Handle<SceneObject>& Visual() const { return visual; }
    const Handle<SceneObject>& StartJumpTarget() const { return startJumpTarget; }
    const Handle<SceneObject>& TopButtonTarget() const { return topButtonTarget; }

    /// Draws the punishment from the library, which counts it, and readies the reel to stop on its icon.
    Ref<PunishmentElement> SetupSlotMachineStop();
    void StopSlotMachine();
    void PlayButtonGoDown(float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Slid in by the match.
    Handle<SceneObject> visual;
    Handle<SlotMachine> slotMachine;
    /// The cap that goes down, to its local height `topButtonEndPosition`.
    Handle<SceneObject> topButton;
    float topButtonEndPosition = 0;
    /// Where the winner's run ends and its jump starts; where the jump lands.
    Handle<SceneObject> startJumpTarget;
    Handle<SceneObject> topButtonTarget;

    REFLECT(PunishmentButton, Component,
            FIELDS(visual, slotMachine, topButton, topButtonEndPosition, startJumpTarget, topButtonTarget))
};

} // namespace topsix::Punishments
