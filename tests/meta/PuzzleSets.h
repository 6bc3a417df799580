#pragma once

#include "meta/EmptySet.h"
#include "services/remote_config/RemoteConfig.h"

#include <fmt/core.h>

#include <string_view>

namespace topsix {

/// Provides `t/sceneries` and `t/puzzles`: the home set, equipped, with its puzzle, beside a beach set (old id 3)
/// that is still to be won through a puzzle (old id 4) of `columns` × `rows` pieces. Both sets are empty ones.
inline void ProvideBeachPuzzle(int columns, int rows) {
    for (const char* name : {"home", "beach"})
        ProvideEmptySet(name);
    Assets::Provide("t/home_puzzle", "{guid: home-puzzle}");
    Assets::Provide("t/puzzle", fmt::format("{{guid: beach-puzzle, oldId: 4, numberOfPiece: {}, puzzleUi: "
                                            "{{use: puzzles/view, with: {{columns: {}, rows: {}}}}}}}",
                                            columns * rows, columns, rows));
    Assets::Provide("t/puzzles", "{saveName: TestPuzzles, elements: [t/home_puzzle, t/puzzle]}");
    Assets::Provide("t/home", "{guid: home, defaultState: Equipped, sceneryData: {sceneName: home}, "
                              "puzzleElement: t/home_puzzle}");
    Assets::Provide("t/beach", "{guid: beach, oldId: 3, sceneryData: {sceneName: beach}, puzzleElement: t/puzzle}");
    Assets::Provide("t/sceneries", "{saveName: TestSets, defaultSceneryLibraryElement: t/home, "
                                   "elements: [t/home, t/beach]}");
}

/// The remote setting "unlockScenery" as if fetched: "0" offers a whole puzzle's scenery for a video, "1" for free.
inline void SetUnlockScenery(std::string_view value) {
    for (RemoteConfig<>* key : RemoteConfig<>::RemoteConfigs())
        if (key->Key() == "unlockScenery")
            key->SetFromFetch(std::string(value));
}

} // namespace topsix
