#include "KXWidgetFactory.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {
// Two chain links, closed when locked and pulled apart when not.
QPixmap chainLinks(bool closed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    const qreal shift = closed ? 0 : 1.5;
    painter.drawRoundedRect(QRectF(4.5, 1.5 - shift, 7, 7), 3, 3);
    painter.drawRoundedRect(QRectF(4.5, 7.5 + shift, 7, 7), 3, 3);
    return pixmap;
}
}

QAbstractButton* KXWidgetFactory::createLockWidget(QWidget* parent, bool locked, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("lockButton"));
    button->setCheckable(true);
    button->setChecked(locked);
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    QIcon icon;
    icon.addPixmap(chainLinks(true), QIcon::Normal, QIcon::On);
    icon.addPixmap(chainLinks(false), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    return button;
}

QAbstractButton* KXWidgetFactory::createBackButton(QWidget* parent, const QColor& highlight, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("backButton"));
    button->setText(text);
    button->setArrowType(Qt::LeftArrow);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, highlight);
    button->setPalette(palette);
    return button;
}
