#pragma once
// What went wrong in a data file: which file, which entry of it, and the problem. Start-up shows
// the message and stops; nothing reads half a table.
#include <stdexcept>
#include <string>

namespace pelorin {

class DataAssetError : public std::runtime_error {
public:
    DataAssetError(std::string file, std::string entry, std::string problem);

    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string entry_;
    std::string problem_;
};

}  // namespace pelorin
