/*
 * Builds a search field with a result list and turns the user's clicks into signals for a map.
 * Return or the button runs search(), which starts a background request; its answer goes through
 * takeAnswer() into myResults and from there into the list. Row numbers of the list are used as
 * indexes into myResults, so both must be filled together and in the same order. Choosing a row
 * announces its bounding box, marking it announces the whole result.
 */
#include "KXOsmSearchWidget.h"

#include "KXNetworkClient.h"
#include "KXNetworkTransfer.h"
#include "KXOsmSearchAddress.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int RESULT_LIST_HEIGHT = 120;
}

KXOsmSearchWidget::KXOsmSearchWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("osmSearchWidget"));
    // Registered by type so that both signal arguments can also travel through queued connections,
    // which copy them by their meta type.
    qRegisterMetaType<KXGeoPositionRect>();
    qRegisterMetaType<KXOsmSearchResult>();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    mySearchField = new QLineEdit(this);
    mySearchField->setObjectName(QStringLiteral("osmSearchField"));
    mySearchField->setPlaceholderText(tr("Ort suchen"));
    mySearchField->setClearButtonEnabled(true);
    auto* searchButton = new QPushButton(tr("Suchen"), this);
    searchButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    row->addWidget(mySearchField, 1);
    row->addWidget(searchButton);
    column->addLayout(row);

    myResultList = new QListWidget(this);
    myResultList->setObjectName(QStringLiteral("osmSearchResults"));
    myResultList->setMaximumHeight(RESULT_LIST_HEIGHT);
    myResultList->setVisible(false);
    column->addWidget(myResultList);

    myMarkButton = new QPushButton(tr("Markieren"), this);
    myMarkButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    myMarkButton->setToolTip(tr("Die Gebiete des gewählten Eintrags auf der Landkarte markieren"));
    myMarkButton->setVisible(false);
    column->addWidget(myMarkButton, 0, Qt::AlignLeft);

    auto startSearch = [this] { search(mySearchField->text()); };
    connect(mySearchField, &QLineEdit::returnPressed, this, startSearch);
    connect(searchButton, &QPushButton::clicked, this, startSearch);
    connect(myResultList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseResult(myResultList->row(item)); });
    connect(myMarkButton, &QPushButton::clicked, this, [this] { markResult(myResultList->currentRow()); });
}

bool KXOsmSearchWidget::search(const QString& text)
{
    const QUrl url = KXOsmSearchAddress::queryUrl(text);
    if (url.isEmpty())
        return false;
    // Only the newest search counts: an older one ends unread.
    const int number = ++mySearchNumber;
    // The number was raised before this abort, so whatever the old transfer still reports, during
    // the abort or later, carries a smaller number and is ignored by the callback below.
    if (myPendingSearch)
        myPendingSearch->abort();
    KXNetworkRequest request;
    request.url = url;
    request.method = KXNetworkRequest::Method::Get;
    request.limits = {KXOsmSearchResult::MAX_ANSWER_BYTES, SEARCH_SILENCE_SECONDS};
    myPendingSearch =
        KXNetworkClient::forCurrentThread()->start(request, this, [this, number](const KXNetworkAnswer& answer) {
            if (number == mySearchNumber)
                takeAnswer(answer);
        });
    return true;
}

void KXOsmSearchWidget::takeAnswer(const KXNetworkAnswer& answer)
{
    myPendingSearch = nullptr;
    // A failed transfer, a malformed answer and an empty one all end as an empty list. The results
    // are stored before searchFinished() is sent, so a listener that reads results() gets the new
    // ones.
    myResults = answer.isOk() ? KXOsmSearchResult::listFromJson(answer.body) : QList<KXOsmSearchResult>();
    showResults();
    emit searchFinished();
}

void KXOsmSearchWidget::showResults()
{
    myResultList->clear();
    for (const KXOsmSearchResult& result : qAsConst(myResults))
        myResultList->addItem(result.displayName());
    if (myResults.isEmpty())
        myResultList->addItem(tr("Kein Ort gefunden"));
    myResultList->setEnabled(!myResults.isEmpty());
    myResultList->setVisible(true);
    myMarkButton->setVisible(!myResults.isEmpty());
}

void KXOsmSearchWidget::chooseResult(int row)
{
    // The line "Kein Ort gefunden" is a row without a result: row 0 with an empty myResults stops
    // here.
    if (row < 0 || row >= myResults.size())
        return;
    // Needed when the call does not come from a click. Setting the row does not send itemClicked,
    // so this does not call itself again.
    if (myResultList->currentRow() != row)
        myResultList->setCurrentRow(row);
    emit selectedGeoPositionChanged(myResults.at(row).boundingBox());
}

void KXOsmSearchWidget::markResult(int row)
{
    // The button passes the list's current row, which is -1 as long as no entry is current.
    if (row < 0 || row >= myResults.size())
        return;
    emit selectedGeoTrackChanged(myResults.at(row));
}
