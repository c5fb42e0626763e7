/*
 * Joins a relative path to SOURCE_DIR, a string literal fixed at compile time.
 */
#include "tests/support/SourceTree.h"

namespace Testing {

std::string SourcePath(const std::string& relative) {
    return SOURCE_DIR "/" + relative;
}

}  // namespace Testing
