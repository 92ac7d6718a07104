#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>
#include <type_traits>

#include "platform/log.h"

namespace pelorin {

namespace fs = std::filesystem;

namespace {

constexpr int kCommitsPerCheckpoint = 256;
constexpr std::chrono::milliseconds kFirstRetry{20}, kLastRetry{2000};
constexpr int kFailuresToReport = 5;

std::string UtcStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// "<path>.corrupt-<UTC time>", with a counter when that name is taken: an earlier damaged file
// moved aside in the same second must not be overwritten.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + UtcStamp();
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)) || fs::exists(fs::symlink_status(name + "-wal", ec));
         ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

std::string DefaultSaveDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "pelorin").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "pelorin").string();
    return "pelorin-save";
}

struct SqlitePreferences::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* getStmt = nullptr;
    sqlite3_stmt* setIntStmt = nullptr;
    sqlite3_stmt* setTextStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    sqlite3_stmt* beginStmt = nullptr;
    sqlite3_stmt* commitStmt = nullptr;
    sqlite3_stmt* rollbackStmt = nullptr;
    bool inTransaction = false;
    bool transactionWanted = false;  // a scope is open, its transaction not yet started
    bool denied = false;

    // Background checkpoints run on a second connection, as WAL mode allows. Only one checkpoint
    // runs at a time, so Save() waits for a background one rather than skipping its own.
    std::thread worker;
    std::mutex mutex;
    std::mutex checkpointMutex;
    std::condition_variable wake;
    bool checkpointWanted = false;
    bool stopping = false;
    int commitsSinceCheckpoint = 0;
    int journalFrames = 0;  // pages in the journal after the last commit
    std::string path;

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        for (sqlite3_stmt* s : {getStmt, setIntStmt, setTextStmt, deleteStmt, deleteAllStmt, beginStmt,
                                commitStmt, rollbackStmt})
            sqlite3_finalize(s);
        if (db) {
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            sqlite3_close(db);
        }
    }

    bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool Prepare(const char* sql, sqlite3_stmt** stmt) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
    }

    // Opens the file and checks that it reads as our store and takes writes. False when it does
    // not; `busy` is set when the file is merely locked by another program, `denied` when the
    // system refuses access to it (in neither case is it damaged).
    bool OpenAndCheck(std::string& why, bool& busy) {
        busy = false;
        denied = false;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return Fail(why, busy);
        sqlite3_busy_timeout(db, 2000);
        if (sqlite3_db_readonly(db, "main") == 1) {
            why = "the file is read-only";
            denied = true;
            return false;
        }
        // Only reads until the file is known to be ours: a damaged or foreign file must be moved
        // aside exactly as it was found.
        if (!Exec("SELECT count(*) FROM sqlite_master")) return Fail(why, busy);
        sqlite3_stmt* check = nullptr;
        if (!Prepare("PRAGMA quick_check", &check)) return Fail(why, busy);
        int rc = sqlite3_step(check);
        std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return Fail(why, busy);
        if (verdict != "ok") {
            why = "integrity check failed: " + verdict;
            return false;
        }
        if (HasPrefsTable()) {
            if (!PrepareStatements()) return Fail(why, busy);  // a table of that name that is not ours
            FinalizeStatements();  // the journal mode changes below want no statements around
        }
        // Small pages for a small store: a commit changes a row or two, and each one writes
        // (and checksums) whole pages into the journal. Only a new file takes it; an existing
        // save keeps the size it was made with.
        Exec("PRAGMA page_size=1024");
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
            !Exec("PRAGMA wal_autocheckpoint=0") ||
            // No declared type on value: a text such as "42" must stay text, not become a number.
            !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)") || !PrepareStatements())
            return Fail(why, busy);
        // A store that opens but would refuse the first save is found now, not after a session
        // of play that could not be kept.
        if (!Exec("BEGIN IMMEDIATE")) return Fail(why, busy);
        Exec("ROLLBACK");
        // Told after every commit (automatic checkpoints, which would use it, are off).
        sqlite3_wal_hook(
            db,
            [](void* self, sqlite3*, const char*, int frames) {
                static_cast<Impl*>(self)->journalFrames = frames;
                return SQLITE_OK;
            },
            this);
        return true;
    }

    bool Fail(std::string& why, bool& busy) {
        int code = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
        int primary = code & 0xff;
        int err = db ? sqlite3_system_errno(db) : 0;
        busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
        denied = primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
                 err == EACCES || err == EPERM || err == EROFS;
        why = db ? sqlite3_errmsg(db) : "cannot open";
        if (err != 0 && denied) why += std::string(" (") + std::strerror(err) + ")";
        return false;
    }

    bool HasPrefsTable() {
        sqlite3_stmt* s = nullptr;
        bool found = Prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'", &s) &&
                     sqlite3_step(s) == SQLITE_ROW;
        sqlite3_finalize(s);
        return found;
    }

    bool PrepareStatements() {
        const char* upsert = "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value";
        return Prepare("SELECT value FROM prefs WHERE key=?1", &getStmt) && Prepare(upsert, &setIntStmt) &&
               Prepare(upsert, &setTextStmt) &&
               Prepare("DELETE FROM prefs WHERE key=?1", &deleteStmt) && Prepare("DELETE FROM prefs", &deleteAllStmt) &&
               // Immediate: the write lock is taken at the start, so the commit cannot be refused
               // for a reader that got in between.
               Prepare("BEGIN IMMEDIATE", &beginStmt) && Prepare("COMMIT", &commitStmt) &&
               Prepare("ROLLBACK", &rollbackStmt);
    }

    void FinalizeStatements() {
        for (sqlite3_stmt** s : {&getStmt, &setIntStmt, &setTextStmt, &deleteStmt, &deleteAllStmt, &beginStmt,
                                 &commitStmt, &rollbackStmt}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }

    void Close() {
        FinalizeStatements();
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    void StartWorker() {
        worker = std::thread([this] {
            sqlite3* side = nullptr;
            int failures = 0;
            auto backoff = kFirstRetry;
            std::unique_lock lock(mutex);
            while (!stopping) {
                wake.wait(lock, [&] { return stopping || checkpointWanted; });
                if (stopping) break;
                checkpointWanted = false;
                lock.unlock();
                std::string why;
                bool done = CheckpointFrom(side, why);
                lock.lock();
                if (done) {
                    if (failures >= kFailuresToReport)
                        Log::Info("background checkpoints of " + path + " work again");
                    failures = 0;
                    backoff = kFirstRetry;
                    continue;
                }
                // A busy file (a long write, a slow machine) is tried again shortly rather than
                // left for the next batch of commits; a file that keeps refusing is tried less
                // and less often. Save() still folds the journal in on pause and quit.
                ++failures;
                if (failures == 1 || failures == kFailuresToReport)
                    Log::Warning("background checkpoint of " + path + " failed (" + why + ")" +
                                 (failures == 1 ? "; trying again"
                                                : "; it keeps failing, tried again at most every " +
                                                      std::to_string(kLastRetry.count()) + " ms"));
                if (stopping) break;
                wake.wait_for(lock, backoff, [&] { return stopping; });
                backoff = std::min(backoff * 2, kLastRetry);
                checkpointWanted = true;
            }
            lock.unlock();
            sqlite3_close(side);
        });
    }

    // One passive checkpoint through the worker's connection, opened on first use (and again
    // after it could not be); false with the reason when it has to be tried again.
    bool CheckpointFrom(sqlite3*& side, std::string& why) {
        std::lock_guard one(checkpointMutex);
        if (!side) {
            // Never creates: the file is the game's, and a missing one is not to be replaced.
            if (sqlite3_open_v2(path.c_str(), &side, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                why = std::string("its connection cannot open the file: ") + (side ? sqlite3_errmsg(side) : "no memory");
                sqlite3_close(side);
                side = nullptr;
                return false;
            }
            sqlite3_busy_timeout(side, 50);
        }
        // A connection learns that the file is in WAL mode on a read; until then a checkpoint
        // through it does nothing at all. The read is repeated each time, since a first read can
        // fail while the game's connection is busy writing.
        if (sqlite3_exec(side, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(side);
            // The file may have gone from under the connection: open it afresh next time.
            sqlite3_close(side);
            side = nullptr;
            return false;
        }
        int logFrames = 0, copiedFrames = 0;
        int rc = sqlite3_wal_checkpoint_v2(side, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
        if (rc == SQLITE_OK && logFrames >= 0) return true;
        why = sqlite3_errmsg(side);
        return false;
    }

    void Committed() {
        if (++commitsSinceCheckpoint < kCommitsPerCheckpoint) return;
        AskForCheckpoint();
    }

    void AskForCheckpoint() {
        commitsSinceCheckpoint = 0;
        {
            std::lock_guard lock(mutex);
            checkpointWanted = true;
        }
        wake.notify_one();
    }

    bool Step(sqlite3_stmt* s, const char* what) {
        int rc = sqlite3_step(s);
        bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
        if (!ok) Log::Error(std::string("preferences ") + what + " failed: " + sqlite3_errmsg(db));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return ok;
    }

    // False when the write was refused.
    bool Run(sqlite3_stmt* s) {
        // A scope's transaction starts with its first write: a scope whose writes all change
        // nothing takes no lock and makes no commit.
        if (transactionWanted && !inTransaction) {
            transactionWanted = false;
            inTransaction = Step(beginStmt, "transaction start");
        }
        bool ok = Step(s, "write");
        if (!inTransaction) Committed();
        return ok;
    }

    void Begin() { transactionWanted = true; }

    // False when the commit was refused and the scope's writes were undone.
    bool Commit() {
        transactionWanted = false;
        if (!inTransaction) return true;
        inTransaction = false;
        // A refused commit leaves the transaction open; it is undone, so the store keeps the
        // last whole state rather than half of this one.
        bool ok = Step(commitStmt, "commit");
        if (!ok && !sqlite3_get_autocommit(db)) Step(rollbackStmt, "rollback");
        Committed();
        return ok;
    }
};

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    impl_->path = path_;
}

SqlitePreferences::~SqlitePreferences() = default;

namespace {

// Why the store at `path` cannot be used although nothing is damaged, or "": the file, its
// journal files or its directory are refused to this user, or a journal path is not a file.
std::string AccessProblem(const std::string& path) {
    struct stat st {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string journal = path + suffix;
        if (lstat(journal.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode)) return "the save file's journal " + journal + " is not a file";
        if (access(journal.c_str(), R_OK | W_OK) != 0)
            return "the save file's journal " + journal + " cannot be read and written: " + std::strerror(errno);
    }
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), R_OK | W_OK) != 0)
        return "the save file " + path + " cannot be read and written: " + std::strerror(errno);
    const std::string parent = fs::path(path).parent_path().string();
    const std::string dir = parent.empty() ? std::string(".") : parent;
    if (stat(dir.c_str(), &st) == 0 && access(dir.c_str(), W_OK | X_OK) != 0)
        return "the save file " + path + " cannot be written: its directory " + dir + " takes no files (" +
               std::strerror(errno) + ")";
    return {};
}

// A new save is readable by its owner only; SQLite gives its journal files the same mode.
void CreatePrivately(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path, std::string* whyNot) {
    auto refuse = [&](const std::string& message) -> std::unique_ptr<SqlitePreferences> {
        Log::Error(message);
        if (whyNot) *whyNot = message;
        return nullptr;
    };
    // Refused access is not damage: such a file is never moved aside.
    if (std::string problem = AccessProblem(path); !problem.empty())
        return refuse(problem + "; it was left as it is");
    CreatePrivately(path);
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(path));
    std::string why;
    bool busy = false;
    if (!store->impl_->OpenAndCheck(why, busy)) {
        store->impl_->Close();
        std::error_code ec;
        if (busy)
            return refuse("the save file " + path + " is in use by another program (" + why + "); it was left as it is");
        if (store->impl_->denied)
            return refuse("the save file " + path + " cannot be written (" + why + "); it was left as it is");
        if (!fs::exists(fs::symlink_status(path, ec))) return refuse("cannot create a save file at " + path + ": " + why);
        std::string aside = AsideName(path);
        fs::rename(path, aside, ec);
        if (ec)
            return refuse("the save file " + path + " cannot be read (" + why + ") and cannot be moved aside: " +
                          ec.message());
        // The journal files belong to the damaged file: they go with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            if (fs::exists(fs::symlink_status(path + suffix, ignored))) fs::rename(path + suffix, aside + suffix, ignored);
        }
        Log::Error("the save file " + path + " cannot be read (" + why + "); it was moved to " + aside +
                   " and a fresh save was started");
        CreatePrivately(path);
        if (!store->impl_->OpenAndCheck(why, busy)) {
            store->impl_->Close();
            return refuse("cannot create a save file at " + path + ": " + why);
        }
    }
    store->impl_->StartWorker();
    return store;
}

const SqlitePreferences::Known& SqlitePreferences::Lookup(const std::string& key) const {
    auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    sqlite3_stmt* s = impl_->getStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    Known value = Absent{};
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(s, 0)) {
            case SQLITE_INTEGER: value = sqlite3_column_int64(s, 0); break;
            case SQLITE_TEXT:
                value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                break;
            default: value = Other{};
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // A read that failed (a busy or failing disk) answers the default now and is tried again
    // next time rather than remembered.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        static const Known kUnread = Absent{};
        return kUnread;
    }
    return known_.insert_or_assign(key, std::move(value)).first->second;
}

std::int64_t SqlitePreferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    const Known& value = Lookup(key);
    const std::int64_t* number = std::get_if<std::int64_t>(&value);
    return number ? *number : defaultValue;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const Known& value = Lookup(key);
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : defaultValue;
}

bool SqlitePreferences::HasKey(const std::string& key) const { return !std::holds_alternative<Absent>(Lookup(key)); }

template <class T>
void SqlitePreferences::Write(const std::string& key, const T& value) {
    auto found = known_.find(key);
    if (found != known_.end()) {
        const T* same = std::get_if<T>(&found->second);
        if (same && *same == value) return;
    }
    sqlite3_stmt* s = std::is_same_v<T, std::string> ? impl_->setTextStmt : impl_->setIntStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if constexpr (std::is_same_v<T, std::string>)
        sqlite3_bind_text(s, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(s, 2, value);
    // A refused write leaves the file as it was, which is then read again when asked for.
    if (impl_->Run(s))
        known_.insert_or_assign(key, Known(value));
    else
        known_.erase(key);
}

void SqlitePreferences::SetInt(const std::string& key, std::int64_t value) { Write(key, value); }

void SqlitePreferences::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void SqlitePreferences::DeleteKey(const std::string& key) {
    sqlite3_stmt* s = impl_->deleteStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (impl_->Run(s))
        known_.insert_or_assign(key, Known(Absent{}));
    else
        known_.erase(key);
}

void SqlitePreferences::DeleteAll() {
    // Every key is absent now, whether known or not: forgetting them all reads them afresh.
    impl_->Run(impl_->deleteAllStmt);
    known_.clear();
}

void SqlitePreferences::BeginTransaction() { impl_->Begin(); }

void SqlitePreferences::CommitTransaction() {
    // An undone transaction leaves values this store no longer knows: they are read again.
    if (!impl_->Commit()) known_.clear();
}

int SqlitePreferences::JournalPages() const { return impl_->journalFrames; }

void SqlitePreferences::SaveSoon() {
    if (impl_->journalFrames >= kPagesToFoldAtOnce)
        Save();
    else
        impl_->AskForCheckpoint();
}

void SqlitePreferences::Save() {
    // Called on quit: fold the journal into the main file so the save stands alone.
    std::lock_guard one(impl_->checkpointMutex);
    sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    impl_->commitsSinceCheckpoint = 0;
}

}  // namespace pelorin
