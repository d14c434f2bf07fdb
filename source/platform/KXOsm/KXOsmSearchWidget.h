#pragma once

#include "KXGeoPositionRect.h"
#include "KXOsmSearchResult.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;

// Place search of tile maps: the text goes to the configured search
// address; picking an entry of the answer shows its section, "Markieren"
// asks to mark its areas. Without a search address nothing is sent.
class KXOsmSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXOsmSearchWidget(QWidget* parent);

    QList<KXOsmSearchResult> results() const { return myResults; }
    QLineEdit* searchField() const { return mySearchField; }

public slots:
    // Returns false when nothing was sent (no address, no text).
    bool search(const QString& text);
    // The entry's section becomes the map's section.
    void chooseResult(int row);
    // The entry's areas are to be marked.
    void markResult(int row);

signals:
    void selectedGeoPositionChanged(const KXGeoPositionRect& rect);
    void selectedGeoTrackChanged(const KXOsmSearchResult& result);
    // The answer of a search arrived (or failed: no results).
    void searchFinished();

private:
    void takeAnswer(QNetworkReply* reply);
    void showResults();

    QLineEdit* mySearchField = nullptr;
    QListWidget* myResultList = nullptr;
    QPushButton* myMarkButton = nullptr;
    QNetworkAccessManager* myNetwork = nullptr;
    QPointer<QNetworkReply> myPendingReply;
    QList<KXOsmSearchResult> myResults;
};
