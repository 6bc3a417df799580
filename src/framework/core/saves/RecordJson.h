#pragma once

#include "engine/assets/Type.h"

/// JSON for records whose class is known only at run time.
namespace topsix {

std::string WriteRecord(const Type& type, const void* instance);
/// Sets the fields that the text names, in each instance in turn. Throws `DataError`.
void ReadRecord(std::string_view json, const Type& type, std::initializer_list<void*> instances);

} // namespace topsix
