/*
 * Turns a journal failure into one message for the player. playerMessage() picks the sentence by
 * the problem's kind and fills in its paths and, where the sentence has room for it, the text
 * because() gives for the cause. causeOfErrno() works earlier on the same path: it reduces a
 * system error number to a cause that can be stored in the problem. Nothing here keeps state, and
 * the problem's detail never enters the message.
 */
#include "journal/journal_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

#include "core/player_text.h"

TEXT_CONTEXT("journal::Problem");

namespace journal {

namespace {

// For display only: on Windows C:/Hry/a becomes C:\Hry\a, elsewhere the path stays as it is.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A sentence of this file, marked PLAYER_TEXT_NOOP for the translators,
// in the player's language.
QString translated(const char* text) { return QCoreApplication::translate(kTextContextOfThisFile, text); }

// Why, as a sentence of its own after the message's first; none when not known.
QString because(JournalProblem::Cause cause)
{
    using Cause = JournalProblem::Cause;
    // Each sentence brings its own leading space, because the templates write %2 straight after a
    // full stop. An unknown cause gives an empty string, so no stray gap is left.
    switch (cause) {
        case Cause::Unknown: return {};
        case Cause::NoRoom: return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("Na disku není místo."));
        case Cause::NoRights: return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("Hra tam nemá právo zapisovat."));
        case Cause::Locked: return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("Deník právě drží jiný program."));
        case Cause::NotAFolder:
            return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("V cestě ke složce stojí soubor."));
        case Cause::NotAFile:
            return QLatin1Char(' ')
                + translated(PLAYER_TEXT_NOOP("Na místě deníku je složka nebo jiný zvláštní soubor."));
        case Cause::DiskError:
            return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("Disk ohlásil chybu čtení nebo zápisu."));
        case Cause::Damaged: return QLatin1Char(' ') + translated(PLAYER_TEXT_NOOP("Deník je poškozen."));
    }
    // Reached only by a value outside the enumeration. Without a default label the compiler can
    // warn when a new cause has no sentence.
    return {};
}

} // namespace

JournalProblem::Cause causeOfErrno(int error)
{
    using Cause = JournalProblem::Cause;
    switch (error) {
        // A used-up quota stops a write just as a full disk does, so both give one cause.
        case ENOSPC:
        case EDQUOT: return Cause::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS: return Cause::NoRights;
        // EEXIST belongs here for the making of a folder whose name is already taken.
        case ENOTDIR:
        case EEXIST: return Cause::NotAFolder;
        case EISDIR: return Cause::NotAFile;
        case EIO: return Cause::DiskError;
        // Unknown adds no reason to the message, which is better than a wrong one.
        default: return Cause::Unknown;
    }
}

QString playerMessage(const JournalProblem& p)
{
    using Kind = JournalProblem::Kind;
    switch (p.kind) {
        case Kind::None: return {};
        // Both values go into one arg() call, which fills the places in a single pass. With
        // chained calls a path that itself contains %2 would be taken for a place to fill.
        case Kind::FolderNotWritable:
            return translated(PLAYER_TEXT_NOOP("Deník jízd nelze uložit do složky %1.%2 Hra pokračuje, "
                                               "uložit jízdu se zkusí znovu při další jízdě."))
                .arg(shown(p.path), because(p.cause));
        // The sentence names the full disk itself, so the cause is not added again.
        case Kind::DiskFull:
            return translated(PLAYER_TEXT_NOOP("Na disku není místo pro deník jízd %1. Jízda se dál neukládá, "
                                               "uložit se zkusí znovu při další jízdě."))
                .arg(shown(p.path));
        case Kind::WriteFailed:
            return translated(PLAYER_TEXT_NOOP("Do deníku jízd %1 nelze zapisovat.%2 Uložit se zkusí znovu "
                                               "při další jízdě."))
                .arg(shown(p.path), because(p.cause));
        case Kind::ReadFailed:
            return translated(PLAYER_TEXT_NOOP("Deník jízd %1 nelze přečíst.%2")).arg(shown(p.path), because(p.cause));
        // Here %1 is the file put aside and %2 the new journal; NotAJournal below has them the
        // other way round.
        case Kind::Damaged:
            return translated(PLAYER_TEXT_NOOP("Deník jízd byl poškozen. Původní soubor je uschován jako %1, "
                                               "jízdy se ukládají do nového deníku %2."))
                .arg(shown(p.movedTo), shown(p.path));
        case Kind::NotAJournal:
            return translated(PLAYER_TEXT_NOOP("Soubor %1 není deník jízd, patří jinému programu. Je uschován "
                                               "jako %2, jízdy se ukládají do nového deníku."))
                .arg(shown(p.path), shown(p.movedTo));
        case Kind::ReadOnly:
            return translated(PLAYER_TEXT_NOOP("Deník jízd ve složce %1 lze jen číst.%2 Uložené jízdy jsou vidět, "
                                               "nové se do něj neuloží; zkusí se to znovu při další jízdě."))
                .arg(shown(p.path), because(p.cause));
        // The versions are made strings first because the arg() that takes several values at once
        // accepts only strings.
        case Kind::NewerSchema:
            return translated(PLAYER_TEXT_NOOP("Deník jízd %1 uložila novější verze hry (verze deníku %2, tato hra "
                                               "zná nejvýše %3). Deník se nečte ani nemění a jízdy se neukládají."))
                .arg(shown(p.path), QString::number(p.fileVersion), QString::number(p.knownVersion));
        case Kind::ExportFailed:
            return translated(PLAYER_TEXT_NOOP("Deník jízd nelze vyvézt do souboru %1.%2"))
                .arg(shown(p.path), because(p.cause));
        case Kind::Missing:
            return translated(
                       PLAYER_TEXT_NOOP("Deník jízd %1 neexistuje: v této složce dosud nebyla uložena žádná jízda."))
                .arg(shown(p.path));
    }
    return {};
}

} // namespace journal
