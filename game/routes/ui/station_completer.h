#pragma once

#include <QCompleter>
#include <string>
#include <vector>

class QStandardItemModel;

namespace routes {

// Completion of a station field from the chosen line's stations: what the
// player types matches anywhere in a name, whatever its case, diacritics,
// spaces and dashes ("decin prip" finds "Děčín - Přípeř"), and a pick puts
// the station's own spelling into the field.
class StationCompleter : public QCompleter {
public:
    explicit StationCompleter(QObject* parent);

    // The stations offered, in timetable order; each name once.
    void setStations(const std::vector<std::string>& stations);

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

private:
    QStandardItemModel* model_;
    std::vector<std::string> stations_;
};

} // namespace routes
