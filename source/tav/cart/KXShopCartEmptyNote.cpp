/*
 * Builds the note for an empty cart: a headline and a wrapped hint above a button that raises the
 * home page through the application controller.
 */
#include "KXShopCartEmptyNote.h"

#include "KXApplicationController.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The button is created before the layout exists; having this note as its parent, it is deleted
// with it.
KXShopCartEmptyNote::KXShopCartEmptyNote(QWidget* parent)
    : QFrame(parent), myStartPageButton(new QPushButton(tr("Zur Startseite", "PUSHBUTTON"), this))
{
    setObjectName(QStringLiteral("ShoppingCartEmptyNote"));
    setProperty("cssstyle", QStringLiteral("OrderPositionWidget"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Ihr Warenkorb ist leer.", "LABEL"), this);
    text->setObjectName(QStringLiteral("EmptyCartText"));
    text->setProperty("cssstyle", QStringLiteral("DialogSubline"));
    layout->addWidget(text);
    auto* hint = new QLabel(tr("Wählen Sie auf der Startseite ein Produkt, um es zu gestalten und zu bestellen.", "LABEL"),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    myStartPageButton->setObjectName(QStringLiteral("EmptyCartStartPageButton"));
    myStartPageButton->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    layout->addWidget(myStartPageButton, 0, Qt::AlignLeft);
    // The lambda captures nothing; passing this as the context ends the connection when the note
    // is destroyed. The result of raiseHomePage() is not used.
    connect(myStartPageButton, &QPushButton::clicked, this, [] {
        KXApplicationController::instance()->raiseHomePage();
    });
}
