#include "KXUploadOrderToPicVaultsUploadWidget.h"

#include "KXApplicationLocale.h"
#include "KXCloudUploadQueue.h"
#include "KXItemPrintFun.h"
#include "KXKeyAccount.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPicVaultDatabase.h"
#include "KXXTCISession.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The logout link closes with a div whose end tag lacks its ">", as the
// page has always written it; Qt renders it all the same.
const QString LOGOUT_LINK = QStringLiteral(
    "<div style=\"text-align:right\"><a href=\"logout\" style=\"color: #007aff;\"><small>%4</small></a></div");
}

KXUploadOrderToPicVaultsUploadWidget::KXUploadOrderToPicVaultsUploadWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    outer->addWidget(frame, 0, 0);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(15);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    for (int row : {0, 1, 2, 3})
        grid->setRowStretch(row, QList<int>{3, 2, 2, 5}.at(row));

    QLabel* user = createDescriptionLabel(QString(), false);
    user->setObjectName(QStringLiteral("picVaultsUserLabel"));
    user->setProperty("cssstyle", QStringLiteral("cmp_upload_description_margin"));
    connect(user, &QLabel::linkActivated, this, &KXUploadOrderToPicVaultsUploadWidget::doLogout);
    connect(this, &KXUploadOrderToPicVaultsUploadWidget::currentUserChanged, user, &QLabel::setText);
    grid->addWidget(user, 0, 2);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(15);
    auto* welcome = new QLabel(tr("Willkommen bei BRIX picVaults!"), frame);
    welcome->setProperty("cssstyle", QStringLiteral("default_text_bold"));
    texts->addWidget(welcome);
    auto* explanation = new QLabel(tr("Klicken Sie auf \"Jetzt zu BRIX picVaults hochladen\" um Ihr bestelltes Projekt "
                                      "inkl. Fotos, in Ihr BRIX picVaults Konto hochzuladen."),
                                   frame);
    explanation->setProperty("cssstyle", QStringLiteral("default_text"));
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    texts->addStretch(1);
    grid->addLayout(texts, 1, 1, 2, 1);
    grid->addItem(new QSpacerItem(10, 30), 1, 1);

    QPushButton* button = createButton(tr("Jetzt zu BRIX picVaults hochladen", "BUTTON"));
    button->setObjectName(QStringLiteral("picVaultsUploadButton"));
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    // Aligned, the button keeps its size without narrowing the column that
    // the explanation above it wraps in.
    grid->addWidget(button, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    connect(button, &QPushButton::clicked, this, &KXUploadOrderToPicVaultsUploadWidget::doUpload);
    connect(this, &KXUploadOrderToPicVaultsUploadWidget::setUploadButtonEnabled, button, &QPushButton::setEnabled);
}

KXPicVaultDatabase* KXUploadOrderToPicVaultsUploadWidget::photoDatabase() const
{
    return KXPicVaultDatabase::instance();
}

void KXUploadOrderToPicVaultsUploadWidget::update()
{
    const KXPicVaultUserAccountData account = photoDatabase()->accountData();
    QString text;
    if (account.isValid()) {
        text = (QStringLiteral("%1<br><b>%2 %3</b>") + LOGOUT_LINK)
                   .arg(tr("Angemeldet als:"), account.firstName().toHtmlEscaped(),
                        account.lastName().toHtmlEscaped(), tr("(Abmelden)"));
        if (photoDatabase()->isLoggedIn())
            photoDatabase()->connectOpsUser(KXXTCISession::instance()->sessionID());
    } else {
        text = (QStringLiteral("%1<br><b>%2</b><br>%3</br>") + LOGOUT_LINK)
                   .arg(tr("Angemeldet als:"), account.email().toHtmlEscaped(),
                        QStringLiteral("(Unbestätigter Account)"), tr("(Abmelden)"));
    }
    emit currentUserChanged(text);
}

void KXUploadOrderToPicVaultsUploadWidget::doLogout()
{
    photoDatabase()->logout();
    if (!photoDatabase()->isLoggedIn())
        emit gotoIntro();
}

void KXUploadOrderToPicVaultsUploadWidget::doUpload()
{
    const QString sessionId = KXXTCISession::instance()->sessionID();
    // The results of an earlier order's upload give way to this one's.
    photoDatabase()->orderUploads()->clear();
    if (KXKeyAccount::instance()->isGeneric())
        photoDatabase()->handleKeyAccountChanged(KXKeyAccount::instance()->keyAccountId());
    QHash<KXModel*, KXOrderProjectInfo> projects;
    // Photo prints per order id, in the order the ids first appear: one
    // upload under the last item's id would file the photos of another
    // shipping group's order under an order they do not belong to.
    QList<KXOrderId> photoOrders;
    QHash<QString, KXFotoList> photosByOrder;
    const KXOrderGroup* cart = KXOrderGroup::instance();
    int position = 0;
    for (const KXOrderItem* item : cart->allActiveOrderItems()) {
        const KXOrderId orderId = cart->orderId(item->shippingGroupId());
        const KXOrderableItem* ordered = item->orderedItem();
        if (const auto* product = dynamic_cast<const KXItemPrintFun*>(ordered)) {
            projects.insert(product->model(), KXOrderProjectInfo(sessionId, orderId, position));
        } else if (ordered) {
            if (!photosByOrder.contains(orderId.toString()))
                photoOrders << orderId;
            photosByOrder[orderId.toString()] << ordered->fotos();
        }
        ++position;
    }
    // Dated as the program speaks, also where the run has no language.
    const QString name = tr("Bestellung vom %1")
                             .arg(KXApplicationLocale::locale().toString(QDate::currentDate(), QLocale::ShortFormat));
    for (const KXOrderId& orderId : photoOrders)
        if (!photosByOrder.value(orderId.toString()).isEmpty())
            photoDatabase()->uploadFotoOrder(name, photosByOrder.value(orderId.toString()), orderId);
    // The files go in the background, after this call; the done page
    // follows them and tells what arrived.
    KXModelLoadController::onlineProjectManager()->uploadProjectsByOrder(projects);
    emit gotoUploadDone();
    emit setUploadButtonEnabled(false);
}
