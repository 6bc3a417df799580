#pragma once

namespace topsix {

/// x, y and z. Also the index of that axis in a vector.
enum Axis { horizontalAxis, verticalAxis, depthAxis };

} // namespace topsix
