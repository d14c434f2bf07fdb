#include "KXLeaveEditorWidget.h"

#include "KXActionRegistry.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPriceListDialogController.h"
#include "KXSquish.h"
#include "KXStoryboardLocationConfigurator.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const int ADD_TO_CART = 160;
}

KXLeaveEditorWidget::KXLeaveEditorWidget(QWidget* parent)
    : QWidget(parent), myConfigurator(new KXStoryboardLocationConfigurator(this)),
      myChangeProductButton(new QPushButton(tr("Produktdetails ändern"), this)), myAddToCartButton(new QPushButton(this)),
      myProductInfo(new QLabel(this)), myBottomLine(new QLabel(this))
{
    setObjectName(QStringLiteral("LeaveEditorWidget"));
    setProperty("cssstyle", QStringLiteral("LeaveEditorWidget"));
    myChangeProductButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    KXSquish::setObjectName(myChangeProductButton, QStringLiteral("BottomToolsChangeProductButton"));
    myChangeProductButton->setProperty("CreateButtonClass", QStringLiteral("ChangeProductButton"));
    connect(myChangeProductButton, &QPushButton::clicked, this, &KXLeaveEditorWidget::changeProductButtonClicked);

    QAction* addToCart = KXActionRegistry::instance()->action(ADD_TO_CART);
    myAddToCartButton->setText(addToCart->text());
    KXSquish::setObjectName(myAddToCartButton, addToCart->objectName());
    myAddToCartButton->setProperty("CreateButtonClass", QStringLiteral("AddToCartButton"));
    myAddToCartButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(myAddToCartButton, &QPushButton::clicked, addToCart, &QAction::trigger);
    // The button stands for its action, so it is usable exactly when the action is.
    myAddToCartButton->setEnabled(addToCart->isEnabled());
    connect(addToCart, &QAction::changed, myAddToCartButton,
            [this, addToCart] { myAddToCartButton->setEnabled(addToCart->isEnabled()); });

    myProductInfo->setWordWrap(false);
    KXSquish::setObjectName(myProductInfo, QStringLiteral("productInfoLabel"));
    myProductInfo->setProperty("cssstyle", QStringLiteral("productDescriptionMessage"));
    myBottomLine->setObjectName(QStringLiteral("inclTaxMessage"));
    myBottomLine->setProperty("cssstyle", QStringLiteral("inclTaxMessage"));
    myBottomLine->setWordWrap(true);
    connect(myBottomLine, &QLabel::linkActivated, KXPriceListDialogController::instance(),
            &KXPriceListDialogController::showPriceList);
    connect(this, &KXLeaveEditorWidget::changeBottomLineText, myBottomLine, &QLabel::setText);
    updateBottomLineText();

    myTimer.setSingleShot(true);
    connect(&myTimer, &QTimer::timeout, this, &KXLeaveEditorWidget::configureChangeProductButton);
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::modelChanged, this, &KXLeaveEditorWidget::setModel);
}

void KXLeaveEditorWidget::layoutBottomLine()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->addWidget(myConfigurator, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(myProductInfo, 0, 1, Qt::AlignHCenter);
    grid->addWidget(myBottomLine, 1, 1, Qt::AlignHCenter);
    grid->addWidget(myChangeProductButton, 0, 2, 2, 1);
    grid->addWidget(myAddToCartButton, 0, 3, 2, 1);
    grid->setColumnStretch(1, 1);
}

void KXLeaveEditorWidget::setModel(KXModel* theModel)
{
    myModel = theModel;
    configureStoryboardLocationConfigurator(theModel);
    updateModel();
}

void KXLeaveEditorWidget::configureStoryboardLocationConfigurator(KXModel* model)
{
    myConfigurator->configure(model);
}

void KXLeaveEditorWidget::updateModel()
{
    QMutexLocker locker(&myMutex);
    if (!myTimer.isActive())
        myTimer.start(1000);
}

QString KXLeaveEditorWidget::noLineBreakWithinParenthesis(const QString& text)
{
    QString result;
    int depth = 0;
    for (const QChar character : text) {
        if (character == QLatin1Char('('))
            ++depth;
        else if (character == QLatin1Char(')') && depth > 0)
            --depth;
        result += depth > 0 && character == QLatin1Char(' ') ? QChar(0x00A0) : character;
    }
    return result;
}

void KXLeaveEditorWidget::configureChangeProductButton()
{
    if (!myModel)
        return;
    const KXArticle article = myModel->article();
    myProductInfo->setText(QStringLiteral("%1  %2").arg(noLineBreakWithinParenthesis(article.editorName()),
                                                       article.price().fullText(true)));
}

QString KXLeaveEditorWidget::productInfo() const
{
    return myProductInfo->text();
}

void KXLeaveEditorWidget::configureStoryBoardViewChange()
{
    configureStoryboardLocationConfigurator(myModel);
}

void KXLeaveEditorWidget::updateBottomLineText() const
{
    emit changeBottomLineText(
        tr("Alle Preise inkl. MwSt., zzgl. <a href=\"pricelist\" style=\"text-decoration:none;\">Versandkosten</a>"));
}
