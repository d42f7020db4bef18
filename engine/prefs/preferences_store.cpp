#include "engine/prefs/preferences_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Opening happens once at start-up and may wait for a tool holding the file for a moment; a
// commit happens inside a frame, so it gives up quickly and tries again next frame.
constexpr int kOpenBusyTimeoutMs = 250;
constexpr int kCommitBusyTimeoutMs = 10;

// The type check is spelt as comparisons: written as `type IN (...)`, SQLite builds two
// temporary tables for every upsert, which made a frame's commit nearly three times as slow.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type = 'int' OR type = 'float' OR type = 'string'), "
    "value)";
// Stores written before that keep their rows; the table is rebuilt with the new check in place,
// in one transaction, so a kill during it leaves the old table whole.
constexpr const char* kOldTypeCheck = "CHECK(type IN (";
constexpr const char* kMigrateTable =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs_migrated("
    "key TEXT PRIMARY KEY, "
    "type TEXT NOT NULL CHECK(type = 'int' OR type = 'float' OR type = 'string'), "
    "value);"
    "INSERT INTO prefs_migrated(key, type, value) SELECT key, type, value FROM prefs;"
    "DROP TABLE prefs;"
    "ALTER TABLE prefs_migrated RENAME TO prefs;"
    "COMMIT;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::string sqliteMessage(sqlite3* db, int code) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// Steps a statement to its end and readies it for the next use; returns the step's result.
int runOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

// First column of the first row of a fixed query (pragmas and counts), or nullopt with `error` set.
std::optional<std::string> firstText(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    std::optional<std::string> text;
    const int code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        text = chars ? chars : "";
    } else if (code == SQLITE_DONE) {
        text = "";
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(raw);
    return text;
}

// Only what SQLite itself calls damaged, or not a database at all, is moved aside; anything
// else (a busy, unreadable or unwritable file) may be a good save out of reach for now.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What stands at the save's path when it is not a regular file (symbolic links followed).
std::optional<std::string> notAFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    switch (status.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular: return std::nullopt;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return ec ? "out of reach (" + ec.message() + ")" : "not a regular file";
    }
}

int clampToInt(sqlite3_int64 v) {
    return static_cast<int>(std::clamp<sqlite3_int64>(v, INT_MIN, INT_MAX));
}

float clampToFloat(double v) {
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return std::copysign(FLT_MAX, static_cast<float>(v));
    return static_cast<float>(v);
}

std::string shortestText(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The double nearest the float's shortest decimal form, so the sqlite3 tool shows 0.1 and not
// 0.100000001490116; kept only when it reads back as the same float.
double storedReal(float v) {
    if (!std::isfinite(v)) return v;
    const std::string text = shortestText(v);
    double d = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return static_cast<float>(d) == v ? d : static_cast<double>(v);
}

bool sameValue(const std::variant<int, float, std::string>& a, const std::variant<int, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))  // bitwise, so that -0 replaces 0
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

fs::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return ".";
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += std::string(suffix);
    return p;
}

bool pathTaken(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path asidePath(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = withSuffix(file, std::string(".corrupt-") + stamp);
    fs::path candidate = base;
    for (int n = 2; pathTaken(candidate); ++n) candidate = withSuffix(base, "-" + std::to_string(n));
    return candidate;
}

// The write-ahead log goes along with its file (it may hold the last frames, and the copy aside
// stays openable with sqlite3); the shared-memory index is rebuilt from it, so it just goes.
bool moveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
    fs::rename(file, aside, ec);
    if (ec) return false;
    std::error_code ignored;
    if (pathTaken(withSuffix(file, "-wal"))) fs::rename(withSuffix(file, "-wal"), withSuffix(aside, "-wal"), ignored);
    fs::remove(withSuffix(file, "-shm"), ignored);
    return true;
}

}  // namespace

std::string_view prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "int";
}

std::optional<PrefType> parsePrefType(std::string_view name) {
    for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String})
        if (prefTypeName(type) == name) return type;
    return std::nullopt;
}

void PreferencesStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PreferencesStore::LockCloser::operator()(int* fd) const {
    close(*fd);  // the lock goes with the descriptor, and with the process if it dies
    delete fd;
}
void PreferencesStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferencesStore::PreferencesStore(fs::path file, StoreAccess access) : path_(std::move(file)), access_(access) {}

// One game per save: two games on one store would each write their own in-memory state over the
// other's, key by key. The lock is advisory, on a file beside the save, held while it is open.
std::optional<std::string> PreferencesStore::lockSave(const fs::path& file, Lock& into) {
    const fs::path lockFile = withSuffix(file, ".lock");
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot make its lock " + lockFile.string() + ": " + std::strerror(errno);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error == EWOULDBLOCK) return "the save is in use by another game; close that one first";
        return "cannot lock " + lockFile.string() + ": " + std::strerror(error);
    }
    into.reset(new int(fd));
    return std::nullopt;
}

PreferencesStore::~PreferencesStore() {
    if (db_) commit();
}

std::unique_ptr<PreferencesStore> PreferencesStore::open(const fs::path& file, StoreAccess access) {
    const std::string name = file.string();
    if (const std::optional<std::string> kind = notAFile(file)) {
        Log::error("prefs: " + name + " is " + *kind + ", not a save file; give the path of a file");
        return nullptr;
    }
    // Made read-only by its player (write permission taken away): a root process could still
    // write it, but it must not.
    std::error_code permissionError;
    const fs::perms perms = fs::status(file, permissionError).permissions();
    if (access == StoreAccess::Owner && !permissionError && fs::exists(file, permissionError) &&
        (perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none) {
        Log::error("prefs: cannot open " + name + ": the file is read-only");
        return nullptr;
    }
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(file, access));
    if (access == StoreAccess::Reader) {
        if (const std::optional<OpenFailure> failure = store->connect()) {
            store->disconnect();
            Log::error("prefs: cannot read " + name + ": " + failure->reason);
            return nullptr;
        }
        return store;
    }

    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::error("prefs: cannot create the folder for " + name + ": " + ec.message());
        return nullptr;
    }
    if (const std::optional<std::string> refused = lockSave(file, store->lock_)) {
        Log::error("prefs: cannot open " + name + ": " + *refused);
        return nullptr;
    }
    const std::optional<OpenFailure> failure = store->connect();
    if (!failure) return store;
    store->disconnect();

    if (!failure->worthMovingAside || !pathTaken(file)) {
        Log::error("prefs: cannot open " + name + ": " + failure->reason);
        return nullptr;
    }
    const fs::path aside = asidePath(file);
    const std::string what = "prefs: cannot use " + name + " (" + failure->reason + ")";
    if (!moveAside(file, aside, ec)) {
        Log::error(what + " and cannot move it to " + aside.string() + ": " + ec.message());
        return nullptr;
    }
    if (const std::optional<OpenFailure> retry = store->connect()) {
        store->disconnect();
        Log::error(what + "; moved it to " + aside.string() + ", but a fresh store cannot be made there either: " +
                   retry->reason);
        return nullptr;
    }
    Log::error(what + "; moved it to " + aside.string() + " and started a fresh store");
    return store;
}

fs::path PreferencesStore::defaultPath() {
    fs::path base;
    // Relative values of XDG_DATA_HOME are to be ignored, as the XDG layout says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else
        base = homeDirectory() / ".local" / "share";
    return base / "woolroad" / "prefs.db";
}

std::optional<PreferencesStore::OpenFailure> PreferencesStore::connect() {
    const bool reader = access_ == StoreAccess::Reader;
    sqlite3* raw = nullptr;
    const int flags = reader ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened = sqlite3_open_v2(path_.c_str(), &raw, flags, nullptr);
    db_.reset(raw);  // a handle comes back even when opening fails, and must be closed
    if (opened != SQLITE_OK) return OpenFailure{isDamage(opened), sqliteMessage(raw, opened)};
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    const auto sqliteFailure = [raw](std::string reason) {
        return OpenFailure{isDamage(sqlite3_errcode(raw)), std::move(reason)};
    };

    // A store that silently cannot save would lose the whole session, so a game refuses it; the
    // file may well be a good save, so it stays where it is.
    if (!reader && sqlite3_db_readonly(raw, "main") == 1) return OpenFailure{false, "the file is read-only"};

    // Look before touching: a file that turns out not to be ours must be moved aside unchanged.
    std::string error;
    const std::optional<std::string> check = firstText(raw, "PRAGMA quick_check", error);
    if (!check) return sqliteFailure(error);
    if (*check != "ok") return OpenFailure{true, "damaged: " + *check};
    bool tableMissing = false;
    if (std::optional<OpenFailure> failure = checkSchema(tableMissing)) return failure;
    if (!tableMissing)
        if (std::optional<OpenFailure> failure = loadValues()) return failure;
    if (reader) return std::nullopt;

    const std::optional<std::string> mode = firstText(raw, "PRAGMA journal_mode=WAL", error);
    if (!mode) return sqliteFailure(error);
    if (*mode != "wal") return OpenFailure{false, "cannot use write-ahead logging (journal mode " + *mode + ")"};
    // NORMAL loses nothing when the process dies; only a power cut can take back the last frames.
    if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFailure(sqlite3_errmsg(raw));
    if (tableMissing && sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqliteFailure(sqlite3_errmsg(raw));
    if (!tableMissing)
        if (std::optional<OpenFailure> failure = migrateSchema()) return failure;

    const auto prepare = [&](const char* sql, Statement& into) {
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
        into.reset(statement);
        return code == SQLITE_OK;
    };
    if (!prepare("BEGIN IMMEDIATE", begin_) || !prepare(kUpsert, upsert_) || !prepare("COMMIT", commit_) ||
        !prepare("ROLLBACK", rollback_))
        return OpenFailure{false, sqlite3_errmsg(raw)};

    sqlite3_busy_timeout(raw, kCommitBusyTimeoutMs);
    return std::nullopt;
}

std::optional<PreferencesStore::OpenFailure> PreferencesStore::migrateSchema() {
    sqlite3* db = db_.get();
    std::string error;
    const std::optional<std::string> sql =
        firstText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", error);
    if (!sql) return OpenFailure{isDamage(sqlite3_errcode(db)), error};
    if (sql->find(kOldTypeCheck) == std::string::npos) return std::nullopt;
    if (sqlite3_exec(db, kMigrateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const OpenFailure failure{isDamage(sqlite3_errcode(db)), std::string("cannot update the table: ") + sqlite3_errmsg(db)};
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return failure;
    }
    return std::nullopt;
}

std::optional<PreferencesStore::OpenFailure> PreferencesStore::checkSchema(bool& tableMissing) {
    sqlite3* db = db_.get();
    std::string error;
    const auto failed = [&](std::string reason) {
        return OpenFailure{isDamage(sqlite3_errcode(db)), std::move(reason)};
    };

    const std::optional<std::string> tables =
        firstText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", error);
    if (!tables) return failed(error);
    if (*tables == "0") {
        const std::optional<std::string> objects = firstText(db, "SELECT count(*) FROM sqlite_master", error);
        if (!objects) return failed(error);
        // Somebody else's database is left alone: it is not damaged, just not a save.
        if (*objects != "0") return OpenFailure{false, "a database of something else, without a prefs table"};
        tableMissing = true;
        values_.clear();
        return std::nullopt;
    }

    // The columns must be ours, with the key unique, or commits could not replace rows by key.
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr) != SQLITE_OK)
        return failed(sqlite3_errmsg(db));
    Statement columns(raw);
    std::set<std::string> names;
    bool keyIsPrimary = false;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const std::string column = text ? text : "";
        names.insert(column);
        if (column == "key" && sqlite3_column_int(raw, 5) == 1) keyIsPrimary = true;
    }
    if (names != std::set<std::string>{"key", "type", "value"} || !keyIsPrimary)
        return OpenFailure{false, "its prefs table is not laid out as (key, type, value)"};
    tableMissing = false;
    return std::nullopt;
}

std::optional<PreferencesStore::OpenFailure> PreferencesStore::loadValues() {
    sqlite3* db = db_.get();
    const auto failed = [&](std::string reason) {
        return OpenFailure{isDamage(sqlite3_errcode(db)), std::move(reason)};
    };
    sqlite3_stmt* raw = nullptr;

    if (sqlite3_prepare_v2(db, kSelectAll, -1, &raw, nullptr) != SQLITE_OK) return failed(sqlite3_errmsg(db));
    Statement rows(raw);
    std::map<std::string, Value, std::less<>> loaded;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const std::optional<PrefType> type = typeText ? parsePrefType(typeText) : std::nullopt;
        if (!key || !type) return OpenFailure{true, "a row without a key or with an unknown type"};
        std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        // Values edited by hand may not match their type: SQLite's conversions apply, then clamping.
        switch (*type) {
            case PrefType::Int: loaded[std::move(name)] = clampToInt(sqlite3_column_int64(raw, 2)); break;
            case PrefType::Float: loaded[std::move(name)] = clampToFloat(sqlite3_column_double(raw, 2)); break;
            case PrefType::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
                loaded[std::move(name)] =
                    text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 2))) : std::string();
                break;
            }
        }
    }
    if (code != SQLITE_DONE) return failed(sqlite3_errmsg(db));
    values_ = std::move(loaded);
    return std::nullopt;
}

void PreferencesStore::disconnect() {
    rollback_.reset();
    commit_.reset();
    upsert_.reset();
    begin_.reset();
    db_.reset();
}

int PreferencesStore::getInt(std::string_view key) const {
    const Value* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : 0;
}

float PreferencesStore::getFloat(std::string_view key) const {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string PreferencesStore::getString(std::string_view key) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

void PreferencesStore::setInt(std::string_view key, int value) { set(key, value); }

void PreferencesStore::setFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which reads back as 0; keep 0 from the start so memory and file agree.
    set(key, std::isnan(value) ? 0.0f : value);
}

void PreferencesStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

std::optional<PrefType> PreferencesStore::typeOf(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return std::nullopt;
    return static_cast<PrefType>(v->index());
}

std::vector<PrefEntry> PreferencesStore::list() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        std::string text;
        if (const int* i = std::get_if<int>(&value)) text = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&value)) text = shortestText(*f);
        else text = std::get<std::string>(value);
        entries.push_back({key, static_cast<PrefType>(value.index()), std::move(text)});
    }
    return entries;
}

bool PreferencesStore::commit() {
    if (pending_.empty()) return true;
    std::string error;
    if (!writePending(error)) {
        // A full disk fails every frame; one line says so, the next success says it is over.
        if (!failing_) Log::error("prefs: cannot save to " + path_.string() + ": " + error + " (will keep trying)");
        failing_ = true;
        return false;
    }
    if (failing_) Log::info("prefs: saving to " + path_.string() + " works again");
    failing_ = false;
    pending_.clear();
    return true;
}

bool PreferencesStore::writePending(std::string& error) {
    sqlite3* db = db_.get();
    if (!db || !begin_) {
        error = access_ == StoreAccess::Reader ? "the store is open for reading only" : "the store is not open";
        return false;
    }
    if (runOnce(begin_.get()) != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return false;
    }
    const auto abandon = [&] {
        error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) runOnce(rollback_.get());
        return false;
    };

    sqlite3_stmt* upsert = upsert_.get();
    for (const std::string& key : pending_) {
        const Value& value = values_.find(key)->second;
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const std::string_view type = prefTypeName(static_cast<PrefType>(value.index()));
        sqlite3_bind_text(upsert, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert, 3, *i);
        else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert, 3, storedReal(*f));
        else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (runOnce(upsert) != SQLITE_DONE) return abandon();
    }
    if (runOnce(commit_.get()) != SQLITE_DONE) return abandon();
    return true;
}

const PreferencesStore::Value* PreferencesStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PreferencesStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (sameValue(it->second, value)) return;  // rewriting what is stored costs the disk nothing
        it->second = std::move(value);
    }
    if (pending_.find(key) == pending_.end()) pending_.emplace(key);
}

}  // namespace engine
