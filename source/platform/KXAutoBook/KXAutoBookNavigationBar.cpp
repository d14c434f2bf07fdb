#include "KXAutoBookNavigationBar.h"

#include <QHBoxLayout>
#include <QPushButton>

KXAutoBookNavigationBar::KXAutoBookNavigationBar(bool superBar, QWidget* parent) : QWidget(parent), mySuperBar(superBar)
{
    setObjectName(QStringLiteral("AutoBookNavigationBar"));
    auto* layout = new QHBoxLayout(this);
    auto* prices = new QPushButton(tr("Preisinformation"), this);
    connect(prices, &QPushButton::clicked, this, &KXAutoBookNavigationBar::requestShowPriceListInfo);
    layout->addStretch(1);
    layout->addWidget(prices);
}
