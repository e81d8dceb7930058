#include "journal/whole_check.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <dlfcn.h>

#include "journal/journal_log.h"
#include "journal/sqlite_errors.h"

namespace journal {

namespace {

std::atomic<int> checks {0};

// SQLite's progress handler, which stops a statement when it answers
// non-zero. Taken from the SQLite library Qt's driver has loaded, so the
// game needs no SQLite of its own to build.
using ProgressHandler = void (*)(void* db, int steps, int (*handler)(void*), void* arg);

// And sqlite3_interrupt, which stops the walk over the file's pages that
// the progress handler is not asked during.
using Interrupt = void (*)(void* db);

void* sqliteFunction(const char* name)
{
    static void* const library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}

ProgressHandler progressHandler()
{
    static const auto handler = reinterpret_cast<ProgressHandler>(sqliteFunction("sqlite3_progress_handler"));
    return handler;
}

Interrupt interrupt()
{
    static const auto stop = reinterpret_cast<Interrupt>(sqliteFunction("sqlite3_interrupt"));
    return stop;
}

int stopWhenAsked(void* stop) { return static_cast<std::atomic<bool>*>(stop)->load() ? 1 : 0; }

} // namespace

WholeCheck::WholeCheck(const QString& path) : thread_([this, path] { run(path); }) { }

WholeCheck::~WholeCheck()
{
    stop_ = true;
    {
        // Asked again until it stops: an interrupt that comes between two
        // statements is forgotten by SQLite.
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            if (connection_ && interrupt())
                interrupt()(connection_);
            doneChanged_.wait_for(lock, std::chrono::milliseconds(5));
        }
    }
    thread_.join();
}

void WholeCheck::run(const QString& path)
{
    Verdict verdict;
    const QString name = QStringLiteral("kolvana-journal-check-%1").arg(++checks);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        const QVariant handle = db.open() ? db.driver()->handle() : QVariant();
        const ProgressHandler handler = progressHandler();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 && handler) {
            void* const connection = *static_cast<void* const*>(handle.constData());
            // Asked every hundred steps whether the program is ending.
            handler(connection, 100, stopWhenAsked, &stop_);
            std::lock_guard<std::mutex> lock(mutex_);
            connection_ = connection;
        } else {
            qCInfo(journalLog, "the check of %s cannot be stopped once begun", qPrintable(path));
        }
        if (db.isOpen() && !stop_) {
            QSqlQuery q(db);
            // One row "ok", or a row for every fault found. The quick check
            // reads every page but leaves out matching each index with its
            // table.
            if (q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()) {
                verdict.sound = q.value(0).toString() == QLatin1String("ok");
                verdict.detail = q.value(0).toString();
            } else if (!stop_) {
                // Damage that stops the check itself is damage; anything
                // else (the file gone meanwhile) finds nothing.
                verdict.sound = !sqlite::isDamage(q.lastError());
                verdict.detail = sqlite::words(q.lastError());
            }
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            connection_ = nullptr;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    std::lock_guard<std::mutex> lock(mutex_);
    verdict_ = verdict;
    done_ = true;
    doneChanged_.notify_all();
}

std::optional<WholeCheck::Verdict> WholeCheck::verdict(bool wait)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (wait)
        doneChanged_.wait(lock, [this] { return done_; });
    if (!done_)
        return std::nullopt;
    return verdict_;
}

} // namespace journal
