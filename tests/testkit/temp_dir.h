#pragma once
// A fresh directory under the system's temporary one, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace pelorin::testing {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "pelorin") {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty() && !keep_) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }
    // Leaves the directory behind, for pictures to look at after a failed run.
    void Keep() { keep_ = true; }

private:
    std::filesystem::path path_;
    bool keep_ = false;
};

}  // namespace pelorin::testing
