/*
 * Lays out one cart position as a grid, taking texts, amount widget and buttons from virtual
 * methods and the picture from the order item. createProductRow() asks for each part once and
 * places it; the label helpers fix the look and leave the wording to the subclass. It cannot be
 * called from this class's constructor, where virtual calls do not reach the subclass yet.
 */
#include "KXOrderPositionWidget.h"

#include "KXItemPrintFun.h"
#include "KXOrderItem.h"
#include "KXSquish.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

const QString KXOrderPositionWidget::STR_BEGIN_HTML = QStringLiteral("<html>");
const QString KXOrderPositionWidget::STR_END_HTML = QStringLiteral("</html>");

// Keeps a plain pointer to the item and neither checks nor deletes it, so the item must be valid
// whenever the row reads from it. The grid installs itself as the layout of this widget.
KXOrderPositionWidget::KXOrderPositionWidget(QWidget* parent, KXOrderItem* item)
    : QWidget(parent), myItem(item), myGrid(new QGridLayout(this))
{
}

QString KXOrderPositionWidget::embraceWithHtmlTag(const QString& text) const
{
    // The leading tag makes a QLabel in its automatic text format treat the text as rich text. "A"
    // becomes "<html>A</html>", while an empty text gets no tags, so the label really is empty.
    return text.isEmpty() ? QString() : STR_BEGIN_HTML + text + STR_END_HTML;
}

void KXOrderPositionWidget::paintEvent(QPaintEvent*)
{
    // Lets style-sheet backgrounds and borders reach this plain widget.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Meant to run once per row: a second call would put another set of widgets into the same grid
// cells.
void KXOrderPositionWidget::createProductRow()
{
    QLabel* picture = createProductPixmapLabel();
    QLabel* name = createProductNameLabel();
    QLabel* unitPrice = createProductUnitPriceLabel();
    QWidget* amount = createProductAmountWidget();
    QLabel* totalPrice = createProductTotalPriceLabel();
    QLabel* description = createProductDescriptionLabel();
    QLabel* parts = createProductPartsDescriptionLabel();
    QAbstractButton* edit = createEditButton();
    QAbstractButton* remove = createDeleteButton();
    QAbstractButton* save = createSaveButton();
    QAbstractButton* editCopy = createEditCopyButton();
    QAbstractButton* fotoPack = createFotoPackButton();

    myGrid->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    myGrid->addWidget(name, 0, 1, 1, 5);
    myGrid->addWidget(unitPrice, 0, 6, 1, 1, Qt::AlignRight);
    // Without an amount widget column 7 stays empty, and the total keeps its place in column 8.
    if (amount)
        myGrid->addWidget(amount, 0, 7, 1, 1, Qt::AlignCenter);
    myGrid->addWidget(totalPrice, 0, 8, 1, 1, Qt::AlignRight);
    myGrid->addWidget(description, 1, 1, 1, 5, Qt::AlignTop);
    myGrid->addWidget(parts, 2, 1, 1, 5, Qt::AlignTop);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(20);
    // This list sets the order on screen, which differs from the order of creation. Buttons the
    // subclass does not offer are null and leave no gap.
    for (QAbstractButton* button : {edit, editCopy, remove, save, fotoPack}) {
        if (button)
            buttons->addWidget(button);
    }
    myGrid->addLayout(buttons, 3, 1, 1, 5, Qt::AlignLeft);

    // The picture spans rows 0 to 2, and row 2 takes the height it needs beyond the texts. Spacing
    // aside, a name of 20 and a description of 30 pixels leave 50 of the picture's 100 for row 2.
    myGrid->setRowStretch(2, 10);
    // Only column 5 grows. The name and description span columns 1 to 5 and so gain the spare
    // width, while the prices and the amount stay at the right.
    for (int column = 1; column <= 8; ++column)
        myGrid->setColumnStretch(column, column == 5 ? 10 : 0);
}

QLabel* KXOrderPositionWidget::createProductPixmapLabel()
{
    auto* label = new QLabel(this);
    label->setPixmap(createPixmap());
    label->setFixedSize(136, 100);
    // Scales the picture to the fixed size without keeping its proportions: 272 by 200 is just
    // halved, other shapes are stretched.
    label->setScaledContents(true);
    label->setAutoFillBackground(true);
    label->setProperty("cssstyle", QStringLiteral("ProductPixmapLabel"));
    label->setToolTip(createToolTipText());
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel* KXOrderPositionWidget::createProductNameLabel()
{
    auto* label = new QLabel(createNameString(), this);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    KXSquish::setObjectName(label, QStringLiteral("ProductName"));
    return label;
}

QLabel* KXOrderPositionWidget::createProductUnitPriceLabel()
{
    auto* label = new QLabel(createUnitPriceString(), this);
    // Each row has its own grid, so this common minimum helps the prices of different rows to line
    // up.
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KXSquish::setObjectName(label, QStringLiteral("UnitPrice"));
    return label;
}

QLabel* KXOrderPositionWidget::createProductTotalPriceLabel()
{
    auto* label = new QLabel(createTotalPriceString(), this);
    label->setMinimumWidth(80);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KXSquish::setObjectName(label, QStringLiteral("TotalPrice"));
    return label;
}

QLabel* KXOrderPositionWidget::createProductDescriptionLabel()
{
    auto* label = new QLabel(createDescriptionString(), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KXSquish::setObjectName(label, QStringLiteral("Description"));
    return label;
}

QLabel* KXOrderPositionWidget::createProductPartsDescriptionLabel()
{
    auto* label = new QLabel(createPartsDescriptionString(), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KXSquish::setObjectName(label, QStringLiteral("PartDescription"));
    return label;
}

// Gives null when the ordered item is of another type, so callers must check the result.
KXItemPrintFun* KXOrderPositionWidget::printFunItem() const
{
    return qobject_cast<KXItemPrintFun*>(myItem->orderedItem());
}

KXArticle KXOrderPositionWidget::article() const
{
    return myItem->article();
}

int KXOrderPositionWidget::itemId() const
{
    return myItem->ID();
}

QPixmap KXOrderPositionWidget::createPixmap() const
{
    return myItem->createPixmap();
}
