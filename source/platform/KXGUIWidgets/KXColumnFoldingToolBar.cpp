#include "KXColumnFoldingToolBar.h"

#include "KXButtonLabelLines.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

KXColumnFoldingToolBar::KXColumnFoldingToolBar(QWidget* parent) : QToolBar(parent) {}

namespace {
// The button's label as its action gives it, where the button shows one.
QString fullLabel(QWidget* item)
{
    auto* button = qobject_cast<QToolButton*>(item);
    if (!button || !button->defaultAction())
        return QString();
    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
        return QString();
    return button->defaultAction()->iconText();
}

int widestLine(const QString& text, const QFontMetrics& metrics)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// What the button adds around its label.
int labelPadding(QWidget* button)
{
    return button->sizeHint().width() - widestLine(static_cast<QToolButton*>(button)->text(), button->fontMetrics());
}

// The width the item asks for with its label on one line.
int oneLineWidth(QWidget* item)
{
    const QString label = fullLabel(item);
    if (label.isEmpty())
        return item->sizeHint().width();
    return labelPadding(item) + item->fontMetrics().horizontalAdvance(label);
}

// The least width of the item: its label broken before every word, a box
// at its own least width.
int narrowestWidth(QWidget* item)
{
    const QString label = fullLabel(item);
    if (label.isEmpty())
        return qobject_cast<QToolButton*>(item) ? item->sizeHint().width() : item->minimumSizeHint().width();
    return labelPadding(item) + widestLine(QString(label).replace(QLatin1Char(' '), QLatin1Char('\n')), item->fontMetrics());
}

// What the bar's own layout adds around its buttons on each side.
int barMargin(const QToolBar* bar)
{
    const QLayout* layout = bar->layout();
    return (layout ? layout->contentsMargins().left() : 0) + bar->contentsMargins().left();
}
}

QSize KXColumnFoldingToolBar::extent(bool asRow) const
{
    // Measured from the buttons, not from the bar's layout: that one leaves
    // out the buttons it has put into its extension menu, and sizes that
    // change with it would let the bar and its layout resize each other
    // without end.
    const int separator = style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, this);
    int along = 0;
    int across = 0;
    int count = 0;
    for (QAction* action : actions()) {
        QWidget* item = widgetForAction(action);
        if (!action->isVisible() || !item)
            continue;
        ++count;
        if (action->isSeparator()) {
            along += separator;
            continue;
        }
        const QSize hint = item->sizeHint();
        along += asRow ? oneLineWidth(item) : hint.height();
        across = std::max(across, asRow ? hint.height() : narrowestWidth(item));
    }
    const int spacing = layout() ? std::max(layout()->spacing(), 0) : 0;
    along += std::max(count - 1, 0) * spacing;
    const int margins = 2 * barMargin(this);
    return asRow ? QSize(along + margins, across + margins) : QSize(across + margins, along + margins);
}

int KXColumnFoldingToolBar::rowWidth() const
{
    return extent(true).width();
}

int KXColumnFoldingToolBar::columnWidth() const
{
    return extent(false).width();
}

int KXColumnFoldingToolBar::shownHeight() const
{
    // The bar's layout may space its buttons wider than they measure (a
    // style sheet's paddings): the larger of both. Its hint counts every
    // visible action, whether it has room or not, so it stays put.
    return std::max(extent(orientation() == Qt::Horizontal).height(), QToolBar::sizeHint().height());
}

QSize KXColumnFoldingToolBar::sizeHint() const
{
    // The width does not follow the way the buttons stand now: a column
    // asking for its own narrow width would never get the room for the row.
    return QSize(rowWidth(), shownHeight());
}

QSize KXColumnFoldingToolBar::minimumSizeHint() const
{
    return QSize(columnWidth(), shownHeight());
}

bool KXColumnFoldingToolBar::event(QEvent* event)
{
    const bool result = QToolBar::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        scheduleFit();
        settleExtension();
        hideEmptyExtension();
        break;
    default:
        break;
    }
    return result;
}

void KXColumnFoldingToolBar::scheduleFit()
{
    // Turning the bar while its parent lays it out would lay it out again
    // from within: it turns once the layout is done.
    if (myFitScheduled)
        return;
    myFitScheduled = true;
    QMetaObject::invokeMethod(this, &KXColumnFoldingToolBar::fit, Qt::QueuedConnection);
}

void KXColumnFoldingToolBar::fit()
{
    myFitScheduled = false;
    if (!isVisible())
        return;
    const Qt::Orientation fitting = width() >= rowWidth() ? Qt::Horizontal : Qt::Vertical;
    bool changed = fitting != orientation();
    if (changed) {
        // A turned tool bar takes a fixed width, which would be the row's.
        const QSizePolicy policy = sizePolicy();
        setOrientation(fitting);
        setSizePolicy(policy);
    }
    changed = breakLongLabels() || changed;
    if (changed)
        updateGeometry();
    // The bar's layout may keep the extension button of a size the bar had
    // on the way to its own: it lays the buttons out once more for this one.
    auto* extension = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (extension && extension->isVisible() && layout() && size() != myRelaidSize) {
        myRelaidSize = size();
        layout()->invalidate();
        layout()->activate();
    }
    hideEmptyExtension();
}

void KXColumnFoldingToolBar::settleExtension()
{
    // Showing the extension button lays the bar's parents out first; that
    // may resize the bar, whose layout then hides the button before the
    // first show has ended. Qt keeps such a button on screen although it is
    // marked hidden, and no later pass hides it, as it counts as hidden: it
    // covers the last button and the row seems cut. Unmarked, it hides for
    // real (a show would lay the parents out again, with the same end), and
    // the layout decides once more for the bar's size now.
    auto* extension = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (!extension || !extension->isHidden() || !extension->isVisible())
        return;
    extension->setAttribute(Qt::WA_WState_Hidden, false);
    extension->hide();
    if (layout())
        layout()->invalidate();
}

void KXColumnFoldingToolBar::hideEmptyExtension()
{
    // The bar's layout may show its extension button also when none of its
    // actions is in sight; nothing is hidden behind it then.
    const QList<QAction*> all = actions();
    const bool anyShown =
        std::any_of(all.cbegin(), all.cend(), [](const QAction* action) { return action->isVisible(); });
    auto* extension = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (!anyShown && extension && !extension->isHidden())
        extension->hide();
}

bool KXColumnFoldingToolBar::breakLongLabels()
{
    bool changed = false;
    // In a column, a label wider than the bar goes on in a further line.
    const int room = width() - 2 * barMargin(this);
    for (QAction* action : actions()) {
        auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
        const QString label = fullLabel(button);
        if (label.isEmpty())
            continue;
        const int labelRoom = room - labelPadding(button);
        const bool breaks = orientation() == Qt::Vertical && button->fontMetrics().horizontalAdvance(label) > labelRoom;
        const QString shown = breaks ? KXButtonLabelLines::breakIntoLines(label, button->fontMetrics(), labelRoom) : label;
        if (button->text() != shown) {
            button->setText(shown);
            changed = true;
        }
    }
    return changed;
}
