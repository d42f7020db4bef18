#pragma once
// The player's save: a flat map of typed values (int, float, string) held in memory and kept in
// one SQLite table. Writes land in memory at once and reach the file when the engine commits at
// the end of the frame, all of a frame's writes in one transaction, so a killed process leaves
// whole frames behind and never half of one.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PrefType { Int, Float, String };

// "int", "float", "string": the names used in the file's type column and on the command line.
std::string_view prefTypeName(PrefType type);
std::optional<PrefType> parsePrefType(std::string_view name);

struct PrefEntry {
    std::string key;
    PrefType type;
    std::string value;  // as text: ints in decimal, floats in the shortest form that reads back exactly
};

// A game (or `prefs set`) owns the save while it has it open: one writer per save. Readers
// (`prefs get`, `prefs list`) look at what was last committed, beside a running game.
enum class StoreAccess { Owner, Reader };

class PreferencesStore {
public:
    // As the owner: opens or creates the store (and its parent directories) and holds the save's
    // lock ("<file>.lock") until closed. A regular file that SQLite finds damaged or not a
    // database is moved aside to "<file>.corrupt-<YYYYMMDD-HHMMSS>" with one error line, and a
    // fresh store starts in its place. A folder, FIFO or device, a read-only file, or a save that
    // another game holds is refused and left as it is. As a reader: opens an existing store
    // read-only, never creating, moving or locking anything.
    // nullptr, with the reason logged, when the store cannot be used.
    static std::unique_ptr<PreferencesStore> open(const std::filesystem::path& file,
                                                  StoreAccess access = StoreAccess::Owner);

    // $XDG_DATA_HOME/woolroad/prefs.db, else ~/.local/share/woolroad/prefs.db.
    static std::filesystem::path defaultPath();

    ~PreferencesStore();  // commits what is still pending
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // An absent key, or one stored with another type, reads as that type's zero.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    // A write also sets the key's type (the last write wins).
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    std::optional<PrefType> typeOf(std::string_view key) const;
    std::vector<PrefEntry> list() const;  // sorted by key

    // Writes everything set since the last commit in one transaction; free when nothing was set.
    // On failure returns false, logs, and keeps the writes for the next try.
    bool commit();

    const std::filesystem::path& path() const { return path_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<int, float, std::string>;  // alternatives in PrefType order

    struct OpenFailure {
        bool worthMovingAside;  // false when the file may be fine and only busy or out of reach
        std::string reason;
    };

    struct LockCloser {
        void operator()(int* fd) const;
    };
    using Lock = std::unique_ptr<int, LockCloser>;

    PreferencesStore(std::filesystem::path file, StoreAccess access);
    static std::optional<std::string> lockSave(const std::filesystem::path& file, Lock& into);
    std::optional<OpenFailure> connect();
    std::optional<OpenFailure> migrateSchema();
    std::optional<OpenFailure> checkSchema(bool& tableMissing);
    std::optional<OpenFailure> loadValues();
    void disconnect();
    bool writePending(std::string& error);

    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);

    std::filesystem::path path_;
    StoreAccess access_;
    Lock lock_;
    Db db_;  // declared before the statements so that it is closed after them
    Statement begin_;
    Statement upsert_;
    Statement commit_;
    Statement rollback_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> pending_;  // keys written since the last commit
    bool failing_ = false;                        // the last commit failed (repeats are not logged again)
};

}  // namespace engine
