#pragma once

#include <QString>
#include <QStringList>

#include "core/scheduler.h"

// Reading the lines of a script.
namespace script {

// The words of a command, separated by single spaces.
QStringList words(const QString& line);

// Blank lines and comments.
bool skipped(const QString& line);

// The rest of a line after n words, with \n, \r and \\ resolved; a rest of
// exactly "" is the empty text.
QString rest(const QString& line, int n);

// The longest wait one line may ask for, and the latest virtual time a
// script may reach: far beyond any ride, and far from where times overflow.
constexpr core::Millis kLongestWait = 1000LL * 3600 * 1000; // 1000 h
constexpr core::Millis kLatestTime = 100 * kLongestWait;

// A duration: a whole number with ms, s, m or h ("400ms", "15s", "2m"), at
// most kLongestWait.
bool duration(const QString& text, core::Millis& out);

// A text as print and FAIL lines show it: quoted, with its escapes.
QString quoted(const QString& s);

} // namespace script
