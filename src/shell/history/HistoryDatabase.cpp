#include "shell/history/HistoryDatabase.h"

#include "platform/PlayerFolders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

// The columns of the games table after the id, in the table's order, with their types in the
// first schema; later versions add theirs below.
const char* const BaseColumns[][2] = {
    {"played_at", "TEXT NOT NULL"},
    {"duration_ms", "INTEGER NOT NULL"},
    {"mode", "TEXT NOT NULL"},
    {"game_type", "INTEGER NOT NULL"},
    {"person", "INTEGER NOT NULL"},
    {"figures", "INTEGER NOT NULL"},
    {"bombs", "INTEGER NOT NULL"},
    {"initial_level", "INTEGER NOT NULL"},
    {"final_level", "INTEGER NOT NULL"},
    {"score", "INTEGER NOT NULL"},
    {"lines", "INTEGER NOT NULL"},
    {"figures_dropped", "INTEGER NOT NULL"},
    {"rows1", "INTEGER NOT NULL"},
    {"rows2", "INTEGER NOT NULL"},
    {"rows3", "INTEGER NOT NULL"},
    {"rows4", "INTEGER NOT NULL"},
    {"rows5", "INTEGER NOT NULL"},
    {"bombs_gained", "INTEGER NOT NULL"},
    {"bombs_exploded", "INTEGER NOT NULL"},
    {"lives_lost", "INTEGER NOT NULL"},
    {"ending", "TEXT NOT NULL"},
    {"theme", "TEXT NOT NULL"},
};

// Each step takes a file of version n - 1 to version n (index n - 1).
const char* const Migrations[HistorySchemaVersion] = {
    nullptr, // version 1: the games table (made from BaseColumns)
    "ALTER TABLE games ADD COLUMN replay TEXT NOT NULL DEFAULT ''",
};

// SQLite's result codes that say the file is no (sound) database.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString CreateTable() {
    QString sql = QStringLiteral("CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY");
    for (const auto& column : BaseColumns)
        sql += QStringLiteral(", %1 %2").arg(QLatin1String(column[0]), QLatin1String(column[1]));
    return sql + QStringLiteral(")");
}

bool Damaged(const QSqlError& error) {
    const int code = error.nativeErrorCode().toInt();
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

// A free name beside `path` for the damaged file: never one that exists.
QString AsideName(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 1000; ++n) {
        const QString name = path + QStringLiteral(".damaged-") + stamp +
                             (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (!QFileInfo::exists(name))
            return name;
    }
    return {};
}

// An empty text goes in as an empty text: a null QString would be bound as NULL.
QString Text(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

int Clamped(const QVariant& v, int low, int high) {
    bool ok = false;
    const qlonglong value = v.toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp<qlonglong>(value, low, high)) : low;
}

} // namespace

QString HistoryFile() {
    const QString folder = PlayerDataFolder(QString(), true);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("history.sqlite");
}

QStringList HistoryColumns() {
    QStringList columns;
    for (const auto& column : BaseColumns)
        columns << QLatin1String(column[0]);
    return columns << QStringLiteral("replay");
}

THistoryDatabase::~THistoryDatabase() {
    Close();
}

void THistoryDatabase::Close() {
    if (Connection.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(Connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(Connection);
    Connection.clear();
}

bool THistoryDatabase::OpenConnection(const QString& path) {
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("stakkato-history-%1").arg(++serial);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(HistoryBusyTimeoutMs));
        if (!db.open()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
    }
    Connection = name;
    return true;
}

bool THistoryDatabase::Prepare() {
    QSqlDatabase db = QSqlDatabase::database(Connection);
    QSqlQuery q(db);
    // A damaged file or one that is no database fails here.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
        q.value(0).toString() != QLatin1String("ok"))
        return false;
    // The write-ahead log lets readers and a writer of other programs work side by side; a
    // transaction is kept whole across a killed program either way.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Migrations run under the write lock: two programs starting at once migrate once.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    int version =
        q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : -1;
    bool ok = version >= 0;
    for (; ok && version < HistorySchemaVersion; ++version)
        ok = q.exec(version == 0 ? CreateTable() : QString::fromLatin1(Migrations[version]));
    // The version is a number of this program's, never outside input.
    if (ok)
        ok = q.exec(QStringLiteral("PRAGMA user_version=%1").arg(std::max(version, 0)));
    if (ok)
        ok = q.exec(
            QStringLiteral("CREATE INDEX IF NOT EXISTS games_played_at ON games (played_at)"));
    q.exec(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    return ok;
}

bool THistoryDatabase::Open(const QString& path,
                            const std::function<void(const QString& movedTo)>& movedAside) {
    Close();
    FPath = path;
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > MaxHistoryFileSize))
        return false; // not ours to open, nor to move
    const bool existed = info.exists();
    bool damaged = false;
    if (OpenConnection(path)) {
        if (Prepare()) {
            FOpened = existed ? TOpened::Opened : TOpened::Created;
            return true;
        }
        // Busy or locked past the timeout is no damage: the file stays, the history rests.
        QSqlQuery probe(QSqlDatabase::database(Connection));
        damaged =
            !probe.exec(QStringLiteral("PRAGMA quick_check")) ? Damaged(probe.lastError()) : true;
        if (probe.isActive() && probe.next())
            damaged = probe.value(0).toString() != QLatin1String("ok");
        probe = QSqlQuery();
        Close();
    } else {
        damaged = existed; // a file there that SQLite cannot open at all
    }
    if (!damaged || !existed)
        return false;
    const QString aside = AsideName(path);
    if (aside.isEmpty() || !QFile::rename(path, aside))
        return false; // it stays where it is, untouched
    // The log and index of the damaged file go with it: they must not meet the new file.
    for (const char* suffix : {"-wal", "-shm"})
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    if (!OpenConnection(path) || !Prepare()) {
        Close();
        return false;
    }
    FOpened = TOpened::MovedAside;
    if (movedAside)
        movedAside(aside);
    return true;
}

bool THistoryDatabase::Add(const THistoryGame& g) {
    if (!IsOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(Connection);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const QStringList columns = HistoryColumns();
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    bool ok = q.prepare(QStringLiteral("INSERT INTO games (%1) VALUES (%2)")
                            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    if (ok) {
        q.addBindValue(Text(g.When.toUTC().toString(Qt::ISODate)));
        q.addBindValue(g.DurationMs);
        q.addBindValue(GameModeName(g.Mode));
        q.addBindValue(g.GameType);
        q.addBindValue(g.Person ? 1 : 0);
        q.addBindValue(g.Figures ? 1 : 0);
        q.addBindValue(g.Bombs ? 1 : 0);
        q.addBindValue(g.InitialLevel);
        q.addBindValue(g.FinalLevel);
        q.addBindValue(g.Score);
        q.addBindValue(g.Lines);
        q.addBindValue(g.FiguresDropped);
        for (int n : g.RowsAtOnce)
            q.addBindValue(n);
        q.addBindValue(g.BombsGained);
        q.addBindValue(g.BombsExploded);
        q.addBindValue(g.LivesLost);
        q.addBindValue(GameEndName(g.Ending));
        q.addBindValue(Text(g.Theme));
        q.addBindValue(Text(g.Replay));
        ok = q.exec();
    }
    QSqlQuery end(db);
    if (ok)
        ok = end.exec(QStringLiteral("COMMIT"));
    if (!ok)
        end.exec(QStringLiteral("ROLLBACK"));
    return ok;
}

QList<THistoryGame> THistoryDatabase::Games(int limit) const {
    QList<THistoryGame> games;
    if (!IsOpen())
        return games;
    QSqlQuery q(QSqlDatabase::database(Connection));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM games ORDER BY played_at, id LIMIT ?")
                       .arg(HistoryColumns().join(QLatin1Char(',')))))
        return games;
    q.addBindValue(std::max(0, limit));
    if (!q.exec())
        return games;
    constexpr int Big = 1000000000;
    while (q.next()) {
        // Held to this program's ranges: the file is outside input like any other.
        THistoryGame g;
        g.When = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
        g.DurationMs = Clamped(q.value(1), 0, Big);
        g.Mode = GameModeFromName(q.value(2).toString()).value_or(TGameMode::Classic);
        g.GameType = Clamped(q.value(3), 0, GameTypeCount - 1);
        g.Person = q.value(4).toInt() != 0;
        g.Figures = q.value(5).toInt() != 0;
        g.Bombs = q.value(6).toInt() != 0;
        g.InitialLevel = Clamped(q.value(7), MinLevel, MaxLevel);
        g.FinalLevel = Clamped(q.value(8), MinLevel, MaxLevel);
        g.Score = Clamped(q.value(9), 0, Big);
        g.Lines = Clamped(q.value(10), 0, Big);
        g.FiguresDropped = Clamped(q.value(11), 0, Big);
        for (int k = 0; k < MaxRowsAtOnce; ++k)
            g.RowsAtOnce[k] = Clamped(q.value(12 + k), 0, Big);
        g.BombsGained = Clamped(q.value(17), 0, Big);
        g.BombsExploded = Clamped(q.value(18), 0, Big);
        g.LivesLost = Clamped(q.value(19), 0, Big);
        g.Ending = GameEndFromName(q.value(20).toString());
        g.Theme = q.value(21).toString();
        g.Replay = q.value(22).toString();
        games << g;
    }
    return games;
}

int THistoryDatabase::Count() const {
    if (!IsOpen())
        return 0;
    QSqlQuery q(QSqlDatabase::database(Connection));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM games")) && q.next() ? q.value(0).toInt()
                                                                            : 0;
}

int THistoryDatabase::SchemaVersion() const {
    if (!IsOpen())
        return 0;
    QSqlQuery q(QSqlDatabase::database(Connection));
    return q.exec(QStringLiteral("PRAGMA user_version")) && q.next() ? q.value(0).toInt() : 0;
}
