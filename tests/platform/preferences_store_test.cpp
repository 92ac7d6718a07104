// The preferences store: the same contract for the in-memory and the SQLite store, then what
// only the file store does (persistence, checkpoints, damaged files).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <thread>

#include "testkit/commit_log.h"
#include "testkit/temp_dir.h"
#include "testkit/without_file_override.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sqlite_preferences.h"

namespace pelorin {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory, named after this suite.
class TempDir : public testing::TempDir {
public:
    // Fixes the name prefix, so a fixture or test can declare a directory without arguments.
    TempDir() : testing::TempDir("pelorin-prefs") {}
};

// --- The contract both stores keep -------------------------------------------------------

struct StoreMaker {
    // Becomes part of the test's name, so it has to be a single word.
    const char* name;
    // Opens an empty store; the directory is there for a store that needs a file.
    std::function<std::unique_ptr<Preferences>(const TempDir&)> make;
    // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const StoreMaker& m, std::ostream* os) { *os << m.name; }
};

// Gives each contract test a new store of the kind under test. The leading colons pick
// GoogleTest's namespace, since a plain testing here means pelorin::testing.
class PreferencesContract : public ::testing::TestWithParam<StoreMaker> {
protected:
    void SetUp() override {
        store = GetParam().make(dir);
        // A fatal failure in SetUp skips the test body, so the bodies can dereference the store
        // without checking it.
        ASSERT_NE(store, nullptr);
    }
    // Declared before the store so that it is destroyed after it: the store closes its file while
    // the directory still stands.
    TempDir dir;
    std::unique_ptr<Preferences> store;
};

TEST_P(PreferencesContract, TypesAndDefaults) {
    Preferences& p = *store;
    EXPECT_EQ(p.GetInt("missing"), 0);
    EXPECT_EQ(p.GetInt("missing", 42), 42);
    EXPECT_EQ(p.GetString("missing"), "");
    EXPECT_EQ(p.GetString("missing", "none"), "none");

    // The two ends of the 64-bit range fail if a store narrows its numbers to 32 bits or passes
    // them through a double.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    p.SetInt("coins", 1234);
    p.SetInt("big", big);
    p.SetInt("small", small);
    p.SetString("name", "Pilot");
    p.SetString("digits", "42");  // a text of digits stays a text
    p.SetString("empty", "");
    p.SetString("moment", "01/01/2000 00:00:00");
    p.SetString("unicode", "飞机 ✈ طائرة");
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    p.SetString("nul inside", std::string("a\0b", 3));
    EXPECT_EQ(p.GetInt("coins"), 1234);
    EXPECT_EQ(p.GetInt("big"), big);
    EXPECT_EQ(p.GetInt("small"), small);
    EXPECT_EQ(p.GetString("name"), "Pilot");
    EXPECT_EQ(p.GetString("digits", "default"), "42");
    // An empty text is a value, so the default must not take its place.
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("moment"), "01/01/2000 00:00:00");
    EXPECT_EQ(p.GetString("unicode"), "飞机 ✈ طائرة");
    EXPECT_EQ(p.GetString("nul inside"), std::string("a\0b", 3));

    // Read with the other type: the default, never a conversion.
    EXPECT_EQ(p.GetInt("digits", -1), -1);
    EXPECT_EQ(p.GetInt("name", -1), -1);
    EXPECT_EQ(p.GetString("coins", "default"), "default");

    // Writing the other type replaces the value and its type.
    p.SetString("coins", "many");
    EXPECT_EQ(p.GetString("coins"), "many");
    // The key holds one value with one type: the old number is gone, not hidden behind the text.
    EXPECT_EQ(p.GetInt("coins", -1), -1);
    p.SetInt("coins", 5);
    EXPECT_EQ(p.GetInt("coins"), 5);
}

TEST_P(PreferencesContract, HasDeleteAndDeleteAll) {
    Preferences& p = *store;
    EXPECT_FALSE(p.HasKey("a"));
    // Zero is also what GetInt gives for a missing key, so only HasKey can show that this one
    // exists.
    p.SetInt("a", 0);
    p.SetString("b", "x");
    p.SetInt("", 7);  // even an empty key is a key
    EXPECT_TRUE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("", -1), 7);
    p.DeleteKey("a");
    // Deleting a key that is not there does nothing and is no error.
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 9), 9);
    EXPECT_TRUE(p.HasKey("b"));
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey(""));
    // The store stays usable after it has been emptied.
    p.SetInt("after", 1);
    EXPECT_EQ(p.GetInt("after"), 1);
    // Save must not change what can be read, whatever it does underneath.
    p.Save();
    EXPECT_EQ(p.GetInt("after"), 1);
}

TEST_P(PreferencesContract, WritesInsideNestedTransactionsReadBackAtOnceAndAfterwards) {
    Preferences& p = *store;
    {
        // The scope ends with the variable, so the braces decide when the writes are committed.
        Preferences::Transaction outer(p);
        p.SetString("coins", "1.24");
        {
            Preferences::Transaction inner(p);
            // Written in the inner scope and read again below, once in the outer scope and once
            // after both have ended.
            p.SetInt("unit", 1);
            EXPECT_TRUE(p.InTransaction());
        }
        EXPECT_TRUE(p.InTransaction()) << "an inner scope does not end the outer one";
        EXPECT_EQ(p.GetInt("unit"), 1);
        // Deleting an absent key is allowed inside a transaction as well.
        p.DeleteKey("gone");
    }
    EXPECT_FALSE(p.InTransaction());
    EXPECT_EQ(p.GetString("coins"), "1.24");
    EXPECT_EQ(p.GetInt("unit"), 1);
    p.SetInt("after", 2);  // back to one commit per write
    EXPECT_EQ(p.GetInt("after"), 2);
}

// Runs every contract test once per store. The last argument names the runs, and GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(StoreMaker{"Memory", [](const TempDir&) { return std::make_unique<MemoryPreferences>(); }},
                      StoreMaker{"Sqlite",
                                 [](const TempDir& d) -> std::unique_ptr<Preferences> {
                                     return SqlitePreferences::Open((d / "prefs.db").string());
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses a store that keeps a record of each commit, so the number of commits can be counted as well
// as the values read.
TEST(MemoryPreferences, CommitsOncePerOutermostTransaction) {
    testing::CommitLog p;
    p.SetInt("a", 1);
    {
        Preferences::Transaction outer(p);
        p.SetInt("b", 2);
        {
            Preferences::Transaction inner(p);
            // The end of this inner scope must add no commit; d is still written after it and
            // belongs to the same one.
            p.SetInt("c", 3);
        }
        p.SetInt("d", 4);
        // The one commit so far is that of a, written before the scope opened.
        EXPECT_EQ(p.commits.size(), 1u) << "nothing is committed before the outer scope ends";
    }
    ASSERT_EQ(p.commits.size(), 2u);
    // A commit's record holds the whole store and not just what changed: a from before plus b, c
    // and d make 4.
    EXPECT_EQ(p.commits[1].size(), 4u);
}

// --- The file store ----------------------------------------------------------------------

std::string ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes untouched, which the comparisons of damaged files rely on.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    // Replaces whatever the file held before.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Reads one text value from a database file with a connection of its own.
std::string PeekText(const fs::path& db, const std::string& key) {
    sqlite3* c = nullptr;
    // Also the answer when the file does not open, has no prefs table or cannot be read, so a
    // caller that polls can simply try again.
    std::string out = "<none>";
    // Read-only mode never creates a missing file, so a look cannot leave a new database behind.
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(c, "SELECT value FROM prefs WHERE key=?1", -1, &s, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(s) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        // The statement has to go before its connection, because sqlite3_close refuses to close
        // while one is open.
        sqlite3_finalize(s);
    }
    sqlite3_close(c);
    return out;
}

// Lists what the store moved out of the way for the given name. Journal and shared-memory files
// are left out, so one damaged store counts once even if they moved with it.
std::vector<fs::path> AsideFiles(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string f = e.path().filename().string();
        // rfind with position 0 matches only at the start of the name.
        if (f.rfind(name + ".corrupt-", 0) == 0 && f.find("-wal") == std::string::npos &&
            f.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    // A directory is listed in no particular order, so sorting makes the result the same on every
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> AsideFiles(const TempDir& dir, const std::string& name) { return AsideFiles(dir.Path(), name); }

TEST(SqlitePreferences, ValuesOutliveTheStoreInWalMode) {
    TempDir dir;
    std::string path = (dir / "prefs.db").string();
    {
        auto p = SqlitePreferences::Open(path);
        ASSERT_NE(p, nullptr);
        // The inner block closes the store, so the checks after it can be met only from the file.
        p->SetInt("level", 12);
        p->SetString("digits", "007");
        p->SetString("gone", "x");
        p->DeleteKey("gone");
    }
    auto p = SqlitePreferences::Open(path);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetInt("level"), 12);
    // Had the digits been kept as a number, the leading zeros would be lost.
    EXPECT_EQ(p->GetString("digits"), "007");
    EXPECT_FALSE(p->HasKey("gone"));

    // WAL mode is recorded in the database file, so an unrelated connection sees it as well.
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &c), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(c, "PRAGMA journal_mode", -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    sqlite3_finalize(s);
    sqlite3_close(c);
}

// Values saved on a timer are often the ones already there: such a write, or a whole scope of
// them, takes no lock on the file and makes no commit. Here another connection holds the write
// lock, so any real write would wait for it and then fail with a log line.
TEST(SqlitePreferences, WritingTheValueAlreadyThereMakesNoCommit) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    {
        auto p = SqlitePreferences::Open(path.string());
        ASSERT_NE(p, nullptr);
        p->SetInt("speed up", 40);
        p->SetString("last online", "03/04/2026 10:00:00");
        p->SetString("empty", "");
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.string().c_str(), &other), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, without having to write anything first.
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        {
            LogCapture logs;
            // The same value outside any transaction; the two writes below repeat values inside
            // one.
            p->SetInt("speed up", 40);
            Preferences::Transaction together(*p);
            p->SetString("last online", "03/04/2026 10:00:00");
            p->SetString("empty", "");
            EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front().text;
        }
        // Frees the lock before the writes below, which do change something and need it.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The same digits as text, or the same number again after text, are changes.
        p->SetString("speed up", "40");
        // Equal digits are not enough to skip a write: the type changed from number to text, so a
        // read as a number gives the default.
        EXPECT_EQ(p->GetInt("speed up", -1), -1);
        p->SetInt("speed up", 40);
        // After the delete, the same empty text is a change again and has to be written.
        p->DeleteKey("empty");
        p->SetString("empty", "");
    }
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    // Read through a newly opened store, so the last change of type must have reached the file.
    EXPECT_EQ(p->GetInt("speed up"), 40);
    EXPECT_EQ(p->GetString("last online"), "03/04/2026 10:00:00");
    EXPECT_TRUE(p->HasKey("empty"));
}

// New saves are made with small pages; a save made before, with the usual large ones, opens,
// reads and takes writes as it is.
TEST(SqlitePreferences, ASaveWithLargerPagesStaysAsItWas) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    // Asks the file itself through a connection of its own; 0 means that some step failed.
    auto pageSize = [&] {
        sqlite3* c = nullptr;
        int size = 0;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_open(path.c_str(), &c) == SQLITE_OK &&
            sqlite3_prepare_v2(c, "PRAGMA page_size", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            size = sqlite3_column_int(s, 0);
        // Finalizing and closing accept null, so this also holds when an earlier step failed.
        sqlite3_finalize(s);
        sqlite3_close(c);
        return size;
    };
    {
        sqlite3* c = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &c), SQLITE_OK);
        // Builds the older kind of save by hand. The page size has to come first, because SQLite
        // fixes it when the database is first written and does not change it in WAL mode.
        ASSERT_EQ(sqlite3_exec(c,
                               "PRAGMA page_size=4096; PRAGMA journal_mode=WAL;"
                               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value);"
                               "INSERT INTO prefs VALUES('PlayerLevel', 7);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(c);
    }
    {
        auto p = SqlitePreferences::Open(path.string());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetInt("PlayerLevel"), 7);
        // A real change, so the store writes into the file with large pages and does not just read
        // it.
        p->SetInt("PlayerLevel", 8);
    }
    // Neither opening nor writing converted the file.
    EXPECT_EQ(pageSize(), 4096);
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetInt("PlayerLevel"), 8);
    // Closes the store before its files are deleted.
    p.reset();
    // The journal files may already be gone after the close; remove just returns false for a
    // missing file.
    for (const char* file : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) fs::remove(dir / file);
    ASSERT_NE(SqlitePreferences::Open(path.string()), nullptr);
    // The same path without an old file gives a new save, which gets the small pages.
    EXPECT_EQ(pageSize(), 1024);
}

// Copies only the main file before and after Save. A copy under another name has no journal beside
// it, so PeekText sees just what the main file holds.
TEST(SqlitePreferences, SaveFoldsTheJournalIntoTheMainFile) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    p->SetString("last online", "03/04/2026 10:00:00");
    // The main file alone, without its journal, does not have the value yet...
    fs::copy_file(path, dir / "before.db");
    // The write is committed already, but its pages are still in the journal.
    EXPECT_EQ(PeekText(dir / "before.db", "last online"), "<none>");
    p->Save();
    // ...and after Save it does.
    fs::copy_file(path, dir / "after.db");
    // No waiting here: the value must be in the main file by the time Save returns.
    EXPECT_EQ(PeekText(dir / "after.db", "last online"), "03/04/2026 10:00:00");
}

// The pause's save: the caller is not held up, the value is in the journal at once (a second
// connection reads it), and the worker folds it into the main file shortly after.
TEST(SqlitePreferences, SaveSoonFoldsTheJournalInTheBackground) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    p->SetString("last online", "03/04/2026 10:00:00");
    p->SaveSoon();
    // Opened while the first store is still open, so the value cannot come from a close that
    // tidied up.
    auto reopened = SqlitePreferences::Open(path.string());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("last online"), "03/04/2026 10:00:00");
    bool folded = false;
    // Waits at most 500 * 10 ms = 5 s and stops as soon as the value is seen.
    for (int tries = 0; tries < 500 && !folded; ++tries) {
        // A copy may catch the file in the middle of a checkpoint. It then reads as not there yet,
        // and the next try overwrites it.
        fs::copy_file(path, dir / "copy.db", fs::copy_options::overwrite_existing);
        folded = PeekText(dir / "copy.db", "last online") == "03/04/2026 10:00:00";
        if (!folded) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(folded) << "the main file alone never had the value";
}

// A journal the worker could not keep short (writes without rest) is folded in at once.
TEST(SqlitePreferences, SaveSoonFoldsALongJournalAtOnce) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    // Each round writes a new number, since a repeated value would make no commit and add no
    // pages. The limit of 20000 ends the loop if the worker keeps the journal short.
    for (int i = 0; i < 20000 && p->JournalPages() < SqlitePreferences::kPagesToFoldAtOnce; ++i)
        p->SetInt("speed up", i);
    // Tells the two ways out of the loop apart: the journal must really be long enough, or the
    // rest would prove nothing.
    ASSERT_GE(p->JournalPages(), SqlitePreferences::kPagesToFoldAtOnce);
    p->SetString("last online", "03/04/2026 10:00:00");
    p->SaveSoon();
    fs::copy_file(path, dir / "copy.db");
    // Unlike in the test above there is no polling, because here SaveSoon has to finish the fold
    // before it returns.
    EXPECT_EQ(PeekText(dir / "copy.db", "last online"), "03/04/2026 10:00:00");
}

TEST(SqlitePreferences, WorkerCheckpointsInTheBackground) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    std::uintmax_t before = fs::file_size(path);
    // 300 rows of 512 characters are 153,600 bytes, far more than a new store holds.
    std::string row(512, 'x');
    for (int i = 0; i < 300; ++i) p->SetString("key" + std::to_string(i), row);
    // No Save and no automatic checkpoint: only the worker thread's checkpoint moves pages from
    // the journal into the main file. (Writes went on while it ran, so the main file alone need
    // not be complete yet; Save makes it so.)
    bool grown = false;
    for (int tries = 0; tries < 500 && !grown; ++tries) {
        // Growth beyond the size of the texts themselves shows that pages were moved in bulk.
        grown = fs::file_size(path) > before + 300 * 512;
        if (!grown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(grown) << "main file stayed at " << fs::file_size(path) << " bytes";
    // The store reads main file and journal together, so this holds however far the worker has
    // come.
    EXPECT_EQ(p->GetString("key299"), row);
}

// A child process writes two keys in one transaction and dies with or without ending it; the
// store it leaves holds both or neither, never one.
TEST(SqlitePreferences, AProcessKilledInsideATransactionLeavesNoneOfItsWrites) {
    // The same child twice: once it dies with the scope open and once just after the scope ended.
    for (bool endsScope : {false, true}) {
        SCOPED_TRACE(endsScope ? "killed after the scope" : "killed inside the scope");
        TempDir dir;
        std::string path = (dir / "prefs.db").string();
        {
            // The block closes the store before the fork. An SQLite connection must not be carried
            // into a child process, and fork copies only the calling thread.
            auto p = SqlitePreferences::Open(path);
            ASSERT_NE(p, nullptr);
            p->SetString("coins", "999.5");
            p->SetInt("unit", 0);
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto p = SqlitePreferences::Open(path);
            // A code of its own, so a failed open is not mistaken for the planned death; the
            // parent accepts only 0.
            if (!p) _exit(3);
            {
                Preferences::Transaction together(*p);
                p->SetString("coins", "1.24");
                p->SetInt("unit", 1);
                // _exit runs no destructors, so the transaction never ends and the store is never
                // closed, much as in a kill.
                if (!endsScope) _exit(0);
            }
            // The scope has ended but the store is still open, so the parent must find the writes
            // without an orderly close.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Both ways of dying exit with 0, so this checks only that the child got as far as it
        // should.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        auto p = SqlitePreferences::Open(path);
        ASSERT_NE(p, nullptr);
        // With the scope ended the pair is "1.24" and 1, otherwise the old "999.5" and 0; a mix
        // fails one of the two checks.
        EXPECT_EQ(p->GetString("coins"), endsScope ? "1.24" : "999.5");
        EXPECT_EQ(p->GetInt("unit", -1), endsScope ? 1 : 0);
    }
}

// One way to spoil a save, under a name that becomes part of the test's name.
struct Damage {
    const char* name;
    // Leaves something unusable at the given path, where nothing exists yet.
    std::function<void(const fs::path&)> make;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

// Needs no state of its own; it only carries the kind of damage.
class SqliteDamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteDamagedFile, IsMovedAsideAndAFreshStoreIsUsed) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    GetParam().make(path);
    // Looked up before opening, because afterwards the path belongs to the fresh store.
    bool wasDirectory = fs::is_directory(path);
    std::string original = wasDirectory ? "" : ReadFile(path);
    // Starts after the damage is done, so lines logged while a store was being built for it are
    // not captured.
    LogCapture logs;

    auto p = SqlitePreferences::Open(path.string());
    ASSERT_NE(p, nullptr);
    // The fresh store is empty; nothing is salvaged from the damaged one.
    EXPECT_FALSE(p->HasKey("coins"));
    p->SetInt("coins", 3);
    EXPECT_EQ(p->GetInt("coins"), 3);

    auto aside = AsideFiles(dir, "prefs.db");
    // Exactly one: the file was moved, and moved only once.
    ASSERT_EQ(aside.size(), 1u);
    // The damaged bytes are kept exactly as they were.
    if (wasDirectory)
        EXPECT_TRUE(fs::is_directory(aside[0]));
    else
        EXPECT_TRUE(ReadFile(aside[0]) == original) << "the damaged file was changed before it was moved";
    EXPECT_TRUE(logs.ContainsSubstring(aside[0].string())) << "the log line names where the file went";
    // The fresh store is a real file that keeps what is written to it.
    p.reset();
    // The first store is closed by now, so the 3 comes from the file.
    EXPECT_EQ(SqlitePreferences::Open(path.string())->GetInt("coins"), 3);
}

// A real store file with enough rows to span many pages.
void MakeStore(const fs::path& path) {
    // The store closes on return, so the callers can then cut or overwrite a file that nobody has
    // open. 400 texts of 200 characters are 80,000 bytes, or about 80 pages of 1024.
    auto p = SqlitePreferences::Open(path.string());
    for (int i = 0; i < 400; ++i) p->SetString("row" + std::to_string(i), std::string(200, 'a' + i % 26));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SqliteDamagedFile,
    ::testing::Values(
        Damage{"GarbageBytes", [](const fs::path& p) { WriteFile(p, std::string(5000, '\x5a') + "not a database"); }},
        Damage{"TruncatedDatabase",
               [](const fs::path& p) {
                   MakeStore(p);
                   // The start of the file stays intact, so it still looks like a database, but
                   // pages it refers to are missing.
                   fs::resize_file(p, fs::file_size(p) / 2);
               }},
        Damage{"TruncatedHeader",
               [](const fs::path& p) {
                   MakeStore(p);
                   // An SQLite header is 100 bytes long, so the cut falls inside it.
                   fs::resize_file(p, 60);
               }},
        Damage{"CorruptedPages",
               [](const fs::path& p) {
                   MakeStore(p);
                   std::string bytes = ReadFile(p);
                   // The first 4096 bytes are left alone, so the file still begins as a proper
                   // database and the damage shows only further in. From there on every seventh
                   // byte is overwritten.
                   for (std::size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
                   WriteFile(p, bytes);
               }},
        Damage{"ADirectory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        Damage{"ForeignTable",
               [](const fs::path& p) {
                   sqlite3* c = nullptr;
                   sqlite3_open(p.c_str(), &c);
                   // A sound SQLite file whose prefs table has neither a key nor a value column.
                   // It cannot serve as a store, so it is treated like damage.
                   sqlite3_exec(c, "CREATE TABLE prefs(a INTEGER)", nullptr, nullptr, nullptr);
                   sqlite3_close(c);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Both files had the same name and may be moved aside within moments of each other, so the new
// names have to differ.
TEST(SqlitePreferences, SecondDamagedFileDoesNotOverwriteTheFirst) {
    TempDir dir;
    fs::path path = dir / "prefs.db";
    WriteFile(path, "first damaged file, long enough to be looked at by the store........");
    // The fresh store is closed again at the end of this statement, before the next line
    // overwrites its file.
    ASSERT_NE(SqlitePreferences::Open(path.string()), nullptr);
    WriteFile(path, "second damaged file, long enough to be looked at by the store.......");
    ASSERT_NE(SqlitePreferences::Open(path.string()), nullptr);
    auto aside = AsideFiles(dir, "prefs.db");
    ASSERT_EQ(aside.size(), 2u);
    // Compared as a set, because which of the two names sorts first does not matter.
    std::set<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
    EXPECT_EQ(contents.count("first damaged file, long enough to be looked at by the store........"), 1u);
    EXPECT_EQ(contents.count("second damaged file, long enough to be looked at by the store......."), 1u);
}

// A store that cannot be written is refused at once, naming the file; refused access is never
// taken for damage, so nothing is moved aside and the file keeps its bytes.
TEST(SqlitePreferences, RefusedAccessIsNotDamageAndIsNamed) {
    // One way to make access fail while the saved data stays sound.
    struct Case {
        const char* name;
        // Gets the directory and the database in it, and blocks one of them or puts an obstacle
        // beside the file.
        std::function<void(const fs::path& dir, const fs::path& db)> make;
        const char* named;  // what the message names
    };
    const Case cases[] = {
        {"read-only file", [](const fs::path&, const fs::path& db) { fs::permissions(db, fs::perms::owner_read); },
         "prefs.db"},
        {"unreadable file", [](const fs::path&, const fs::path& db) { fs::permissions(db, fs::perms::none); },
         "prefs.db"},
        {"read-only directory",
         [](const fs::path& dir, const fs::path&) {
             // The file itself stays writable, but SQLite could not create its journal beside it.
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "prefs.db"},
        {"journal is a directory", [](const fs::path&, const fs::path& db) { fs::create_directory(db.string() + "-wal"); },
         "prefs.db-wal is not a file"},
        {"shared memory is a directory",
         [](const fs::path&, const fs::path& db) { fs::create_directory(db.string() + "-shm"); }, "prefs.db-shm is not a file"},
        {"unreadable journal",
         [](const fs::path&, const fs::path& db) {
             // Creates an empty journal first, so that there is a file to take the permissions
             // from.
             std::ofstream(db.string() + "-wal").close();
             fs::permissions(db.string() + "-wal", fs::perms::none);
         },
         "prefs.db-wal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path db = dir / "prefs.db";
        {
            auto p = SqlitePreferences::Open(db.string());
            ASSERT_NE(p, nullptr);
            p->SetString("coins", "1240");
        }
        // Read once the store is closed, so these are the final bytes to compare with.
        const std::string before = ReadFile(db);
        fs::path inside = dir / "saves";  // a directory of its own, so the parent stays usable
        fs::create_directory(inside);
        // Only the main file moves. The value can be read back at the end, so it was not left
        // behind in a journal.
        fs::rename(db, inside / "prefs.db");
        db = inside / "prefs.db";
        c.make(inside, db);
        // Permission bits do not stop a process that may override them, such as one run by root,
        // so the open goes through this helper. The outcome comes back as a number and is judged
        // outside.
        int rc = testing::WithoutFileOverride([&] {
            std::string why;
            LogCapture logs;
            auto p = SqlitePreferences::Open(db.string(), &why);
            if (p) return 1;
            if (why.find(c.named) == std::string::npos) return 2;
            // The reason handed to the caller must also appear in the log, word for word.
            return logs.ContainsSubstring(why) ? 0 : 3;
        });
        // Permissions are restored before the checks, which need to read the file and remove
        // entries from the directory.
        fs::permissions(inside, fs::perms::owner_all);
        fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(rc, 0) << "1: the store opened, 2: the message does not name " << c.named << ", 3: no log line";
        EXPECT_TRUE(AsideFiles(inside, "prefs.db").empty()) << "a refused file was moved aside";
        // Compared as a plain truth value, so a failure does not print the whole binary file.
        EXPECT_TRUE(ReadFile(db) == before);
        // remove_all takes a file, a directory or nothing at all, and so fits every case.
        fs::remove_all(db.string() + "-wal");
        fs::remove_all(db.string() + "-shm");
        auto again = SqlitePreferences::Open(db.string());
        ASSERT_NE(again, nullptr);
        // With the obstacle gone the same file opens and still has its value, so the refusal cost
        // nothing.
        EXPECT_EQ(again->GetString("coins"), "1240");
    }
}

TEST(SqlitePreferences, NewSaveFilesAreReadableByTheirOwnerOnly) {
    TempDir dir;
    fs::path db = dir / "prefs.db";
    auto p = SqlitePreferences::Open(db.string());
    ASSERT_NE(p, nullptr);
    // A write while the store stays open, so that the journal and shared-memory files are there to
    // be looked at.
    p->SetInt("level", 3);
    for (const std::string& f : {db.string(), db.string() + "-wal", db.string() + "-shm"}) {
        ASSERT_TRUE(fs::exists(f)) << f;
        // The mask keeps only the permission bits for owner, group and others; what remains must
        // be exactly read and write for the owner.
        EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write) << f;
    }
}

// The worker's connection cannot open the file (it went away): a log line says so, attempts
// come less and less often, a second line says they keep failing, and once the file is back
// the checkpoints work again.
TEST(SqlitePreferences, TheCheckpointWorkerReportsFailuresAndBacksOff) {
    TempDir dir;
    fs::path db = dir / "prefs.db";
    LogCapture logs;
    auto p = SqlitePreferences::Open(db.string());
    ASSERT_NE(p, nullptr);
    // On POSIX systems an open file survives a rename, so the store's own connection goes on
    // writing while an open by name fails.
    fs::rename(db, dir / "away.db");
    for (int i = 0; i < 300; ++i) p->SetInt("key" + std::to_string(i), i);  // asks for a checkpoint
    // Polls the log for up to 1000 * 10 ms = 10 s, long enough for the growing pauses between
    // attempts.
    auto waitFor = [&](const std::string& part) {
        for (int tries = 0; tries < 1000 && !logs.ContainsSubstring(part); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return logs.ContainsSubstring(part);
    };
    // The waits follow the order of events: first failure, continued failure, then recovery after
    // the file is back.
    EXPECT_TRUE(waitFor("background checkpoint of " + db.string() + " failed (its connection cannot open the file"));
    EXPECT_TRUE(waitFor("it keeps failing, tried again at most every"));
    fs::rename(dir / "away.db", db);
    EXPECT_TRUE(waitFor("background checkpoints of " + db.string() + " work again"));
    int failures = 0;
    // The recovery line says "checkpoints of", which this search text does not match, so only the
    // failure lines are counted.
    for (const auto& line : logs.Lines())
        if (line.text.find("background checkpoint of") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 2) << "one line at the first failure and one when they keep failing";
    // The writes made while the worker was failing are all still readable.
    EXPECT_EQ(p->GetInt("key299"), 299);
}

TEST(SqlitePreferences, UnreachablePlaceGivesNoStoreAndALogLine) {
    TempDir dir;
    LogCapture logs;
    // Missing parent directories are not created; the caller gets null and has to go on without a
    // store.
    EXPECT_EQ(SqlitePreferences::Open((dir / "no" / "such" / "dir" / "prefs.db").string()), nullptr);
    EXPECT_TRUE(logs.ContainsSubstring("cannot create a save file"));
    // A place that cannot be reached is not damage either, so nothing is set aside.
    EXPECT_TRUE(AsideFiles(dir, "prefs.db").empty());
}

TEST(SqlitePreferences, DefaultDirectoryFollowsTheEnvironment) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied at once, because the pointers from getenv may go stale with the first
    // setenv.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/pilot", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultSaveDirectory(), "/data/xdg/pelorin");
    // An empty variable counts like an unset one, so the path falls back to the home directory.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(DefaultSaveDirectory(), "/home/pilot/.local/share/pelorin");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultSaveDirectory(), "/home/pilot/.local/share/pelorin");
    // XDG_DATA_HOME is unset at this point, so it has to be written back only if it had a value
    // before.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace pelorin
