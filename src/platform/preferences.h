#pragma once
// The key-value preferences store: integer and text values under text keys.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace pelorin {

class Preferences {
public:
    virtual ~Preferences() = default;
    // A missing key, or a value stored with the other type, answers the default.
    virtual std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, std::int64_t value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything written so far durable (the game calls it when it pauses or quits).
    virtual void Save() {}
};

// Kept in memory only: for tests and for runs without a save directory.
class MemoryPreferences : public Preferences {
public:
    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, std::int64_t value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }

private:
    std::map<std::string, std::variant<std::int64_t, std::string>> values_;
};

}  // namespace pelorin
