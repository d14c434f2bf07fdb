#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Tells a start-up benchmark when a page has been painted the first time:
// with TAV_START_PAINTED_FILE set, the file named there is written once the
// first paint of the page (or of a widget on it) is done, holding the time
// in milliseconds since the epoch. Without the variable nothing is watched.
class KXFirstPaintReport : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "TAV_START_PAINTED_FILE";

    // Watches the page and the widgets on it now; the report lives as long
    // as the page. Watch before anything else waits for the page's first
    // paint: the report is written before that work starts.
    static void watch(QWidget* page);

private:
    KXFirstPaintReport(QWidget* page, const QString& file);
    void writeReport() const;

    QString myFile;
};
