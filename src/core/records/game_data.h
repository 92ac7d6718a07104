#pragma once
// The game's data tables, read once at start from data files and kept, in file order, for the
// rest of the run. The catalogue (game_catalogue.h) declares the tables, then start-up calls
// Load: it returns the message of the first bad file, which stops the game.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/records/asset_node.h"
#include "platform/resources.h"

namespace pelorin {

class GameData {
public:
    static GameData& Current();

    // Declares a table read from `file` (a path under the data directory) by `read`. A file added
    // twice is read once.
    template <class T>
    void Add(std::string file, T (*read)(const AssetNode&) = &T::FromAsset) {
        AddTable(std::move(file), typeid(T), [read](const AssetNode& root) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(read(root));
        });
    }

    // Reads every declared table not read yet, in the order they were added. Returns "" when all
    // are in, otherwise the message (file, entry, problem) of the first failure; the tables after
    // it stay unread.
    std::string Load(const Resources& resources);
    // The same from the engine's data directory.
    std::string Load();

    // The table read from `file`; none when it was not read or holds another type.
    template <class T>
    const T* Get(std::string_view file) const {
        return static_cast<const T*>(Find(file, typeid(T)));
    }

    bool IsLoaded() const;
    void Clear() { tables_.clear(); }

private:
    struct Table {
        std::string file;
        std::type_index type;
        std::function<std::shared_ptr<const void>(const AssetNode&)> read;
        std::shared_ptr<const void> data;
    };

    void AddTable(std::string file, std::type_index type,
                  std::function<std::shared_ptr<const void>(const AssetNode&)> read);
    const void* Find(std::string_view file, std::type_index type) const;

    std::vector<Table> tables_;
};

}  // namespace pelorin
