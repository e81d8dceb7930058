#pragma once

#include <QCompleter>
#include <string>
#include <vector>

class QStandardItemModel;

namespace routes {

// Completion of a station field from a list of stations (the chosen line's,
// or those a sold ticket can name): what the player types matches from the
// start of any word of a name, whatever its case, diacritics, spaces and
// dashes ("decin prip" finds "Děčín - Přípeř", "prostr" "Děčín - Prostřední
// Žleb"; routes::offersStation), and a pick puts the station's own
// spelling into the field.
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
