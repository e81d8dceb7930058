#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

// How the UI tests measure the texts a window shows.
namespace textcheck {

// What is wrong with one widget's text (its letters outside what the
// widget and its parents show, a caption, title, tab, column heading, table
// cell or text box's text without room), or nothing.
QString misfit(const QWidget* w);

// Every shown text of a window that has no room for itself, lies over
// another, or lies in part under a widget drawn over it, each named with
// where.
QStringList misfits(const QWidget* window, const QString& where);

// Every text of a window the player reads (captions, titles, tooltips,
// tabs, table headings) that is still a Czech text English translates.
QStringList untranslated(const QWidget* window, const QString& where);

// The contrast of two colours as the web's accessibility guidelines count
// it: 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);

// Every shown text of a window (a label's, a button's, a frame's title, a
// text box's) whose colour has less than 4.5 : 1 against what it is drawn
// on, as the window draws it now, each named with where.
QStringList lowContrast(QWidget* window, const QString& where);

// A widget as the failures name it: its object name and text.
QString named(const QWidget* w);

} // namespace textcheck
