/*
 * Turns a JournalProblem into one sentence for the player. playerMessage picks the sentence by the
 * kind, has it translated, and only then fills in paths, versions and the system's words. The
 * lookup thus works on the fixed text with its %1 marks, which a translation may put in another
 * order.
 */
#include "journal/journal_problem.h"

#include <QCoreApplication>
#include <QDir>

#include "core/player_text.h"

TEXT_CONTEXT("journal::Problem");

namespace journal {

namespace {

// Qt keeps paths with forward slashes; on Windows the player sees backslashes.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's words after a colon, when there are any.
QString because(const QString& detail) { return detail.isEmpty() ? QString() : QStringLiteral(": ") + detail; }

// A sentence of this file, marked PLAYER_TEXT_NOOP for the translators,
// in the player's language.
QString translated(const char* text) { return QCoreApplication::translate(kTextContextOfThisFile, text); }

} // namespace

QString playerMessage(const JournalProblem& p)
{
    using Kind = JournalProblem::Kind;
    // Without a default case a compiler can warn when a new Kind has no sentence here; the return
    // after the switch serves only a value outside the enum.
    switch (p.kind) {
        case Kind::None: return {};
        case Kind::FolderNotWritable:
            // The marks %1%2 touch because the second brings its own colon or is empty: "/data"
            // with "denied" reads "/data: denied". Both go into one arg() call, so a %2 within a
            // folder's name is not taken for a mark.
            return translated(PLAYER_TEXT_NOOP("Deník jízd nelze uložit do složky %1%2. Hra pokračuje, "
                                               "uložit jízdu se zkusí znovu při další jízdě."))
                .arg(shown(p.path), because(p.detail));
        case Kind::DiskFull:
            return translated(PLAYER_TEXT_NOOP("Na disku není místo pro deník jízd %1. Jízda se dál neukládá, "
                                               "uložit se zkusí znovu při další jízdě."))
                .arg(shown(p.path));
        case Kind::WriteFailed:
            return translated(PLAYER_TEXT_NOOP("Do deníku jízd %1 nelze zapisovat%2. Uložit se zkusí znovu "
                                               "při další jízdě."))
                .arg(shown(p.path), because(p.detail));
        case Kind::ReadFailed:
            return translated(PLAYER_TEXT_NOOP("Deník jízd %1 nelze přečíst%2.")).arg(shown(p.path), because(p.detail));
        case Kind::Damaged:
            // The file put aside comes first here, the new journal second.
            return translated(PLAYER_TEXT_NOOP("Deník jízd byl poškozen. Původní soubor je uschován jako %1, "
                                               "jízdy se ukládají do nového deníku %2."))
                .arg(shown(p.movedTo), shown(p.path));
        case Kind::NewerSchema:
            // The arg() that fills several marks at once takes strings only, hence the versions
            // are made into text first.
            return translated(PLAYER_TEXT_NOOP("Deník jízd %1 uložila novější verze hry (verze deníku %2, tato hra "
                                               "zná nejvýše %3). Deník se nečte ani nemění a jízdy se neukládají."))
                .arg(shown(p.path), QString::number(p.fileVersion), QString::number(p.knownVersion));
        case Kind::ExportFailed:
            // For an export to standard output the path is "-", and the sentence shows just that.
            return translated(PLAYER_TEXT_NOOP("Deník jízd nelze vyvézt do souboru %1%2."))
                .arg(shown(p.path), because(p.detail));
        case Kind::Missing:
            return translated(
                       PLAYER_TEXT_NOOP("Deník jízd %1 neexistuje: v této složce dosud nebyla uložena žádná jízda."))
                .arg(shown(p.path));
    }
    return {};
}

} // namespace journal
