/*
 * Opens a pop-up frame beside the button on a left press. Content goes through setContentWidget,
 * which setTextWithLabels uses too, so the frame holds one content widget at a time. Showing
 * computes the place anew from the anchor and the bounding widget, so a change to either takes
 * effect the next time the pop-up opens.
 */
#include "KXHelpButton.h"

#include "KXIconRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVariant>

// The frame is a child of the button and dies with it, yet Qt::Popup makes it a window of its own
// that closes on a click outside.
KXHelpButton::KXHelpButton(const QString& helpId, QWidget* parent)
    : QToolButton(parent), myHelpId(helpId), myPopUp(new QFrame(this, Qt::Popup))
{
    setObjectName(helpId);
    // The text shows only where the icon theme has no help icon.
    setText(QStringLiteral("?"));
    KXIconRegistry::setIcon(this, QStringLiteral("ico_help"));
    // A flat button: its panel would take the "background" of style sheets
    // its holders set for themselves, and a transparent panel paints black.
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setProperty("cssstyle", QStringLiteral("KXHelpButton"));
    myPopUp->setProperty("cssstyle", QStringLiteral("KXHelpButtonPopUp"));
    myPopUp->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(myPopUp);
    layout->setContentsMargins(0, 0, 0, 0);
}

void KXHelpButton::setContentWidget(QWidget* content)
{
    // Without this check, setting the current widget again would delete it and then use it.
    // Passing null just removes the content, after which showPopUp does nothing.
    if (myContent == content)
        return;
    delete myContent;
    myContent = content;
    if (content) {
        content->setParent(myPopUp);
        myPopUp->layout()->addWidget(content);
    }
}

void KXHelpButton::setTextWithLabels(const QString& title, const QString& text)
{
    // Has no parent until setContentWidget puts it into the pop-up.
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    auto* titleLabel = new QLabel(title, content);
    titleLabel->setProperty("cssstyle", QStringLiteral("KXHelpButtonPopUpTitle"));
    auto* textLabel = new QLabel(text, content);
    textLabel->setWordWrap(true);
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setProperty("cssstyle", QStringLiteral("KXHelpButtonPopUpText"));
    layout->addWidget(titleLabel);
    layout->addWidget(textLabel);
    connect(textLabel, &QLabel::linkActivated, this, &KXHelpButton::linkActivated);
    setContentWidget(content);
}

bool KXHelpButton::isPopUpVisible() const
{
    return myPopUp->isVisible();
}

void KXHelpButton::showPopUp()
{
    if (!myContent)
        return;
    myPopUp->adjustSize();
    myPopUp->setGeometry(popUpGeometry(myPopUp->sizeHint()));
    myPopUp->show();
}

void KXHelpButton::hidePopUp()
{
    myPopUp->hide();
}

void KXHelpButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        showPopUp();
}

// Works in screen coordinates. QRect::right() and bottom() name the last pixel inside, hence the +
// 1: a button at (100, 50) of 20 x 20 ends at y 69, and a pop-up below it starts at 70. With a
// width of 200 it would reach x 299; bounds from 0 to 249 move it left to start at 50.
QRect KXHelpButton::popUpGeometry(const QSize& size) const
{
    const QRect button(mapToGlobal(QPoint(0, 0)), this->size());
    QPoint topLeft;
    switch (myAnchor) {
    case Above:
        topLeft = QPoint(button.left(), button.top() - size.height());
        break;
    case Right:
        topLeft = QPoint(button.right() + 1, button.top());
        break;
    case Left:
        topLeft = QPoint(button.left() - size.width(), button.top());
        break;
    // Below and any value that is no single anchor end here.
    default:
        topLeft = QPoint(button.left(), button.bottom() + 1);
        break;
    }
    QRect geometry(topLeft, size);
    if (myBounds) {
        const QRect bounds(myBounds->mapToGlobal(QPoint(0, 0)), myBounds->size());
        // Pushed back inside from the right and bottom first, so that the
        // top left corner stays visible when the pop-up is the larger.
        geometry.moveRight(qMin(geometry.right(), bounds.right()));
        geometry.moveBottom(qMin(geometry.bottom(), bounds.bottom()));
        geometry.moveLeft(qMax(geometry.left(), bounds.left()));
        geometry.moveTop(qMax(geometry.top(), bounds.top()));
    }
    return geometry;
}
