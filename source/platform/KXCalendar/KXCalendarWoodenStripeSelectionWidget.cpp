/*
 * Joins a check box and a price label, and keeps whether the strip is selected apart from whether
 * the option is offered. The box holds the first state, myOffered the second.
 */
#include "KXCalendarWoodenStripeSelectionWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>

KXCalendarWoodenStripeSelectionWidget::KXCalendarWoodenStripeSelectionWidget(QWidget* parent)
    : QWidget(parent), myBox(new QCheckBox(tr("Holzleiste"), this)), myPrice(new QLabel(this))
{
    setObjectName(QStringLiteral("KXCalendarWoodenStripeSelectionWidget"));
    myPrice->setProperty("cssstyle", QStringLiteral("KXCalendarWoodenStripe_PriceLabel"));
    myPrice->setTextFormat(Qt::RichText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(myBox);
    row->addWidget(myPrice, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // toggled comes with changes by the user and by setChecked() alike, but not when the state
    // stays the same.
    connect(myBox, &QCheckBox::toggled, this, &KXCalendarWoodenStripeSelectionWidget::selectionChanged);
}

bool KXCalendarWoodenStripeSelectionWidget::isWoodenStripSelected() const
{
    return myBox->isChecked();
}

void KXCalendarWoodenStripeSelectionWidget::setWoodenStripeSelected(bool selected, bool adjustVisibility)
{
    myBox->setChecked(selected);
    // Compares with myOffered because isVisible() is false while a parent is hidden. The option
    // starts as offered, so a first call with true sends no visibilityChanged().
    if (adjustVisibility && myOffered != selected) {
        myOffered = selected;
        setVisible(selected);
        emit visibilityChanged(selected);
    }
}

void KXCalendarWoodenStripeSelectionWidget::setPriceText(const QString& text)
{
    myPrice->setText(text);
}

QString KXCalendarWoodenStripeSelectionWidget::priceText() const
{
    return myPrice->text();
}
