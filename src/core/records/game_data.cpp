/*
 * Keeps the declared data tables as type-erased pointers in one list, in the order they were
 * added. AddTable only records how to read a table; Load later opens each file and stores the
 * result, and Find hands a table back when both its file and its type match.
 */
#include "core/records/game_data.h"

#include <exception>

#include "core/records/asset_file.h"
#include "core/records/data_asset_error.h"
#include "platform/engine.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {

const bool registered = [] {
    StaticReset::Register([] { GameData::Current().Clear(); });
    return true;
}();

}  // namespace

GameData& GameData::Current() {
    static GameData data;
    return data;
}

void GameData::AddTable(std::string file, std::type_index type,
                        std::function<std::shared_ptr<const void>(const AssetNode&)> read) {
    // The first declaration of a file wins, with its type and reader.
    for (const auto& t : tables_)
        if (t.file == file) return;
    tables_.push_back({std::move(file), type, std::move(read), nullptr});
}

std::string GameData::Load(const Resources& resources) {
    for (auto& t : tables_) {
        // A failed read leaves data null, so a later Load skips the tables already in and tries
        // this one again.
        if (t.data) continue;
        try {
            AssetFile file(resources, t.file);
            t.data = t.read(file.Root());
        } catch (const DataAssetError& e) {
            return e.what();
        } catch (const std::exception& e) {
            return "data asset \"" + t.file + "\": " + e.what();
        }
    }
    return {};
}

std::string GameData::Load() { return Load(Engine::Current().GetServices().resources); }

bool GameData::IsLoaded() const {
    for (const auto& t : tables_)
        if (!t.data) return false;
    return true;
}

const void* GameData::Find(std::string_view file, std::type_index type) const {
    for (const auto& t : tables_)
        if (t.file == file) return t.type == type ? t.data.get() : nullptr;
    return nullptr;
}

}  // namespace pelorin
