/*
 * Checks a store of typed game settings kept in one SQLite file, from plain reads and writes to a
 * process killed in the middle of its work. Values set on a store can be read back at once and
 * reach the file on commit or when the store is closed; many tests then reopen the file and
 * compare. On opening, the store decides whether to use a file, move a damaged one aside or refuse
 * it, so tests prepare a file first and read the captured log afterwards. A second, raw connection
 * looks at the stored rows or holds locks against the store. The fixture gives each of its tests a
 * temporary folder of its own.
 */
#include "engine/prefs/preferences_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <thread>
#include <tuple>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefEntry;
using engine::PreferencesStore;
using engine::PrefType;

// A plain connection beside the store, as the sqlite3 tool or a second process would have.
class RawDb {
public:
    // sqlite3_open creates the file if it is missing, which lets tests prepare databases that the
    // store did not make.
    explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    // Closing ends a transaction still open and frees its locks. A temporary such as
    // RawDb(file_).exec(...) is closed by the end of its statement.
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs all the statements in the string in turn. A failing ASSERT returns from this function
    // alone; the calling test records the failure and carries on.
    void exec(const std::string& sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << sql << ": " << message;
    }

    // The first column of the first row, as text.
    std::string text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        // Stays empty when there is no row or the value is NULL, so a caller cannot tell these
        // from an empty text.
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW)
            if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) result = t;
        // The text is copied into `result` before this, because SQLite's pointer dies with the
        // statement. A statement left open would also keep sqlite3_close from closing the
        // connection.
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Binary, so a comparison covers the file byte for byte. A file that cannot be opened gives an
// empty string.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // Replaces what the file held. The temporary stream closes at the end of the statement, so the
    // bytes are out before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Local time as eight digits, a dash and six digits, the form the store uses for files it moves
// aside. FileMovedAsideNeverReplacesAnEarlierOne depends on the two agreeing.
std::string timeStamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    // The process id and the test's name keep parallel runs apart, and a leftover folder of the
    // same name is cleared first. prefs.db itself is not created, so each test decides what the
    // store finds there.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("woolroad-prefs-" + std::to_string(getpid()) + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs.db";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The capture lasts for the opening alone, so errors logged later are not counted here. The
    // result may be null, so callers check it before use.
    std::unique_ptr<PreferencesStore> openQuietly(const fs::path& file) {
        LogCapture log;
        auto store = PreferencesStore::open(file);
        EXPECT_EQ(log.count(LogLevel::Error), 0) << log.joined();
        return store;
    }

    // Comes in no particular order, as a directory is read, so tests go by the number of files and
    // their contents.
    std::vector<fs::path> filesAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) found.push_back(entry.path());
        return found;
    }

    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferencesStoreTest, ReadsEachValueAsItsOwnTypeAndZeroOtherwise) {
    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    store->setInt("coins", 42);
    store->setFloat("volume", 0.75f);
    store->setString("name", "Ayşe");
    store->setInt("retyped", 5);
    store->setString("retyped", "five");  // the last write decides the type

    struct Case {
        // What each getter must give for the key. A getter of the wrong type converts nothing:
        // coins, set to 42 as an int, reads 0 as a float and empty as a string.
        const char* key;
        std::optional<PrefType> type;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Keys are case-sensitive, so "Coins" was never set. Nothing has been committed yet; the
    // values come back from the open store.
    const Case cases[] = {
        {"coins", PrefType::Int, 42, 0.0f, ""},
        {"volume", PrefType::Float, 0, 0.75f, ""},
        {"name", PrefType::String, 0, 0.0f, "Ayşe"},
        {"retyped", PrefType::String, 0, 0.0f, "five"},
        {"never set", std::nullopt, 0, 0.0f, ""},
        {"Coins", std::nullopt, 0, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->typeOf(c.key), c.type);
        EXPECT_EQ(store->getInt(c.key), c.asInt);
        EXPECT_EQ(store->getFloat(c.key), c.asFloat);
        EXPECT_EQ(store->getString(c.key), c.asString);
    }
}

TEST_F(PreferencesStoreTest, ValuesSurviveReopeningExactlyAndAreStoredWithTheirSqlType) {
    // None of these folders exists yet, so opening has to create them all.
    const fs::path nested = dir_ / "not" / "yet" / "there" / "prefs.db";
    // Pasted into the SQL text, this key would end the statement and drop the table. It has to
    // come back as an ordinary key.
    const std::string awkwardKey = "'; DROP TABLE prefs; --";
    // The length is given because the literal would otherwise end at its zero byte, after two of
    // its five characters.
    const std::string withNul("wo\0ol", 5);
    const std::string longText(10000, 'y');
    const std::pair<std::string, int> ints[] = {{"min", INT_MIN}, {"max", INT_MAX}, {"minus one", -1}};
    // Values that rounding or a detour through text easily spoils: the sign of zero, infinity, the
    // smallest normal and the largest finite float.
    const std::pair<std::string, float> floats[] = {
        {"tenth", 0.1f},           {"negative", -2342.5f},
        {"tiny", FLT_MIN},         {"huge", FLT_MAX},
        {"negative zero", -0.0f},  {"infinite", std::numeric_limits<float>::infinity()},
        {"third", 1.0f / 3.0f}};
    const std::pair<std::string, std::string> strings[] = {
        {"", "empty key"}, {"empty", ""}, {awkwardKey, "still here"}, {"quotes", "Ayşe's \"yarn\""},
        {"nul", withNul},  {"long", longText}, {"line\nbreak", "key with a newline"}};
    {
        auto store = openQuietly(nested);
        ASSERT_TRUE(store);
        for (const auto& [k, v] : ints) store->setInt(k, v);
        for (const auto& [k, v] : floats) store->setFloat(k, v);
        for (const auto& [k, v] : strings) store->setString(k, v);
        ASSERT_TRUE(store->commit());
    }

    auto store = openQuietly(nested);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->path(), nested);
    for (const auto& [k, v] : ints) {
        EXPECT_EQ(store->typeOf(k), PrefType::Int) << k;
        EXPECT_EQ(store->getInt(k), v) << k;
    }
    for (const auto& [k, v] : floats) {
        EXPECT_EQ(store->typeOf(k), PrefType::Float) << k;
        // Compared bit by bit, since == takes -0.0 and 0.0 for equal and a lost sign would pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->getFloat(k)), std::bit_cast<std::uint32_t>(v)) << k;
    }
    for (const auto& [k, v] : strings) {
        EXPECT_EQ(store->typeOf(k), PrefType::String) << k;
        EXPECT_EQ(store->getString(k), v) << k;
    }
    store.reset();

    // Someone looking with the sqlite3 tool sees plain typed rows.
    RawDb raw(nested);
    // Write-ahead logging is recorded in the database file itself, so a new connection sees the
    // mode the store chose.
    EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.text("SELECT type || ' ' || typeof(value) FROM prefs WHERE key = 'max'"), "int integer");
    EXPECT_EQ(raw.text("SELECT type || ' ' || typeof(value) FROM prefs WHERE key = 'tenth'"), "float real");
    EXPECT_EQ(raw.text("SELECT type || ' ' || typeof(value) FROM prefs WHERE key = 'quotes'"), "string text");
    // 0.1f widened to a double is about 0.10000000149 and would not equal 0.1. So the file must
    // hold the double nearest to 0.1, which still reads back as the same float bits above.
    EXPECT_EQ(raw.text("SELECT value = 0.1 FROM prefs WHERE key = 'tenth'"), "1");
    // 3 + 7 + 7 = 17 rows: no key was lost or merged with another, the empty one included.
    EXPECT_EQ(raw.text("SELECT count(*) FROM prefs"),
              std::to_string(std::size(ints) + std::size(floats) + std::size(strings)));
}

TEST_F(PreferencesStoreTest, ListsEntriesSortedByKeyWithTypeAndText) {
    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    // Added out of order, with floats whose texts differ in form: 2342 has no decimal point, 1e+20
    // has an exponent, and 0.1 must not show the extra digits of its binary value.
    store->setFloat("zoom", 2342.0f);
    store->setString("name", "Ayşe");
    store->setFloat("half", 0.5f);
    store->setInt("Coins", -7);
    store->setFloat("tenth", 0.1f);
    store->setFloat("far", 1e20f);

    // Capitals sort before lower case, so "Coins" comes ahead of "far".
    const std::vector<std::tuple<std::string, PrefType, std::string>> expected = {
        {"Coins", PrefType::Int, "-7"},    {"far", PrefType::Float, "1e+20"},
        {"half", PrefType::Float, "0.5"},  {"name", PrefType::String, "Ayşe"},
        {"tenth", PrefType::Float, "0.1"}, {"zoom", PrefType::Float, "2342"},
    };
    std::vector<std::tuple<std::string, PrefType, std::string>> listed;
    for (const PrefEntry& e : store->list()) listed.emplace_back(e.key, e.type, e.value);
    EXPECT_EQ(listed, expected);
}

TEST(PreferencesTypeNames, RoundTripAndRejectAnythingElse) {
    for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String})
        EXPECT_EQ(engine::parsePrefType(engine::prefTypeName(type)), type);
    EXPECT_EQ(engine::prefTypeName(PrefType::Float), "float");
    // Near misses: other capitals, a trailing space, a shortened name. Anything but an exact match
    // gives an empty result.
    for (const char* name : {"", "Int", "double", "int ", "str"})
        EXPECT_EQ(engine::parsePrefType(name), std::nullopt) << '"' << name << '"';
}

TEST_F(PreferencesStoreTest, OnlyCommittedWritesOutliveAKilledProcess) {
    // This takes a real process: inside the test, leaving the scope would close the store and save
    // its writes.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = PreferencesStore::open(file_);
        // The child answers through its exit code, since a failed assertion there would not reach
        // the parent's test run. 2 means no store, 3 a failed commit.
        if (!store) _exit(2);
        store->setInt("coins", 1);
        store->setString("scene", "Map");
        if (!store->commit()) _exit(3);
        // Set after the commit and therefore lost: the parent must find coins at 1 and no sheep.
        store->setInt("coins", 2);
        store->setInt("sheep", 5);
        _exit(0);  // dies like a killed app: no destructor, no commit
    }
    int status = 0;
    // Waits until the child is gone, and with it its hold on the save, before the parent opens the
    // file.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coins"), 1);
    EXPECT_EQ(store->getString("scene"), "Map");
    EXPECT_EQ(store->typeOf("sheep"), std::nullopt);
}

TEST_F(PreferencesStoreTest, CommitNeedsTheFileOnlyWhenSomethingChanged) {
    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    store->setInt("coins", 3);
    store->setFloat("volume", 0.5f);
    ASSERT_TRUE(store->commit());

    RawDb other(file_);
    other.exec("BEGIN IMMEDIATE");  // from here on, any write to the file would fail
    LogCapture log;
    // Nothing is pending, so commit succeeds without needing the locked file. Setting the values
    // the store already has must not count as a change either.
    EXPECT_TRUE(store->commit());
    store->setInt("coins", 3);
    store->setFloat("volume", 0.5f);
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(log.count(LogLevel::Error), 0) << log.joined();

    store->setFloat("coins", 3.0f);  // same number, another type: a real change
    // Now there is something to write and the lock stands in the way, which also shows that the
    // two commits above did not try to write.
    EXPECT_FALSE(store->commit());
    other.exec("COMMIT");
    // The failed write is still pending: no setter runs between the two tries.
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(RawDb(file_).text("SELECT type FROM prefs WHERE key = 'coins'"), "float");
}

TEST_F(PreferencesStoreTest, FailedCommitKeepsItsWritesForTheNextTry) {
    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    RawDb other(file_);
    other.exec("BEGIN IMMEDIATE");  // another writer holds the file

    LogCapture log;
    store->setInt("coins", 7);
    EXPECT_FALSE(store->commit());
    // A write made after a failure joins those already waiting. The commit that succeeds at last
    // has to carry both.
    store->setString("scene", "Store");
    EXPECT_FALSE(store->commit());
    EXPECT_EQ(log.count(LogLevel::Error), 1) << log.joined();  // one line, not one per frame
    EXPECT_TRUE(log.contains(file_.string()));
    // The value can be read although no commit has brought it to the file yet.
    EXPECT_EQ(store->getInt("coins"), 7);

    other.exec("COMMIT");
    EXPECT_TRUE(store->commit());
    store.reset();

    store = openQuietly(file_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coins"), 7);
    EXPECT_EQ(store->getString("scene"), "Store");
}

TEST_F(PreferencesStoreTest, UnreadableFileIsMovedAsideWithOneLineAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& f) {
             // 4500 bytes of text, without the header that a SQLite file begins with.
             std::string bytes;
             for (int i = 0; i < 300; ++i) bytes += "not a database ";
             writeBytes(f, bytes);
         }},
        {"damaged page",
         [](const fs::path& f) {
             {
                 // Two hundred rows of about 100 bytes each spread over several pages. No commit
                 // is called, since closing the store saves them.
                 auto store = PreferencesStore::open(f);
                 for (int i = 0; i < 200; ++i) store->setString("key " + std::to_string(i), std::string(100, 'w'));
             }  // closing folds the log back into the file
             // Opened for reading and writing, because writing alone would truncate the file. With
             // SQLite's default pages of 4096 bytes this spoils the second page and spares the
             // first, so the header still looks right and the damage lies further in.
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);
             io << std::string(4096, '\xff');
         }},
    };
    // Eight digits, six digits and, where that name is already taken, a number.
    const std::regex asideName(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the one file aside counted below comes from this case.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file_);
        const std::string original = readBytes(file_);

        LogCapture log;
        auto store = PreferencesStore::open(file_);
        ASSERT_TRUE(store);
        const std::vector<fs::path> aside = filesAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(std::regex_match(aside[0].filename().string(), asideName)) << aside[0];
        // EXPECT_TRUE on == rather than EXPECT_EQ keeps thousands of raw bytes out of the failure
        // output.
        EXPECT_TRUE(readBytes(aside[0]) == original) << "the file moved aside was changed";
        // A single entry has to name both the save and the place it was moved to, so that the old
        // data can be found again.
        ASSERT_EQ(log.entries().size(), 1u) << log.joined();
        EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.contains(file_.string())) << log.joined();
        EXPECT_TRUE(log.contains(aside[0].string())) << log.joined();

        // The new store starts empty but must be fully usable, down to keeping a value past the
        // next opening.
        EXPECT_TRUE(store->list().empty());
        store->setInt("coins", 9);
        store.reset();
        store = openQuietly(file_);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("coins"), 9);
    }
}

// What is not a damaged save may be somebody's data, or a good save out of reach: the game says
// what stands there and touches nothing.
TEST_F(PreferencesStoreTest, WhatIsNotADamagedSaveIsRefusedAndLeftAsItIs) {
    // Something that may stand at the save's path, how to put it there, and words the log must use
    // about it.
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        const char* said;
    };
    const Case cases[] = {
        {"a folder with files in it",
         [](const fs::path& f) {
             // The folder takes the save's own path. The picture inside is what would be lost if
             // the store cleared the way for itself.
             fs::create_directories(f);
             writeBytes(f / "photo.png", "a picture");
         },
         "is a folder"},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "is a FIFO"},
        {"a read-only save",
         [](const fs::path& f) {
             // The temporary store closes at the end of this statement and so saves its value
             // before the file loses its write permission.
             PreferencesStore::open(f)->setInt("coins", 5);
             fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "read-only"},
        {"another program's database", [](const fs::path& f) { RawDb(f).exec("CREATE TABLE scores(player, points)"); },
         "something else"},
        {"a prefs table of another shape",
         [](const fs::path& f) { RawDb(f).exec("CREATE TABLE prefs(name TEXT, value); INSERT INTO prefs VALUES('a', 1)"); },
         "not laid out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(file_);
        // Bytes are read from regular files alone: opening a FIFO for reading waits for a writer
        // and would hang the test.
        const bool regular = fs::is_regular_file(file_);
        const std::string before = regular ? readBytes(file_) : "";

        LogCapture log;
        // A refusal is a null store and one log entry, with nothing moved aside, unlike the
        // damaged files in the test before.
        EXPECT_FALSE(PreferencesStore::open(file_));
        ASSERT_EQ(log.entries().size(), 1u) << log.joined();
        EXPECT_TRUE(log.contains(file_.string())) << log.joined();
        EXPECT_TRUE(log.contains(c.said)) << log.joined();
        EXPECT_TRUE(filesAside().empty());
        if (regular) EXPECT_TRUE(readBytes(file_) == before) << "the file was changed";
        if (fs::is_directory(file_)) EXPECT_EQ(readBytes(file_ / "photo.png"), "a picture");
        fs::permissions(file_, fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(PreferencesStoreTest, OneGameOwnsASaveWhileReadersStillSeeItsCommits) {
    auto game = openQuietly(file_);
    ASSERT_TRUE(game);
    game->setInt("coins", 4);
    ASSERT_TRUE(game->commit());

    {
        // The second store is in the same process as the first, so the lock has to work between
        // two stores and not just between two processes.
        LogCapture log;
        EXPECT_FALSE(PreferencesStore::open(file_)) << "a second game on the same save";
        EXPECT_TRUE(log.contains("in use by another game")) << log.joined();
    }
    auto reader = PreferencesStore::open(file_, engine::StoreAccess::Reader);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->getInt("coins"), 4);

    game.reset();  // the lock goes with the game
    // The reader is still open at this point, so it must not count as an owner of the save.
    EXPECT_TRUE(openQuietly(file_));
}

TEST_F(PreferencesStoreTest, AReaderNeverCreatesAStore) {
    LogCapture log;
    // With no save there, a reader gets null, and the attempt must not leave an empty database
    // behind, as a plain sqlite3_open could.
    EXPECT_FALSE(PreferencesStore::open(file_, engine::StoreAccess::Reader));
    EXPECT_FALSE(fs::exists(file_));
}

// Stores written before the type check was spelt as comparisons keep every row and its check.
TEST_F(PreferencesStoreTest, AnOlderTableIsRebuiltInPlaceLosingNothing) {
    // Made by hand, with one row of each type. The value column has no declared type, so 42, 12.5
    // and 'Red' each keep their own.
    RawDb(file_).exec(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int', 'float', 'string')), value);"
        "INSERT INTO prefs VALUES('TotalCoin', 'int', 42), ('SheepStayTimer', 'float', 12.5),"
        " ('taskList0', 'string', 'Red')");
    {
        // Opening does the rebuild. The block closes the store again before the raw connection
        // looks at the result.
        auto store = openQuietly(file_);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("TotalCoin"), 42);
        EXPECT_FLOAT_EQ(store->getFloat("SheepStayTimer"), 12.5f);
        EXPECT_EQ(store->getString("taskList0"), "Red");
    }
    RawDb raw(file_);
    // sqlite_master keeps the text of the CREATE TABLE statement, which shows the form of the
    // check the file has now.
    const std::string sql = raw.text("SELECT sql FROM sqlite_master WHERE name = 'prefs'");
    EXPECT_EQ(sql.find(" IN ("), std::string::npos) << sql;
    EXPECT_EQ(raw.text("SELECT count(*) FROM prefs"), "3");
    EXPECT_EQ(raw.text("SELECT value FROM prefs WHERE key = 'TotalCoin'"), "42");
    EXPECT_NE(sql.find("CHECK(type = 'int' OR type = 'float' OR type = 'string')"), std::string::npos) << sql;
}

TEST_F(PreferencesStoreTest, FileMovedAsideNeverReplacesAnEarlierOne) {
    // Taking the names of this second and the next makes the store pick another.
    const std::time_t now = std::time(nullptr);
    // Two seconds are covered in case the clock moves on between here and the opening.
    std::vector<fs::path> earlier;
    for (std::time_t t : {now, now + 1}) {
        earlier.push_back(dir_ / ("prefs.db.corrupt-" + timeStamp(t)));
        writeBytes(earlier.back(), "earlier");
    }
    // Not a database, and recognisable by its content, since the name it will be given is not
    // known beforehand.
    writeBytes(file_, std::string(5000, '#'));

    LogCapture log;
    ASSERT_TRUE(PreferencesStore::open(file_));
    for (const fs::path& p : earlier) EXPECT_EQ(readBytes(p), "earlier") << p;
    const std::vector<fs::path> aside = filesAside();
    // The two earlier files and the new one. Had one been overwritten, two would be left.
    ASSERT_EQ(aside.size(), 3u);
    const bool keptNew = std::any_of(aside.begin(), aside.end(),
                                     [](const fs::path& p) { return readBytes(p) == std::string(5000, '#'); });
    EXPECT_TRUE(keptNew);
}

TEST_F(PreferencesStoreTest, StoreBusyInAnotherProcessIsLeftAlone) {
    {
        RawDb other(file_);
        // SQLite makes a database with a rollback journal by default, and there BEGIN EXCLUSIVE
        // shuts out readers too. The store cannot look inside, so it has to tell busy from
        // damaged: it gives up and moves nothing.
        other.exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
            "INSERT INTO prefs VALUES('coins', 'int', 12);"
            "BEGIN EXCLUSIVE");

        LogCapture log;
        EXPECT_FALSE(PreferencesStore::open(file_));
        EXPECT_EQ(log.count(LogLevel::Error), 1) << log.joined();
        EXPECT_TRUE(filesAside().empty());
        other.exec("COMMIT");
    }
    // Once the lock is gone the same file opens normally with its row intact, although this table
    // was made without a check on the type.
    auto store = openQuietly(file_);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("coins"), 12);
}

TEST_F(PreferencesStoreTest, NoStoreWhereNoFileCanBeMade) {
    // A regular file where a folder is needed, so prefs.db cannot be created beneath it. The file
    // in the way has to stay as it is.
    const fs::path blocker = dir_ / "a file";
    writeBytes(blocker, "in the way");
    LogCapture log;
    EXPECT_FALSE(PreferencesStore::open(blocker / "prefs.db"));
    EXPECT_EQ(log.count(LogLevel::Error), 1) << log.joined();
    EXPECT_TRUE(log.contains((blocker / "prefs.db").string())) << log.joined();
    EXPECT_EQ(readBytes(blocker), "in the way");
}

// Sets a variable for one scope; unset when `value` is null.
class ScopedEnv {
public:
    // The old value is copied, because the pointer from getenv may not survive the setenv that
    // follows. The name is kept as a pointer and must outlive this object; the tests pass
    // literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Holds no value if the variable was not set, which differs from being set to an empty text:
    // the destructor unsets it in the first case and puts "" back in the second.
    std::optional<std::string> old_;
};

TEST(PreferencesDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME is used as it is. Unset, empty or relative, it is ignored and the
    // path is built from HOME.
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/woolroad/prefs.db"},
        {nullptr, "/home/player/.local/share/woolroad/prefs.db"},
        {"", "/home/player/.local/share/woolroad/prefs.db"},
        {"relative/dir", "/home/player/.local/share/woolroad/prefs.db"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the variable is back in its original state before the
        // next case.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PreferencesStore::defaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

// The kill test's child: one frame writes every burst key with the frame number (in all three
// types), commits, and reports the frame through the pipe. It never returns.
constexpr int kBurstKeys = 30;

// Two digits with a leading zero: 100 + 7 gives "107", and without its first character "07", so
// "burst/07". This holds for i from 0 to 99, and kBurstKeys stays within that.
std::string burstKey(int i) { return "burst/" + std::to_string(100 + i).substr(1); }

[[noreturn]] void writeFramesUntilKilled(const fs::path& file, int reportFd) {
    auto store = PreferencesStore::open(file);
    if (!store) _exit(2);
    // Goes on from the last frame in the file. A new file reads 0 and so starts at frame 1, and a
    // later run continues with higher numbers.
    for (int frame = store->getInt(burstKey(0)) + 1;; ++frame) {
        for (int i = 0; i < kBurstKeys; ++i) {
            switch (i % 3) {
                case 0: store->setInt(burstKey(i), frame); break;
                // A float holds whole numbers exactly up to 2^24, well above the frames these
                // short runs reach.
                case 1: store->setFloat(burstKey(i), static_cast<float>(frame)); break;
                default: store->setString(burstKey(i), std::to_string(frame)); break;
            }
        }
        if (!store->commit()) _exit(3);
        // Sent after the commit has succeeded, so a number in the pipe stands for a frame that
        // must be in the file. A pipe does not split a write this small.
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

// The frame in which a key was last written, read as the type its index calls for. A missing key
// or a wrong type gives -1, which matches no frame.
int burstFrame(const PreferencesStore& store, int i) {
    switch (i % 3) {
        case 0: return store.typeOf(burstKey(i)) == PrefType::Int ? store.getInt(burstKey(i)) : -1;
        case 1: return store.typeOf(burstKey(i)) == PrefType::Float ? static_cast<int>(store.getFloat(burstKey(i))) : -1;
        default: return store.typeOf(burstKey(i)) == PrefType::String ? std::atoi(store.getString(burstKey(i)).c_str()) : -1;
    }
}

TEST_F(PreferencesStoreTest, KillAtAnyMomentLeavesTheLastWholeFrame) {
    // A new seed on each run tries other moments. The trace shows it together with the delay, so a
    // failure tells when the kill came.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    int previous = 0;
    for (int round = 0; round < 5; ++round) {
        const int delay = delayMicros(random);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round) + ", kill after " +
                     std::to_string(delay) + " us");
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            writeFramesUntilKilled(file_, pipeFds[1]);
        }
        // While the parent held this end open, the reading loop below would never reach the end of
        // the pipe, even with the child dead.
        close(pipeFds[1]);

        int reported = 0;
        // Waits for the first committed frame, so the delay counts from there and the kill falls
        // among the writes, not into the opening. If the child ends early, read returns 0 and
        // `started` is false.
        const bool started = read(pipeFds[0], &reported, sizeof reported) == sizeof reported;  // first frame is in
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        // Once this returns, the child is gone, with its hold on the save and its end of the pipe.
        waitpid(child, &status, 0);
        char chunk[4096];
        std::string tail;
        // Collects the frames reported after the first one. They stay in the pipe although their
        // writer is dead.
        for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) tail.append(chunk, static_cast<size_t>(n));
        close(pipeFds[0]);
        // Checked after the child is reaped and the pipe closed, so a failure leaves neither
        // behind.
        ASSERT_TRUE(started) << "the writer stopped before its first frame, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself, status " << status;
        // Picks the last whole number: a tail of 12 bytes holds three 4-byte ints, and the last
        // starts at (12 / 4 - 1) * 4 = 8. With an empty tail the frame from the first read stands.
        if (tail.size() >= sizeof reported)
            std::memcpy(&reported, tail.data() + (tail.size() / sizeof reported - 1) * sizeof reported, sizeof reported);

        auto store = openQuietly(file_);
        ASSERT_TRUE(store);
        const int frame = burstFrame(*store, 0);
        // A commit is all or nothing: if key 0 says 57, the other 29 keys, of all three types,
        // must say 57 too.
        for (int i = 1; i < kBurstKeys; ++i) ASSERT_EQ(burstFrame(*store, i), frame) << burstKey(i);
        EXPECT_GE(frame, reported);      // every reported commit is there
        EXPECT_LE(frame, reported + 1);  // at most the one it had no time to report
        EXPECT_GT(frame, previous);      // each run went on from the last
        previous = frame;
    }
}

}  // namespace
