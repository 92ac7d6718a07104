#include "platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace pelorin {

namespace fs = std::filesystem;

namespace {

constexpr int kCommitsPerCheckpoint = 256;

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
    sqlite3_stmt* hasStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;

    // Background checkpoints run on a second connection, as WAL mode allows. Only one checkpoint
    // runs at a time, so Save() waits for a background one rather than skipping its own.
    std::thread worker;
    std::mutex mutex;
    std::mutex checkpointMutex;
    std::condition_variable wake;
    bool checkpointWanted = false;
    bool stopping = false;
    int commitsSinceCheckpoint = 0;
    std::string path;

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        for (sqlite3_stmt* s : {getStmt, setIntStmt, setTextStmt, hasStmt, deleteStmt, deleteAllStmt})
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

    // Opens the file and checks that it reads as our store. False when it is damaged; `busy` is
    // set when the file is merely locked by another program (then it is not damaged).
    bool OpenAndCheck(std::string& why, bool& busy) {
        busy = false;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return Fail(why, busy);
        sqlite3_busy_timeout(db, 2000);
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
        if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
            !Exec("PRAGMA wal_autocheckpoint=0") ||
            // No declared type on value: a text such as "42" must stay text, not become a number.
            !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)") || !PrepareStatements())
            return Fail(why, busy);
        return true;
    }

    bool Fail(std::string& why, bool& busy) {
        int code = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
        busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        why = db ? sqlite3_errmsg(db) : "cannot open";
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
               Prepare(upsert, &setTextStmt) && Prepare("SELECT 1 FROM prefs WHERE key=?1", &hasStmt) &&
               Prepare("DELETE FROM prefs WHERE key=?1", &deleteStmt) && Prepare("DELETE FROM prefs", &deleteAllStmt);
    }

    void FinalizeStatements() {
        for (sqlite3_stmt** s : {&getStmt, &setIntStmt, &setTextStmt, &hasStmt, &deleteStmt, &deleteAllStmt}) {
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
            if (sqlite3_open_v2(path.c_str(), &side, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                sqlite3_close(side);
                return;
            }
            sqlite3_busy_timeout(side, 50);
            std::unique_lock lock(mutex);
            while (!stopping) {
                wake.wait(lock, [&] { return stopping || checkpointWanted; });
                if (stopping) break;
                checkpointWanted = false;
                lock.unlock();
                bool done = CheckpointFrom(side);
                lock.lock();
                // A busy file (a long write, a slow machine) is tried again shortly, not left for
                // the next batch of commits.
                if (!done && !stopping) {
                    wake.wait_for(lock, std::chrono::milliseconds(20), [&] { return stopping; });
                    checkpointWanted = true;
                }
            }
            sqlite3_close(side);
        });
    }

    // One passive checkpoint through the worker's connection; false when it has to be tried again.
    bool CheckpointFrom(sqlite3* side) {
        std::lock_guard one(checkpointMutex);
        // A connection learns that the file is in WAL mode on a read; until then a checkpoint
        // through it does nothing at all. The read is repeated each time, since a first read can
        // fail while the game's connection is busy writing.
        if (sqlite3_exec(side, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        int logFrames = 0, copiedFrames = 0;
        int rc = sqlite3_wal_checkpoint_v2(side, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
        return rc == SQLITE_OK && logFrames >= 0;
    }

    void Committed() {
        if (++commitsSinceCheckpoint < kCommitsPerCheckpoint) return;
        commitsSinceCheckpoint = 0;
        {
            std::lock_guard lock(mutex);
            checkpointWanted = true;
        }
        wake.notify_one();
    }

    void Run(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) Log::Error(std::string("preferences write failed: ") + sqlite3_errmsg(db));
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        Committed();
    }
};

SqlitePreferences::SqlitePreferences(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    impl_->path = path_;
}

SqlitePreferences::~SqlitePreferences() = default;

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::string& path) {
    std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(path));
    std::string why;
    bool busy = false;
    if (!store->impl_->OpenAndCheck(why, busy)) {
        store->impl_->Close();
        std::error_code ec;
        if (busy) {
            Log::Error("the save file " + path + " is in use by another program (" + why + "); it was left as it is");
            return nullptr;
        }
        if (!fs::exists(fs::symlink_status(path, ec))) {
            Log::Error("cannot create a save file at " + path + ": " + why);
            return nullptr;
        }
        std::string aside = AsideName(path);
        fs::rename(path, aside, ec);
        if (ec) {
            Log::Error("the save file " + path + " cannot be read (" + why + ") and cannot be moved aside: " +
                       ec.message());
            return nullptr;
        }
        // The journal files belong to the damaged file: they go with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            if (fs::exists(fs::symlink_status(path + suffix, ignored))) fs::rename(path + suffix, aside + suffix, ignored);
        }
        Log::Error("the save file " + path + " cannot be read (" + why + "); it was moved to " + aside +
                   " and a fresh save was started");
        if (!store->impl_->OpenAndCheck(why, busy)) {
            Log::Error("cannot create a save file at " + path + ": " + why);
            return nullptr;
        }
    }
    store->impl_->StartWorker();
    return store;
}

std::int64_t SqlitePreferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    sqlite3_stmt* s = impl_->getStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::int64_t out = defaultValue;
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_INTEGER) out = sqlite3_column_int64(s, 0);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return out;
}

std::string SqlitePreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    sqlite3_stmt* s = impl_->getStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string out = defaultValue;
    if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_TEXT)
        out.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0));
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return out;
}

void SqlitePreferences::SetInt(const std::string& key, std::int64_t value) {
    sqlite3_stmt* s = impl_->setIntStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, value);
    impl_->Run(s);
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    sqlite3_stmt* s = impl_->setTextStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    impl_->Run(s);
}

bool SqlitePreferences::HasKey(const std::string& key) const {
    // Some keys are asked for every frame; a key once found stays until this store deletes it.
    if (present_.count(key)) return true;
    sqlite3_stmt* s = impl_->hasStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (found) present_.insert(key);
    return found;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    present_.erase(key);
    sqlite3_stmt* s = impl_->deleteStmt;
    sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    impl_->Run(s);
}

void SqlitePreferences::DeleteAll() {
    present_.clear();
    impl_->Run(impl_->deleteAllStmt);
}

void SqlitePreferences::Save() {
    // Called on pause and quit: fold the journal into the main file so the save stands alone.
    std::lock_guard one(impl_->checkpointMutex);
    sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    impl_->commitsSinceCheckpoint = 0;
}

}  // namespace pelorin
