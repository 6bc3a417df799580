#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace topsix {
class Scenery;
}

namespace topsix::Matches {

/// The test scene of whole matches, where no tournament runs: once the game's start-up has loaded the records and the
/// set, it plays one match after another against the named opponent, each on a fresh copy of the shipped template.
/// The cover after a match comes down before the next one starts.
class MatchPreview : public Component {
public:
    void StartMatch();

private:
    void OnFirstFrame() override;
    void MatchEnded();
    /// The set in the scene, else the one that the game loaded.
    Scenery* Set() const;

    /// The worn set when left out.
    Handle<Scenery> scenery;
    std::string opponentName = "Mira";
    Color opponentColor = Color::White();
    /// The guid of the opponent's skin; the default skin when left out.
    std::string opponentSkin;
    /// Plays the tutorial tournament's match, with its card before each round.
    bool tutorial = false;
    /// Seconds from the scene's first frame to the first match, and from the end of one to the next.
    float startDelay = 0.5f;
    float againDelay = 1;

    REFLECT(MatchPreview, Component,
            FIELDS(scenery, opponentName, opponentColor, opponentSkin, tutorial, startDelay, againDelay),
            METHODS(StartMatch))
};

} // namespace topsix::Matches
