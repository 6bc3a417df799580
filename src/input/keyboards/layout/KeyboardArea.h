#pragma once

namespace topsix {

/// The height of the keyboard back-end, in pixels; 0 without a keyboard manager or back-end.
float KeyboardAreaHeight();

} // namespace topsix
