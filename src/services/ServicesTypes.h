#pragma once

namespace topsix {

void AddServicesTypes();

} // namespace topsix
