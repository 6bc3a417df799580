/*
 * Prefixes the project folder, a string literal set at build time.
 */
#include "support/Folders.h"

namespace topsix {

std::string SourcePath(const std::string& relative) {
    return SOURCE_FOLDER "/" + relative;
}

} // namespace topsix
