#pragma once
// One object of a data file, read field by field. Every read checks presence and type and throws
// a DataAssetError that names the file, the entry (array position and, when it has one, its name
// or level) and the field.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"

namespace pelorin {

// A name an enumeration value may be written with in a data file (the number works too).
struct AssetEnumName {
    std::string_view name;
    int value;
};

class AssetNode {
public:
    AssetNode(const nlohmann::json& value, const std::string& file, std::string entry);

    const std::string& File() const { return *file_; }
    const std::string& Entry() const { return entry_; }

    int Int(std::string_view field) const;  // whole number within 32 bits
    float Float(std::string_view field) const;
    // The same, refused unless it lies in [low, high]: every number a table holds has a range.
    int Int(std::string_view field, int low, int high) const;
    float Float(std::string_view field, float low, float high) const;
    Vector3 Vector(std::string_view field, float low, float high) const;  // each component
    std::string Text(std::string_view field) const;
    Vector3 Vector(std::string_view field) const;  // [x, y, z]
    Color Colour(std::string_view field) const;    // [r, g, b] or [r, g, b, a], channels 0..1
    // The objects of an array field, in file order.
    std::vector<AssetNode> Array(std::string_view field) const;

    template <class E>
    E Enum(std::string_view field, std::span<const AssetEnumName> names) const {
        return static_cast<E>(EnumValue(field, names));
    }

    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;

private:
    const nlohmann::json& Field(std::string_view field) const;
    int EnumValue(std::string_view field, std::span<const AssetEnumName> names) const;
    float Number(std::string_view field, const nlohmann::json& v, std::string_view what) const;

    const nlohmann::json* value_;
    const std::string* file_;
    std::string entry_;
};

}  // namespace pelorin
