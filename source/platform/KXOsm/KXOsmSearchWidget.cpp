#include "KXOsmSearchWidget.h"

#include "KXOsmSearchAddress.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int RESULT_LIST_HEIGHT = 120;
}

KXOsmSearchWidget::KXOsmSearchWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("osmSearchWidget"));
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
    // Only the newest search counts.
    if (myPendingReply)
        myPendingReply->abort();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Made with the first search, not with the details pages at the start
    // (Qt's network access looks at the system's connections when it is made).
    if (!myNetwork)
        myNetwork = new QNetworkAccessManager(this);
    QNetworkReply* reply = myNetwork->get(request);
    myPendingReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { takeAnswer(reply); });
    // An answer far beyond any real place is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > KXOsmSearchResult::MAX_ANSWER_BYTES)
            reply->abort();
    });
    return true;
}

void KXOsmSearchWidget::takeAnswer(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply != myPendingReply)
        return;
    myPendingReply = nullptr;
    myResults = reply->error() == QNetworkReply::NoError ? KXOsmSearchResult::listFromJson(reply->readAll())
                                                         : QList<KXOsmSearchResult>();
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
    if (row < 0 || row >= myResults.size())
        return;
    if (myResultList->currentRow() != row)
        myResultList->setCurrentRow(row);
    emit selectedGeoPositionChanged(myResults.at(row).boundingBox());
}

void KXOsmSearchWidget::markResult(int row)
{
    if (row < 0 || row >= myResults.size())
        return;
    emit selectedGeoTrackChanged(myResults.at(row));
}
