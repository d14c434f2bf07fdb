/*
 * Builds a card from child widgets in a grid; the labels and the link button themselves hold the
 * texts that the getters return. A click on the link is passed on as a signal, and closing merely
 * hides the card, so showing it again brings back the same content. The setters neither resize nor
 * move the card, so updatePosition() has to follow them as well as a resize of the parent.
 */
#include "KXOverlayWidgetOrderDeadline.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// The card keeps its own look, so it reads well over any page of the editor
// whatever the skin.
const char* const CARD_STYLE =
    "KXOverlayWidgetOrderDeadline { background: #ffffff; border: 1px solid #c9d3dd; border-radius: 6px; }"
    "QLabel#orderDeadlineHeadline { color: #b3261e; font-weight: bold; font-size: 14pt; }"
    "QLabel#orderDeadlineDescription { color: #30373d; }"
    "QPushButton#orderDeadlineLink { border: none; background: transparent; color: #1a6fb5;"
    " text-decoration: underline; text-align: left; padding: 0; }"
    "QPushButton#orderDeadlineClose { border: none; background: transparent; color: #6b747c; font-size: 12pt; }";
const int LOGO_SIZE = 56;
}

KXOverlayWidgetOrderDeadline::KXOverlayWidgetOrderDeadline(QWidget* parent)
    : QFrame(parent), myLogo(new QLabel(this)), myHeadline(new QLabel(this)), myDescription(new QLabel(this)),
      myLink(new QPushButton(this)), myClose(new QPushButton(QStringLiteral("×"), this))
{
    setObjectName(QStringLiteral("orderDeadlineOverlay"));
    setProperty("cssstyle", QStringLiteral("OrderDeadlineOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    // The first rule in CARD_STYLE selects by class name, the others by the object names given
    // below. Renaming one side alone drops that part's look.
    setStyleSheet(QString::fromLatin1(CARD_STYLE));

    myLogo->setFixedSize(LOGO_SIZE, LOGO_SIZE);
    myLogo->setAlignment(Qt::AlignCenter);
    // Hidden until setLogo() finds a picture; a hidden widget takes no room in the grid, so the
    // texts move to the left.
    myLogo->hide();
    myHeadline->setObjectName(QStringLiteral("orderDeadlineHeadline"));
    myDescription->setObjectName(QStringLiteral("orderDeadlineDescription"));
    myDescription->setWordWrap(true);
    // Keeps the wrapped text from folding into a narrow, tall column when the card is fitted to
    // its content.
    myDescription->setMinimumWidth(240);
    myLink->setObjectName(QStringLiteral("orderDeadlineLink"));
    myLink->setCursor(Qt::PointingHandCursor);
    myLink->setFlat(true);
    myClose->setObjectName(QStringLiteral("orderDeadlineClose"));
    myClose->setToolTip(tr("Schließen"));
    myClose->setCursor(Qt::PointingHandCursor);
    myClose->setFlat(true);
    myClose->setFixedSize(20, 20);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 10, 8, 12);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(4);
    // The logo spans all three rows at the left. The headline shares its row with the close
    // button, while the description below runs under both.
    layout->addWidget(myLogo, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(myHeadline, 0, 1);
    layout->addWidget(myClose, 0, 2, Qt::AlignTop | Qt::AlignRight);
    layout->addWidget(myDescription, 1, 1, 1, 2);
    layout->addWidget(myLink, 2, 1, Qt::AlignLeft);

    connect(myLink, &QPushButton::clicked, this, &KXOverlayWidgetOrderDeadline::clickedOnLink);
    connect(myClose, &QPushButton::clicked, this, &QWidget::hide);
}

void KXOverlayWidgetOrderDeadline::setLogo(const QString& resource)
{
    // An empty path and a picture that cannot be loaded both end as a null pixmap, which clears
    // and hides the label.
    const QPixmap logo = resource.isEmpty() ? QPixmap() : QPixmap(resource);
    // The ratio is kept, so a picture of 112 x 56 becomes 56 x 28, centred in the square label.
    myLogo->setPixmap(logo.isNull() ? QPixmap()
                                    : logo.scaled(LOGO_SIZE, LOGO_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    myLogo->setVisible(!logo.isNull());
}

void KXOverlayWidgetOrderDeadline::setHeadline(const QString& text)
{
    myHeadline->setText(text);
}

void KXOverlayWidgetOrderDeadline::setDescription(const QString& text)
{
    myDescription->setText(text);
}

void KXOverlayWidgetOrderDeadline::setLinkText(const QString& text)
{
    myLink->setText(text);
}

QString KXOverlayWidgetOrderDeadline::headline() const
{
    return myHeadline->text();
}

QString KXOverlayWidgetOrderDeadline::description() const
{
    return myDescription->text();
}

QString KXOverlayWidgetOrderDeadline::linkText() const
{
    return myLink->text();
}

void KXOverlayWidgetOrderDeadline::updatePosition()
{
    // The fitted size has to be known before the corner is computed. Without a parent this is all
    // that happens.
    adjustSize();
    QWidget* window = parentWidget();
    if (!window)
        return;
    // A card of 300 x 120 in a parent of 800 x 600 lands at (476, 456). In a parent only 310 wide
    // the sum would be -14; the clamp to 0 keeps the card's left edge in view.
    const int x = qMax(0, window->width() - width() - MARGIN);
    const int y = qMax(0, window->height() - height() - MARGIN);
    move(x, y);
}
