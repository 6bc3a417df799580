#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace topsix {

/// Provides `scenes/<name>`: a studio set with an empty crowd, for tests that load sceneries.
inline void ProvideEmptySet(const std::string& name) {
    Assets::Provide("scenes/" + name, R"(objects:
- name: Set
  components: [Scenery: {audienceManager: Crowd}]
  children:
  - name: Crowd
    components:
    - PointGeneratorRectangleArea: {countTarget: 0}
    - Audiences.AudienceManager: {pointGeneratorRectangleArea: ., audienceCharacters: [{name: Fan, components: [Audiences.AudienceCharacter]}]}
)");
}

} // namespace topsix
