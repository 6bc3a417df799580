/*
 * Loads a studio through SceneryData and keeps it in a handle for derived tests.
 */
#pragma once

#include "engine/navigation/NavigationAgent.h"
#include "match/stage/Area.h"
#include "match/stage/AudienceCharacter.h"
#include "match/stage/AudienceManager.h"
#include "match/stage/Scenery.h"
#include "meta/collections/sceneries/SceneryData.h"
#include "support/FrameworkTest.h"

namespace topsix {

/// The default studio, loaded as the game loads a set.
class StudioTest : public FrameworkTest {
protected:
    void LoadStudio(const std::string& sceneName = "StudioClassic") {
        SceneryData data;
        data.sceneName = sceneName;
        data.LoadLevel("Scenery", {this, [this](Level* level) { scenery = dynamic_cast<Scenery*>(level); }});
        // The callback that fills the handle may come later than LoadLevel returns, so time runs
        // before the check.
        Wait(0.2f);
        ASSERT_TRUE(scenery);
    }

    // Valid only after LoadStudio has filled the handle.
    Audiences::AudienceManager& Audience() const { return *scenery->AudienceManager(); }

    Handle<Scenery> scenery;
};

} // namespace topsix
