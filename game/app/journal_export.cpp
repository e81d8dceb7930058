#include "app/journal_export.h"

#include "app/logging.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"

namespace app {

int exportJournal(const QString& dataDir, const QString& file)
{
    journal::Journal journal;
    // Only a journal that is there: an export never leaves a new, empty
    // one (or a mistyped folder) behind.
    const journal::JournalProblem opened = journal.openExisting(dataDir);
    if (!journal.isOpen()) {
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(opened)));
        return 1;
    }
    // A damaged journal put aside is said, and the new one exported; one
    // that can only be read is exported as it is, without a word.
    if (opened && opened.kind != journal::JournalProblem::Kind::ReadOnly)
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(opened)));
    // After a program left the journal uncleanly, its whole check is
    // waited for: the rides it left running are marked interrupted, or a
    // damaged file is put aside, before anything is exported.
    journal.settle(true);
    if (const journal::JournalProblem news = journal.takeNews())
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(news)));
    if (const journal::JournalProblem p = journal::exportCsv(journal, file)) {
        qCWarning(lcJournal, "%s", qPrintable(journal::playerMessage(p)));
        return 1;
    }
    return 0;
}

} // namespace app
