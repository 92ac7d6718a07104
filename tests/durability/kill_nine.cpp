// kill_nine PELORIN SAVE_DIR [ROUNDS] [SEED] [--without-board]: plays the game with the headless bot on one save
// directory and ends each run with SIGKILL at a seeded random moment. After every kill the store
// must pass SQLite's integrity check, nothing may have been moved aside, and the player's coins,
// level and the board's total value (a plane of level n counts 2^(n-1), which a merge of two
// keeps) must not be below what the previous kill left. The bot plays without throwing planes
// away (nothing in its play spends coins), so every fall is progress lost. --without-board leaves
// the board's total out of the verdict (it is still printed). Prints one line per kill and the
// figures.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Progress {
    double coins = 0;  // value x 1000^unit
    long level = 1;
    double board = 0;  // sum of 2^(level-1) over the saved cells
    int planes = 0;
};

bool Fail(const std::string& what) {
    std::fprintf(stderr, "kill_nine: %s\n", what.c_str());
    return false;
}

// Reads the store as the next start would find it; false (with the reason) when it is not whole.
bool Inspect(const fs::path& db, Progress& p) {
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(db.c_str(), &c, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(c);
        return Fail("cannot open " + db.string());
    }
    sqlite3_busy_timeout(c, 2000);
    bool ok = true;
    std::string verdict;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) verdict += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    if (verdict != "ok") ok = Fail("integrity check: " + verdict);
    double value = 0;
    long unit = 0;
    p = Progress{};
    if (ok && sqlite3_prepare_v2(c, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (key == "PlayerCoins") value = std::strtod(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), nullptr);
            if (key == "PlayerCoinsUnit") unit = sqlite3_column_int64(s, 1);
            if (key == "PlayerLevel") p.level = sqlite3_column_int64(s, 1);
            if (key.rfind("ItemStatic-", 0) == 0) {
                long level = sqlite3_column_int64(s, 1);
                if (level >= 1) {
                    p.board += std::ldexp(1.0, static_cast<int>(level - 1));
                    ++p.planes;
                }
            }
        }
        sqlite3_finalize(s);
    }
    p.coins = value * std::pow(1000.0, static_cast<double>(unit));
    sqlite3_close(c);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    bool checkBoard = true;
    if (argc > 1 && std::string(argv[argc - 1]) == "--without-board") {
        checkBoard = false;
        --argc;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: kill_nine PELORIN SAVE_DIR [ROUNDS] [SEED] [--without-board]\n");
        return 2;
    }
    const std::string game = argv[1];
    const fs::path dir = argv[2];
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 20;
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 19;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    const fs::path db = dir / "pelorin.db";

    std::mt19937 random(seed);
    // Long enough for the start-up and some play; short enough for twenty rounds in seconds.
    std::uniform_int_distribution<int> delayMs(150, 1200);
    Progress last;
    bool ok = true;
    auto started = std::chrono::steady_clock::now();
    for (int round = 1; round <= rounds && ok; ++round) {
        const int delay = delayMs(random);
        const std::string gameSeed = std::to_string(seed * 1000 + round);
        std::fflush(stdout);
        pid_t child = fork();
        if (child < 0) return Fail("fork failed"), 1;
        if (child == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(game.c_str(), game.c_str(), "--headless", "--bot", "--bot-keeps-planes", "--seconds", "1000000",
                  "--seed", gameSeed.c_str(), "--save-dir", dir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) ok = Fail("round " + std::to_string(round) + ": the game ended before the kill");

        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos)
                ok = Fail("moved aside: " + e.path().string());
        Progress now;
        if (!fs::exists(db)) {
            now = Progress{};  // killed before the store was made
        } else if (!Inspect(db, now)) {
            ok = false;
        }
        std::printf("kill %2d after %4d ms: coins %.6g, level %ld, board total %g in %d planes\n", round, delay,
                    now.coins, now.level, now.board, now.planes);
        if (now.coins < last.coins) ok = Fail("the coins went back");
        if (now.level < last.level) ok = Fail("the level went back");
        if (checkBoard && now.board < last.board) ok = Fail("the board's total went back");
        last = now;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%s: %d kills in %.1f s; last coins %.6g, level %ld, board total %g\n", ok ? "passed" : "FAILED",
                rounds, seconds, last.coins, last.level, last.board);
    return ok ? 0 : 1;
}
