/*
 * Lays out the product texts beside the buttons and turns clicks into signals; it does not change
 * tabs itself. On a change of tab both updateButtonTexts() and updateButtonDesigns() have to be
 * called, since neither calls the other. Access by number runs through button(), which knows only
 * back and next.
 */
#include "KXAutoBookNavigationBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <QVBoxLayout>

KXAutoBookNavigationBar::KXAutoBookNavigationBar(QWidget* parent, bool superBar)
    : QWidget(parent), mySuperBar(superBar), myProductName(new QLabel(this)), myPrice(new QLabel(this)),
      mySmallPrint(new QLabel(this)), myBack(new QPushButton(tr("Zurück"), this)),
      myNext(new QPushButton(tr("Weiter"), this)), myEditProposal(new QPushButton(tr("Vorschlag bearbeiten"), this))
{
    setObjectName(QStringLiteral("AutoBookNavigationBar"));
    myBack->setObjectName(QStringLiteral("AutoBookBackButton"));
    myNext->setObjectName(QStringLiteral("AutoBookNextButton"));
    myEditProposal->setObjectName(QStringLiteral("AutoBookEditProposalButton"));
    auto* product = new QVBoxLayout();
    product->addWidget(myProductName);
    auto* priceLine = new QHBoxLayout();
    priceLine->addWidget(myPrice);
    // The hint is a link to the price list.
    mySmallPrint->setTextFormat(Qt::RichText);
    connect(mySmallPrint, &QLabel::linkActivated, this, &KXAutoBookNavigationBar::requestShowPriceListInfo);
    priceLine->addWidget(mySmallPrint);
    priceLine->addStretch(1);
    product->addLayout(priceLine);

    auto* layout = new QHBoxLayout(this);
    // The stretch gives the spare width to the product texts, so the buttons stay together at the
    // end of the bar.
    layout->addLayout(product, 1);
    layout->addWidget(myEditProposal);
    layout->addWidget(myBack);
    layout->addWidget(myNext);
    connect(myBack, &QPushButton::clicked, this, &KXAutoBookNavigationBar::prevClicked);
    connect(myNext, &QPushButton::clicked, this, &KXAutoBookNavigationBar::nextClicked);
    connect(myEditProposal, &QPushButton::clicked, this, &KXAutoBookNavigationBar::editProposalButtonClicked);
}

void KXAutoBookNavigationBar::updateButtonTexts(const KXTabWidgetType& tab)
{
    // The texts link the tabs in the order 6, 11, 20, 21: the next text of 11 and the back text of
    // 21 both name the page count, which is tab 20. A tab put in between needs the texts of both
    // neighbours changed.
    switch (tab.value()) {
    case 6:
        myBack->setText(tr("Zurück"));
        myNext->setText(tr("Weiter zu den Designstilen"));
        break;
    case 11:
        myBack->setText(tr("Zurück zu den Fotos"));
        myNext->setText(tr("Weiter zur Seitenanzahl"));
        break;
    case 20:
        myBack->setText(tr("Zurück zu den Designstilen"));
        myNext->setText(tr("Weiter zu den Landkarten"));
        break;
    case 21:
        myBack->setText(tr("Zurück zur Seitenanzahl"));
        myNext->setText(tr("Fotobuch fertigstellen"));
        break;
    default:
        myBack->setText(tr("Zurück"));
        myNext->setText(tr("Weiter"));
        break;
    }
}

QPushButton* KXAutoBookNavigationBar::button(int number) const
{
    // Another number gives null, which the callers have to check.
    return number == BackButton ? myBack : number == NextButton ? myNext : nullptr;
}

void KXAutoBookNavigationBar::setButtonVisible(int number, bool visible)
{
    if (QPushButton* target = button(number))
        target->setVisible(visible);
}

bool KXAutoBookNavigationBar::isButtonVisible(int number) const
{
    QPushButton* target = button(number);
    // isHidden() looks at the button's own state, so a button counts as visible even while the bar
    // or its window is not on the screen.
    return target && !target->isHidden();
}

QString KXAutoBookNavigationBar::buttonText(int number) const
{
    QPushButton* target = button(number);
    return target ? target->text() : QString();
}

void KXAutoBookNavigationBar::updateButtonDesigns(const KXTabWidgetType& tab)
{
    // The same tab value carries the finishing text in updateButtonTexts(); the two have to stay
    // in step.
    myFinishing = tab.value() == 21;
    myNext->setProperty("cssstyle", QString(myFinishing ? QStringLiteral("KXAutoBookFinishButton")
                                                        : QStringLiteral("KXAutoBookNextButton")));
    // Style sheet rules that select on a property are evaluated when the widget is polished, so
    // the new cssstyle shows only after this pair of calls.
    myNext->style()->unpolish(myNext);
    myNext->style()->polish(myNext);
}

void KXAutoBookNavigationBar::updateProductNamHumanReadableText(const QString& name)
{
    myProductName->setText(name);
}

void KXAutoBookNavigationBar::updateProductPriceText(const QString& price)
{
    myPrice->setText(price);
}

void KXAutoBookNavigationBar::updateSmallPrintedText(const QString& text)
{
    mySmallPrint->setText(text);
}

QString KXAutoBookNavigationBar::productNameText() const
{
    return myProductName->text();
}

QString KXAutoBookNavigationBar::productPriceText() const
{
    return myPrice->text();
}

QString KXAutoBookNavigationBar::smallPrintedText() const
{
    return mySmallPrint->text();
}
