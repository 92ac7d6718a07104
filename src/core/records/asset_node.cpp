/*
 * Reads typed fields out of one JSON object and reports a bad value together with its file, entry
 * and field. Each reader fetches the value through Field, checks its kind, then its range, and
 * leaves through Fail on the first problem. Array builds child nodes whose entry text extends the
 * parent's, so a message deep in a table still shows the path to it. Nodes hold pointers to the
 * value and the file name, owning neither.
 */
#include "core/records/asset_node.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/records/data_asset_error.h"

namespace pelorin {

namespace {

using json = nlohmann::json;

// How a wrong value is shown in a message: its kind and a short excerpt.
std::string Describe(const json& v) {
    std::string text = v.dump();
    // Longer text is cut to 37 characters plus three dots, so an excerpt is at most 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "the boolean " + text;
        case json::value_t::string: return "the text " + text;
        case json::value_t::array: return "an array " + text;
        case json::value_t::object: return "an object " + text;
        default: return text;
    }
}

// A label that lets an author find an array element: its name, or else its level.
std::string Label(const json& element) {
    // Array asks for the label before it checks the element's kind, so values that are not objects
    // do arrive here.
    if (!element.is_object()) return {};
    if (auto it = element.find("Name"); it != element.end() && it->is_string())
        return " (\"" + it->get<std::string>() + "\")";
    if (auto it = element.find("Level"); it != element.end() && it->is_number_integer())
        return " (Level " + std::to_string(it->get<std::int64_t>()) + ")";
    return {};
}

}  // namespace

AssetNode::AssetNode(const json& value, const std::string& file, std::string entry)
    : value_(&value), file_(&file), entry_(std::move(entry)) {}

// Always throws. Callers carry on after their checks as if the value were good, and EnumValue ends
// on this call without a return.
void AssetNode::Fail(std::string_view field, const std::string& problem) const {
    std::string entry = entry_;
    if (!field.empty()) entry += ", field \"" + std::string(field) + "\"";
    throw DataAssetError(*file_, entry, problem);
}

const json& AssetNode::Field(std::string_view field) const {
    // A field holding null counts as present; it is refused later by the reader's check of its
    // kind.
    auto it = value_->find(field);
    if (it == value_->end()) Fail(field, "the field is missing");
    return *it;
}

int AssetNode::Int(std::string_view field) const {
    const json& v = Field(field);
    // A number written with a fraction, even 1.0, is parsed as floating point and refused.
    if (!v.is_number_integer()) Fail(field, "expected a whole number, found " + Describe(v));
    // Unsigned values are compared unsigned: 18446744073709551615 read as signed would become -1
    // and seem to fit.
    bool fits = v.is_number_unsigned()
                    ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                    : v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) Fail(field, "the number " + v.dump() + " does not fit in 32 bits");
    return static_cast<int>(v.get<std::int64_t>());
}

float AssetNode::Number(std::string_view field, const json& v, std::string_view what) const {
    if (!v.is_number()) Fail(field, "expected " + std::string(what) + ", found " + Describe(v));
    double d = v.get<double>();
    // Checked after narrowing, since 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(static_cast<float>(d)))
        Fail(field, "the number " + v.dump() + " is out of range");
    return static_cast<float>(d);
}

float AssetNode::Float(std::string_view field) const { return Number(field, Field(field), "a number"); }

namespace {

template <class T>
std::string RangeText(T low, T high) {
    // Going through JSON prints 0.5 as "0.5", where std::to_string would give "0.500000".
    auto text = [](T v) {
        nlohmann::json j = v;
        return j.dump();
    };
    return text(low) + " to " + text(high);
}

}  // namespace

int AssetNode::Int(std::string_view field, int low, int high) const {
    int v = Int(field);
    // Both bounds are allowed values.
    if (v < low || v > high)
        Fail(field, "the number " + std::to_string(v) + " is outside its range " + RangeText(low, high));
    return v;
}

float AssetNode::Float(std::string_view field, float low, float high) const {
    float v = Float(field);
    // Written as a negated test so that a NaN would fail too. The message quotes the number as the
    // document holds it, not the rounded float.
    if (!(v >= low && v <= high))
        Fail(field, "the number " + Field(field).dump() + " is outside its range " + RangeText(low, high));
    return v;
}

Vector3 AssetNode::Vector(std::string_view field, float low, float high) const {
    Vector3 v = Vector(field);
    // One range serves all three components, and a single one outside it fails the whole vector.
    for (float c : {v.x, v.y, v.z})
        if (!(c >= low && c <= high))
            Fail(field, "a component of " + Field(field).dump() + " is outside its range " + RangeText(low, high));
    return v;
}

std::string AssetNode::Text(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_string()) Fail(field, "expected a text, found " + Describe(v));
    return v.get<std::string>();
}

Vector3 AssetNode::Vector(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_array() || v.size() != 3)
        Fail(field, "expected an array of three numbers [x, y, z], found " + Describe(v));
    return {Number(field, v[0], "a number for x"), Number(field, v[1], "a number for y"),
            Number(field, v[2], "a number for z")};
}

Color AssetNode::Colour(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_array() || (v.size() != 3 && v.size() != 4))
        Fail(field, "expected an array [red, green, blue, alpha] of numbers from 0 to 1, found " +
                        Describe(v));
    // Alpha starts at 1, so a colour of three numbers is opaque: [1, 0.5, 0] gives 1, 0.5, 0, 1.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        c[i] = Number(field, v[i], "a number from 0 to 1");
        if (c[i] < 0 || c[i] > 1)
            Fail(field, "colour channel " + v[i].dump() + " is outside 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

std::vector<AssetNode> AssetNode::Array(std::string_view field) const {
    const json& v = Field(field);
    if (!v.is_array()) Fail(field, "expected an array, found " + Describe(v));
    // Children of the root drop the "top level" text. A root field Items gives "Items[0]", and a
    // field Parts inside that element gives "Items[0] > Parts[1]", with any label following its
    // index.
    std::string prefix = entry_ == "top level" ? std::string(field) : entry_ + " > " + std::string(field);
    std::vector<AssetNode> nodes;
    nodes.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::string entry = prefix + "[" + std::to_string(i) + "]" + Label(v[i]);
        // Thrown directly because Fail would name this node's entry instead of the element's. The
        // check also upholds what Field needs, that a node's value is an object.
        if (!v[i].is_object()) throw DataAssetError(*file_, entry, "expected an object, found " + Describe(v[i]));
        nodes.emplace_back(v[i], *file_, std::move(entry));
    }
    return nodes;
}

// Accepts either a listed name, matched exactly, or a listed number, and returns the number in
// both cases.
int AssetNode::EnumValue(std::string_view field, std::span<const AssetEnumName> names) const {
    const json& v = Field(field);
    std::string allowed;
    for (const auto& n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n.name);
    if (v.is_string()) {
        for (const auto& n : names)
            if (v.get<std::string>() == n.name) return n.value;
        Fail(field, "unknown value " + v.dump() + " (expected one of " + allowed + ")");
    }
    if (v.is_number_integer()) {
        // Int refuses a number beyond 32 bits before the list is searched.
        int value = Int(field);
        for (const auto& n : names)
            if (n.value == value) return value;
        Fail(field, "unknown value " + v.dump() + " (expected one of " + allowed + ")");
    }
    Fail(field, "expected one of " + allowed + ", found " + Describe(v));
}

}  // namespace pelorin
