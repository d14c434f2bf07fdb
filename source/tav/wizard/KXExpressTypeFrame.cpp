/*
 * Builds a tile from a radio button, an icon, a name and a shipping hint, and keeps it in step
 * with the order. The constructor reads names, prices and icon once; afterwards update() refreshes
 * just the hint and the selected look, so a changed price needs a new tile. The selection itself
 * is held by KXOrderGroup, and the tile only reflects it.
 */
#include "KXExpressTypeFrame.h"

#include "KXAPMShippingDate.h"
#include "KXArticle.h"
#include "KXIconRegistry.h"
#include "KXOrderGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>

namespace {
// Returns a default-constructed id when no shipping group is ordered, because first() must not be
// called on an empty list.
KXShippingGroupId frameFirstGroup()
{
    const KXShippingGroupIdList groups = KXOrderGroup::instance()->orderedShippingGroups();
    return groups.isEmpty() ? KXShippingGroupId() : groups.first();
}

bool frameIsPricedType(qint64 type)
{
    return type == 1 || type == 2 || type == 4 || type == 8;
}
}

KXExpressTypeFrame::KXExpressTypeFrame(const KXAPMStatus& status, const KXExpressKey& key,
                                       const KXShipmentMethod& method, QButtonGroup* group, QWidget* parent,
                                       bool withAgio)
    : KXClickableFrame(parent)
    , myStatus(status)
    , myKey(key)
    , myMethod(method)
{
    setProperty("cssstyle", QStringLiteral("expressFrame"));
    setProperty("selected", false);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    setContentsMargins(15, 0, 0, 0);

    myButton = new QRadioButton(this);
    myButton->setProperty("cssstyle", QStringLiteral("expressRadioButton"));
    // The express type's value doubles as the button id, so type 4 is found under id 4; two tiles
    // of the same type in one group would share an id.
    if (group)
        group->addButton(myButton, int(key.expressType().value()));

    const KXShippingGroupId first = frameFirstGroup();
    const QString name = withAgio
                             ? QStringLiteral("%1 %2").arg(key.expressType().humanReadableName(first), agioText())
                             : myStatus.shipmentMethod().name();
    auto* nameLabel = new QLabel(name, this);
    nameLabel->setObjectName(QStringLiteral("expressNameLabel"));
    nameLabel->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    nameLabel->setProperty("cssstyle", QStringLiteral("expressNameLabel"));
    nameLabel->setProperty("expresstype", key.expressType().encode());
    nameLabel->setWordWrap(true);

    auto* iconLabel = new QLabel(this);
    iconLabel->setProperty("cssstyle", QStringLiteral("expressIconLabel"));
    iconLabel->setAlignment(Qt::AlignCenter);
    const QString iconId = iconIdName();
    if (!iconId.isEmpty()) {
        KXIconRegistry::setPixmap(iconLabel, iconId, 'a');
    } else {
        // The file image is fitted into 70 by 40 with its proportions kept: 140 by 40 becomes 70
        // by 20.
        const QPixmap pixmap(method.iconFilename());
        if (!pixmap.isNull())
            iconLabel->setPixmap(pixmap.scaled(70, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    const QPixmap shown = iconLabel->pixmap(Qt::ReturnByValue);
    if (!shown.isNull())
        iconLabel->setFixedSize(shown.size());

    myDeliveryHint = new QLabel(shippingDateText(), this);
    myDeliveryHint->setObjectName(QStringLiteral("expressDeliveryHint"));
    myDeliveryHint->setProperty("cssstyle", QStringLiteral("expressDeliveryHint"));
    myDeliveryHint->setWordWrap(true);

    // click() rather than setChecked() makes the button emit clicked, so its group hears of a tile
    // click as of a direct one.
    connect(this, &KXClickableFrame::clicked, myButton, &QRadioButton::click);

    grid->addWidget(myButton, 0, 0, 3, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(iconLabel, 0, 1, 3, 1, Qt::AlignCenter);
    grid->addWidget(nameLabel, 0, 2, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(myDeliveryHint, 1, 2, 1, 2, Qt::AlignVCenter);
    grid->setColumnMinimumWidth(1, 74);
    grid->setColumnStretch(2, 5);
    grid->setRowStretch(1, 3);
}

QAbstractButton* KXExpressTypeFrame::button() const
{
    return myButton;
}

bool KXExpressTypeFrame::matches(const KXShipmentMethod& method, const KXExpressType& expressType) const
{
    return myStatus.shipmentMethod() == method && myKey.expressType() == expressType;
}

// Hides QWidget::update(): a call through a QWidget pointer merely schedules a repaint and
// refreshes nothing here.
void KXExpressTypeFrame::update()
{
    myDeliveryHint->setText(shippingDateText());
    setProperty("selected", KXOrderGroup::instance()->isExpressTypeSelected(myKey));
    // A style sheet does not re-evaluate property selectors by itself, so the style is removed and
    // applied again after selected changes.
    style()->unpolish(this);
    style()->polish(this);
}

QString KXExpressTypeFrame::shippingDateText() const
{
    return KXAPMShippingDate(KXOrderGroup::instance()->shippingDate(myKey)).createShippingDateHint(true);
}

// Adds the article price of the express key and that of the shipment method: 5.00 and 2.50 give
// 7.50. Types other than 1, 2, 4 and 8 have no surcharge.
KXMoney KXExpressTypeFrame::calculateAgio() const
{
    if (!frameIsPricedType(myKey.expressType().value()))
        return KXMoney(0);
    return KXArticle::createFromExpressKey(myKey).price() + KXArticle::createFromShipmentMethodId(myMethod.id()).price();
}

QString KXExpressTypeFrame::agioText() const
{
    const KXMoney agio = calculateAgio();
    return agio.hasPrice() ? QStringLiteral("<b>+ %1</b>").arg(agio.fullText(true, true, false)) : QString();
}

// Type 1 is priced but gets no registry icon; like other types outside 2, 4 and 8 it falls back to
// the method's image file.
QString KXExpressTypeFrame::iconIdName() const
{
    const qint64 type = myKey.expressType().value();
    return type == 2 || type == 4 || type == 8 ? myKey.expressType().iconName() : QString();
}
