#include "windows/new_ride/station_completer.h"

#include <QAbstractItemView>
#include <QStandardItemModel>

#include "windows/forms/form_widgets.h"
#include "routes/station_names.h"

namespace routes {

namespace {
// Where each station's folded name is kept for matching: from the start of
// each of its words, each after a bar, so what is typed, after a bar too,
// is found only where a word begins.
constexpr int kFoldedRole = Qt::UserRole + 1;
const QString kWordStart = QStringLiteral("|");
} // namespace

StationCompleter::StationCompleter(QObject* parent) : QCompleter(parent), model_(new QStandardItemModel(this))
{
    setModel(model_);
    setCompletionRole(kFoldedRole);
    setFilterMode(Qt::MatchContains);
    setCaseSensitivity(Qt::CaseSensitive); // the folded names are lower case already
    setCompletionMode(QCompleter::PopupCompletion);
    setMaxVisibleItems(8);
    // The list in the game's look: its font, black on white, the choice in
    // the dark blue of the header.
    QAbstractItemView* list = popup();
    list->setFont(forms::dialogFont());
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(pal);
}

void StationCompleter::setStations(const std::vector<std::string>& stations)
{
    if (stations == stations_)
        return;
    stations_ = stations;
    model_->clear();
    for (const std::string& name : stations) {
        auto* item = new QStandardItem(QString::fromStdString(name));
        QString starts;
        for (const std::string& start : foldedWordStarts(name))
            starts += kWordStart + QString::fromStdString(start);
        item->setData(starts, kFoldedRole);
        item->setEditable(false);
        model_->appendRow(item);
    }
}

QStringList StationCompleter::splitPath(const QString& path) const
{
    return {kWordStart + QString::fromStdString(foldedName(path.toStdString()))};
}

QString StationCompleter::pathFromIndex(const QModelIndex& index) const
{
    return index.data(Qt::DisplayRole).toString();
}

} // namespace routes
