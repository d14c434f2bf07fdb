#pragma once

#include "KXGeoPositionRect.h"
#include "KXOsmSearchResult.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class KXNetworkTransfer;
class QPushButton;
struct KXNetworkAnswer;

// Place search of tile maps: the text goes to the configured search
// address; picking an entry of the answer shows its section, "Markieren"
// asks to mark its areas. Without a search address nothing is sent. The
// search goes through the network client: its answer is capped
// (KXOsmSearchResult::MAX_ANSWER_BYTES), its server may stay silent
// SEARCH_SILENCE_SECONDS, a redirect is not followed.
class KXOsmSearchWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int SEARCH_SILENCE_SECONDS = 30;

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
    void takeAnswer(const KXNetworkAnswer& answer);
    void showResults();

    QLineEdit* mySearchField = nullptr;
    QListWidget* myResultList = nullptr;
    QPushButton* myMarkButton = nullptr;
    QPointer<KXNetworkTransfer> myPendingSearch;
    int mySearchNumber = 0;
    QList<KXOsmSearchResult> myResults;
};
