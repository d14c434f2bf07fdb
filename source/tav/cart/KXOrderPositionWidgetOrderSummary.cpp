/*
 * Fills the row from one bill position by sending it through the renderer and wrapping the texts
 * in the html tag; the amount stays plain. The order item supplies the picture and the description
 * and is also passed along for the name and the parts.
 */
#include "KXOrderPositionWidgetOrderSummary.h"

#include <QLabel>

KXOrderPositionWidgetOrderSummary::KXOrderPositionWidgetOrderSummary(QWidget* parent, KXOrderItem* item,
                                                                     const KXOCRBillPosition& position)
    : KXOrderPositionWidget(parent, item), myPosition(position)
{
    // Has to run here: the overrides it calls read myPosition and myRenderer, which exist only
    // after the initialiser list.
    createProductRow();
}

QWidget* KXOrderPositionWidgetOrderSummary::createProductAmountWidget()
{
    auto* label = new QLabel(createAmountString(), this);
    label->setObjectName(QStringLiteral("Amount"));
    label->setMinimumWidth(70);
    label->setAlignment(Qt::AlignRight);
    return label;
}

QString KXOrderPositionWidgetOrderSummary::createNameString() const
{
    return embraceWithHtmlTag(myRenderer.createNameString(myPosition, orderItem()));
}

QString KXOrderPositionWidgetOrderSummary::createUnitPriceString() const
{
    return embraceWithHtmlTag(myRenderer.createUnitPriceString(myPosition));
}

QString KXOrderPositionWidgetOrderSummary::createTotalPriceString() const
{
    return embraceWithHtmlTag(myRenderer.createTotalPriceString(myPosition));
}

// The qualified call takes KXBillRenderer's own version, whatever KXBillRendererOCR declares under
// that name.
QString KXOrderPositionWidgetOrderSummary::createDescriptionString() const
{
    // From the cart position: the server bill knows nothing about papers and colours.
    return embraceWithHtmlTag(myRenderer.KXBillRenderer::createDescriptionString(orderItem()));
}

QString KXOrderPositionWidgetOrderSummary::createPartsDescriptionString() const
{
    return embraceWithHtmlTag(myRenderer.createPartsDescriptionString(myPosition, orderItem()));
}
