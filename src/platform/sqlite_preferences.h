#pragma once
// The preferences store on disk: one SQLite file, WAL journal, synchronous=NORMAL, one prepared
// statement per operation. Automatic checkpoints are off on the game's connection (they would
// stall a frame); a worker thread checkpoints in the background, also when the game pauses, and
// Save() checkpoints at once when the game quits.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/preferences.h"

namespace pelorin {

class SqlitePreferences : public Preferences {
public:
    // Opens or creates the store at `path` (a new file readable by its owner only). A file that
    // cannot be read as a store is renamed to "<path>.corrupt-<UTC time>", a log line says so,
    // and a fresh store is made. A file, journal or directory refused to this user, a journal path
    // that is not a file, or a store that takes no writes is not damage: it is left as it is and
    // the answer is null, as when no store can be made at all; the log line (also put in
    // `whyNot`) names the file.
    static std::unique_ptr<SqlitePreferences> Open(const std::string& path, std::string* whyNot = nullptr);
    ~SqlitePreferences() override;

    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, std::int64_t value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    // Every write is in the journal already, which a process killed now keeps; folding it into
    // the main file (and waiting for the disk) is left to the worker thread. The worker folds
    // while the game goes on writing, so a game writing without rest (a fast headless run) can
    // outpace it, and only a fold with no write beside it lets the journal start over: a long
    // journal is folded at once.
    void SaveSoon() override;

    const std::string& Path() const { return path_; }
    // Pages in the journal as of the last commit (it starts over once folded in with no write
    // beside the fold). A pause folds a journal of kPagesToFoldAtOnce or more at once.
    int JournalPages() const;
    static constexpr int kPagesToFoldAtOnce = 1000;

    struct Impl;

protected:
    void BeginTransaction() override;
    void CommitTransaction() override;

private:
    explicit SqlitePreferences(std::string path);
    // What the file holds under a key, as last read or written through this store (the game's
    // store is the file's only writer). Many values are saved on a timer or on every change of
    // something else whether or not they moved: a write of the value already there is no commit,
    // and a key asked for every frame is read from the file once.
    struct Absent {};
    struct Other {};  // a value of neither type: both getters answer their default
    using Known = std::variant<Absent, Other, std::int64_t, std::string>;
    const Known& Lookup(const std::string& key) const;
    template <class T>
    void Write(const std::string& key, const T& value);

    std::string path_;
    std::unique_ptr<Impl> impl_;
    mutable std::unordered_map<std::string, Known> known_;
};

// $XDG_DATA_HOME/pelorin, else ~/.local/share/pelorin.
std::string DefaultSaveDirectory();

}  // namespace pelorin
