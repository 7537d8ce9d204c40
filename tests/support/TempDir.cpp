/*
 * Makes a uniquely named folder for a test, with mkdtemp filling in the X's in place, and deletes
 * it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>

namespace testsupport {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "scrapwall-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace testsupport
