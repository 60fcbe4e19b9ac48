/*
 * Creates the folder on construction, throwing if that fails, and deletes it on destruction.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

ScratchFolder::ScratchFolder()
{
    std::string pattern = testing::TempDir() + "bubble_trace_test_XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder like " + pattern);
    }
    folder = name.data();
}

ScratchFolder::~ScratchFolder()
{
    // Taking an error code keeps remove_all from throwing filesystem errors out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string ScratchFolder::path(const std::string& name) const
{
    return folder + "/" + name;
}
