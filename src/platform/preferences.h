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
    // Makes everything written so far durable (the game calls it when it quits).
    virtual void Save() {}
    // The same, but without holding up the caller for the disk: it is done shortly after (the
    // game calls it when it pauses, which may come several times a minute).
    virtual void SaveSoon() { Save(); }

    // Writes made while a Transaction lives are committed together when it ends: a process killed
    // in between finds either all of them or none. Scopes nest; an inner one folds into the
    // outermost, which alone commits. Outside any scope every write is a commit of its own.
    class Transaction {
    public:
        explicit Transaction(Preferences& store) : store_(store) {
            if (store_.depth_++ == 0) store_.BeginTransaction();
        }
        ~Transaction() {
            if (--store_.depth_ == 0) store_.CommitTransaction();
        }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Preferences& store_;
    };

    bool InTransaction() const { return depth_ > 0; }

protected:
    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}

private:
    int depth_ = 0;
};

// Kept in memory only: for tests and for runs without a save directory.
// Its commits are the same as the file store's, so a test can watch them through Committed().
class MemoryPreferences : public Preferences {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Values = std::map<std::string, Value>;

    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, std::int64_t value) override { Write([&] { values_[key] = value; }); }
    void SetString(const std::string& key, const std::string& value) override { Write([&] { values_[key] = value; }); }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { Write([&] { values_.erase(key); }); }
    void DeleteAll() override { Write([&] { values_.clear(); }); }

    const Values& AllValues() const { return values_; }

protected:
    void CommitTransaction() override { Committed(); }
    // After every commit: what a process killed now would leave behind.
    virtual void Committed() {}

private:
    template <class F>
    void Write(F&& change) {
        change();
        if (!InTransaction()) Committed();
    }

    Values values_;
};

}  // namespace pelorin
