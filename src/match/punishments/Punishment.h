#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace topsix::Contestants {
class Contestant;
}

namespace topsix::Punishments {

/// The root of a punishment's template: what happens to the beaten contestant. A kind calls back once, on a fixed
/// timer, whatever its particles and clips do, and goes on playing to its end after that. Its timers run on unscaled
/// time and end with it.
class Punishment : public Component {
public:
    /// A copy of the template at the contestant's place, playing. The caller destroys its object when the match ends.
    static Punishment* PlayPunishment(const Template<Punishment>& punishment, Contestants::Contestant& contestant,
                                      Callback<> callback);

    virtual void Play(Contestants::Contestant& contestant, Callback<> callback) = 0;

protected:
    /// Calls `call` that many unscaled seconds from now, unless this has gone.
    void At(float seconds, std::function<void()> call);
    /// The contestant's animator.
    static void Trigger(Contestants::Contestant& contestant, std::string_view name);
    static void HapticMedium();
    static void HapticHeavy();

    bool setPositionOnContestant = true;
    bool setRotationOnContestant = true;

    REFLECT(Punishment, Component, FIELDS(setPositionOnContestant, setRotationOnContestant))
};

} // namespace topsix::Punishments
