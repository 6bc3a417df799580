#pragma once

#include "services/vendors/ingame_ads/InGameAdSdk.h"

#include <string>
#include <vector>

namespace topsix {

/// The house's own in-game advertisement: once started, each placement gets the game's own poster `loadSeconds`
/// of unscaled time after it registered, which counts as seen after `viewSeconds` and ends after `showSeconds`.
/// It runs `startSeconds` after it was started, or never while `neverStarts` is set; with `noFill` every placement
/// is told that it has nothing to show. A tap on a poster is told, and opens `page` when one is set.
class LocalInGameAds : public InGameAdSdk, public Tracked {
public:
    struct Behaviour {
        float startSeconds = 0.5f;
        bool neverStarts = false;
        bool noFill = false;
        float loadSeconds = 1, viewSeconds = 1, showSeconds = 10;
        std::string page;
    };
    Behaviour behaviour;

    explicit LocalInGameAds(std::string name) : name(std::move(name)) {}

    void Start(const StartOptions& options, Callback<bool> started) override;
    bool IsRunning() const override { return running; }
    void SetCamera(Camera* camera) override { this->camera = camera; }
    void SetDebugLogs(bool on) override { debugLogs = on; }
    void AddPlacement(InGameAdPlacement& placement) override;
    void RemovePlacement(InGameAdPlacement& placement) override;
    void Interact(InGameAdPlacement& placement, Vec2 at) override;
    Vec2 LastInteraction() const { return lastInteraction; }

    const StartOptions& Options() const { return options; }
    int Placements() const { return static_cast<int>(placements.size()); }
    int Interactions() const { return interactions; }

private:
    void Serve(InGameAdPlacement& placement);

    std::string name;
    StartOptions options;
    Camera* camera = nullptr;
    bool running = false;
    bool debugLogs = false;
    int interactions = 0;
    Vec2 lastInteraction{0};
    std::vector<Handle<InGameAdPlacement>> placements;
};

} // namespace topsix
