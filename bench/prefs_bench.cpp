// One preferences commit of a frame's worth of keys (30), against the same upserts into a bare
// table with no type check, in one run: the counter `vs_unchecked` is the ratio of the two.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/prefs/preferences_store.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kKeysPerFrame = 30;

fs::path scratch(const char* name) {
    // The process id keeps benchmark processes running at the same time off each other's files,
    // and the name keeps the two databases of one run apart.
    return fs::temp_directory_path() / ("woolroad-bench-" + std::to_string(getpid()) + "-" + name + ".db");
}

void removeStore(const fs::path& file) {
    // A name that does not exist is no error to fs::remove, so this works both before the first
    // commit and after the last.
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) fs::remove(file.string() + suffix);
}

// The floor: the store's own upsert, journal and sync settings, on a table without the check.
class UncheckedTable {
public:
    explicit UncheckedTable(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
                     nullptr, nullptr, nullptr);
        // Prepared once and reused for every key, so parsing the SQL stays out of the measured
        // commits. The table must exist by now, since preparing resolves its name.
        sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~UncheckedTable() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void commit(int frame) {
        // One transaction spans all the upserts, so a frame pays for one commit, not thirty.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int k = 0; k < kKeysPerFrame; ++k) {
            const std::string key = "Key" + std::to_string(k);
            // Bindings outlive the reset below but key does not, so SQLite takes its own copy; the
            // literal "int" needs none.
            sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert_, 3, frame);
            sqlite3_step(upsert_);
            // A stepped statement must be reset before it can take the next key's bindings.
            sqlite3_reset(upsert_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

void BM_PrefsCommit30Keys(benchmark::State& state) {
    const fs::path storeFile = scratch("store"), bareFile = scratch("bare");
    removeStore(storeFile);
    removeStore(bareFile);
    {
        auto store = engine::PreferencesStore::open(storeFile);
        UncheckedTable bare(bareFile);
        Clock::duration inStore{}, inBare{};
        int frame = 0;
        for (auto _ : state) {
            // The first pass inserts the rows; later ones update the same thirty with a new
            // number, so neither table grows.
            ++frame;
            const auto t0 = Clock::now();
            for (int k = 0; k < kKeysPerFrame; ++k) store->setInt("Key" + std::to_string(k), frame);
            store->commit();
            const auto t1 = Clock::now();
            bare.commit(frame);
            inStore += t1 - t0;
            inBare += Clock::now() - t1;
        }
        // Mean per commit: 50 ms summed over 100 frames gives 0.5.
        const auto ms = [&](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / frame; };
        state.counters["store_ms"] = ms(inStore);
        state.counters["unchecked_ms"] = ms(inBare);
        state.counters["vs_unchecked"] = ms(inStore) / ms(inBare);
    }
    removeStore(storeFile);
    removeStore(bareFile);
}
BENCHMARK(BM_PrefsCommit30Keys)->Unit(benchmark::kMillisecond);

}  // namespace
