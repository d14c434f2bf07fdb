/*
 * Stacks a picture and two texts in the middle of the widget and paints a dashed edge around them.
 * The labels hold the content, so the getters read it back from them; the edge colour is the one
 * value kept apart, for paintEvent().
 */
#include "KXPlaceHolderWidget.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

KXPlaceHolderWidget::KXPlaceHolderWidget(QWidget* parent)
    : QWidget(parent), myImageLabel(new QLabel(this)), myMainLabel(new QLabel(this)), mySubLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("placeHolderWidget"));
    auto* layout = new QVBoxLayout(this);
    // Equal stretches above and below keep the labels centred vertically.
    layout->addStretch(1);
    for (QLabel* label : {myImageLabel, myMainLabel, mySubLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    // Stays hidden until a text arrives; updateSubLabelText() hides it again for an empty one.
    mySubLabel->hide();
}

void KXPlaceHolderWidget::updateMainLabelText(const QString& text)
{
    myMainLabel->setText(text);
}

void KXPlaceHolderWidget::updateSubLabelText(const QString& text)
{
    mySubLabel->setText(text);
    mySubLabel->setVisible(!text.isEmpty());
}

QString KXPlaceHolderWidget::mainLabelText() const
{
    return myMainLabel->text();
}

QString KXPlaceHolderWidget::subLabelText() const
{
    return mySubLabel->text();
}

void KXPlaceHolderWidget::setImage(const QPixmap& pixmap)
{
    myImageLabel->setPixmap(pixmap);
    myImageLabel->setVisible(!pixmap.isNull());
}

QPixmap KXPlaceHolderWidget::image() const
{
    // The tag selects the overload that returns a pixmap by value; without a picture it is null.
    return myImageLabel->pixmap(Qt::ReturnByValue);
}

void KXPlaceHolderWidget::setEdgeColor(const QColor& color)
{
    myEdgeColor = color;
    update();
}

void KXPlaceHolderWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(myEdgeColor, 2, Qt::DashLine);
    painter.setPen(pen);
    // The inset of 6 keeps the pen, 2 wide, inside the widget: 200 x 100 gives an edge of 188 x
    // 88.
    painter.drawRoundedRect(QRectF(rect()).adjusted(6, 6, -6, -6), 8, 8);
}
