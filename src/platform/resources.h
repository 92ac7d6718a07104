#pragma once
// Files shipped with the game under data/, found by path relative to the data directory.
#include <map>
#include <optional>
#include <string>

#include "platform/template.h"

namespace pelorin {

class Resources {
public:
    void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
    const std::string& DataDir() const { return dataDir_; }
    std::string PathOf(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    std::optional<std::string> ReadText(const std::string& relative) const;

    // Templates found by name ("FX/plane_dead", a challenge model), as a scene registers them;
    // registering a name again replaces it. An unknown name answers null.
    void AddTemplate(Template tmpl);
    const Template* LoadTemplate(const std::string& name) const;

    // data/ beside the executable, or one or two levels up (a build tree), or $PELORIN_DATA_DIR.
    static std::string FindDataDir(const std::string& executablePath);

private:
    std::string dataDir_ = "data";
    std::map<std::string, Template> templates_;
};

}  // namespace pelorin
