#ifndef SCRATCH_FOLDER_H
#define SCRATCH_FOLDER_H

#include <string>

// ScratchFolder is a folder of one test's own, made afresh under the temporary directory
// with a name no other test or build shares, and removed with all it holds when it goes;
// so that two builds testing at once never write into each other's files.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ScratchFolder(ScratchFolder&&) = delete;
    ScratchFolder& operator=(ScratchFolder&&) = delete;

    // path names a file in the folder.
    std::string path(const std::string& name) const;

private:
    std::string folder;
};

#endif
