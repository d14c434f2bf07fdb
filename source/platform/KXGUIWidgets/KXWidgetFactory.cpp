/*
 * Builds ready-made buttons, line edits and tool bars and gives each an object name by which it
 * can be found. Nothing is kept between calls. The tool bar is the involved case: it picks a
 * group's actions from the registry, fills the bar up to a limit and moves the rest into a menu.
 * It also places itself in its row's layout, while the other widgets are left for the caller to
 * place.
 */
#include "KXWidgetFactory.h"

#include "KXActionRegistry.h"
#include "KXLineEdit.h"
#include "KXSquish.h"
#include "KXWizard.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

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
    // Closed, the links span 1.5 to 8.5 and 7.5 to 14.5 and overlap by 1; open, they span 0 to 7
    // and 9 to 16, which leaves a gap of 2.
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
    // Both pictures sit in one icon under the On and Off states, so the button changes its picture
    // by itself when it is toggled.
    icon.addPixmap(chainLinks(true), QIcon::Normal, QIcon::On);
    icon.addPixmap(chainLinks(false), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    return button;
}

QToolBar* KXWidgetFactory::createToolBar(QWidget* theRow, QObject* theTarget, KXActionTypeGroup theGroup,
                                         const KXIntRange& theRange, int theCount)
{
    auto* bar = new QToolBar(theRow);
    bar->setObjectName(QStringLiteral("toolBar_%1").arg(theGroup));
    bar->setIconSize(QSize(20, 20));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    KXActionRegistry* registry = KXActionRegistry::instance();
    const QList<int> types = registry->group(theGroup);
    QMenu* more = nullptr;
    int shown = 0;
    // Positions count from 1 and cover every entry of the group, also those skipped below, so the
    // range means places in the group and not visible buttons.
    for (int position = 1; position <= types.size(); ++position) {
        const int type = types.at(position - 1);
        if (!theRange.contains(position) || type == 0)
            continue;
        QAction* action = registry->declaredAction(type);
        if (!action)
            continue;
        // Only actions really added count towards the limit. With a limit of 2 and five usable
        // actions, two go on the bar and three into the menu; a limit of 0 sends them all to the
        // menu.
        if (shown < theCount) {
            bar->addAction(action);
            ++shown;
            continue;
        }
        // The menu and its button are made at the first action that does not fit, so a bar with
        // room for all has neither.
        if (!more) {
            more = new QMenu(bar);
            QAction* menuAction = bar->addAction(bar->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                                                 QObject::tr("Weitere"));
            menuAction->setMenu(more);
        }
        more->addAction(action);
    }
    registry->setObjectNamesForSquish(bar, theGroup);
    // The registry's actions reach their targets through their factories.
    Q_UNUSED(theTarget)
    if (theRow && theRow->layout())
        theRow->layout()->addWidget(bar);
    // A row without a layout gets the bar only as a child, and the caller has to place it. Without
    // a row the bar has no parent and belongs to the caller.
    return bar;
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

KXLineEdit* KXWidgetFactory::createLineEdit(int kind, QWidget* parent, const QString& name, KXWizard* wizard)
{
    // The wizard becomes the parent only when no parent is given; if both are null, the caller
    // owns the edit.
    auto* edit = new KXLineEdit(parent ? parent : wizard);
    // Kept as a dynamic property, so the kind can be read back by that name.
    edit->setProperty("lineeditkind", kind);
    KXSquish::setObjectName(edit, name);
    return edit;
}
