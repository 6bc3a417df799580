#pragma once

namespace topsix {

void AddAdvertisementTypes();

} // namespace topsix
