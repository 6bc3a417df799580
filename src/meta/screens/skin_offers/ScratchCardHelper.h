#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace topsix {

class EraseMask;

namespace MenuSkinOfferScratchs {

/// Listens to the coat of a scratch card as the finger wipes it: tells once that scratching has begun, at a hundredth
/// cleared, and once that the card is done, beyond `completeAt`. It covers its parent.
class ScratchCardHelper : public Component {
public:
    Callback<> OnStart, OnComplete;

    const Handle<EraseMask>& ScratchCardManager() const { return scratchCardManager; }
    float ScratchCardEraseProgress() const { return scratchCardEraseProgress; }
    bool Started() const { return started; }
    bool Complete() const { return complete; }

    /// The share cleared, from 0 to 1.
    void OnProgress(float progress);

    void Check(const Checker& check) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<EraseMask> scratchCardManager;
    float scratchCardEraseProgress = 0;
    float completeAt = 0.8f;
    bool started = false, complete = false;

    REFLECT(ScratchCardHelper, Component, FIELDS(scratchCardManager, completeAt, OnStart, OnComplete))
};

} // namespace MenuSkinOfferScratchs
} // namespace topsix
