/*
 * Lays out the window as content, footer and button row. Derived classes fill the content area
 * through contentLayout(), and the check box in the footer holds the inverse of the show-next-time
 * choice.
 */
#include "KXInfoWindowDialogBase.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

KXInfoWindowDialogBase::KXInfoWindowDialogBase(QWidget* parent)
    : QDialog(parent), myContent(new QVBoxLayout()), myFooter(new QWidget(this)),
      myDontShowAgain(new QCheckBox(tr("Diesen Hinweis nicht mehr anzeigen"), myFooter))
{
    auto* layout = new QVBoxLayout(this);
    // The content layout was made without a parent and gets its owner here; its stretch lets it
    // take the spare height.
    layout->addLayout(myContent, 1);
    auto* footer = new QHBoxLayout(myFooter);
    footer->setContentsMargins(0, 0, 0, 0);
    footer->addWidget(myDontShowAgain);
    footer->addStretch(1);
    layout->addWidget(myFooter);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("Schließen"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void KXInfoWindowDialogBase::setFooterVisible(bool visible)
{
    myFooter->setVisible(visible);
}

bool KXInfoWindowDialogBase::footerVisible() const
{
    // Asks isHidden() because isVisible() would be false for as long as the dialog itself is not
    // shown.
    return !myFooter->isHidden();
}

bool KXInfoWindowDialogBase::showWindowInfoDialogNextTime() const
{
    return !myDontShowAgain->isChecked();
}

void KXInfoWindowDialogBase::setShowWindowInfoDialogNextTime(bool show)
{
    myDontShowAgain->setChecked(!show);
}
