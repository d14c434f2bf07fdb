/*
 * Builds a dialog's headline bar by walking the configured items in order and adding a label, a
 * stretch or a link-like button for each. The title follows the dialog's window title through an
 * event filter. A click on the price list button is passed on as a signal of the bar, while help
 * goes straight to the help system.
 */
#include "KXDialogHeadline.h"

#include "KXHelpSystem.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

namespace {
// The parent owns the button. Buttons made here share one cssstyle, so the object name is what
// tells them apart.
QToolButton* linkButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setObjectName(objectName);
    button->setProperty("cssstyle", QStringLiteral("DialogHeadlineButton"));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    return button;
}
} // namespace

// The dialog is both the parent and the object watched for title changes; it must not be null when
// the items include a title.
KXDialogHeadline::KXDialogHeadline(const KXHeadlineConfig& config, QWidget* dialog) : QWidget(dialog), myDialog(dialog)
{
    setObjectName(QStringLiteral("dialogHeadline"));
    setProperty("cssstyle", config.style.isEmpty() ? QStringLiteral("DialogHeadline") : config.style);
    // A height of 0 or less leaves the height to the layout.
    if (config.height > 0)
        setFixedHeight(config.height);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(config.leftMargin, 0, config.rightMargin, 0);
    for (const KXHeadlineItem& item : config.items) {
        switch (item.type) {
        case KXHeadlineItemTitle:
            myTitle = new QLabel(dialog->windowTitle(), this);
            myTitle->setObjectName(QStringLiteral("dialogHeadlineTitle"));
            myTitle->setProperty("cssstyle", QStringLiteral("DialogHeadlineTitle"));
            row->addWidget(myTitle, 0, item.alignment);
            // The dialog names itself after its base is built.
            dialog->installEventFilter(this);
            break;
        case KXHeadlineItemSpacer:
            // The stretch takes the spare width and pushes the items after it to the far end; two
            // stretches share that width equally.
            row->addStretch(1);
            break;
        case KXHeadlineItemPriceList: {
            QToolButton* prices = linkButton(tr("Preisliste"), QStringLiteral("dialogHeadlinePriceList"), this);
            connect(prices, &QToolButton::clicked, this, &KXDialogHeadline::priceListRequested);
            row->addWidget(prices, 0, item.alignment);
            break;
        }
        case KXHeadlineItemHelp: {
            QToolButton* help = linkButton(tr("Hilfe"), QStringLiteral("dialogHeadlineHelp"), this);
            connect(help, &QToolButton::clicked, KXHelpSystem::instance(), &KXHelpSystem::showHelp);
            row->addWidget(help, 0, item.alignment);
            break;
        }
        default:
            // The main window's items have no place in a dialog.
            break;
        }
    }
}

bool KXDialogHeadline::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends this event after the title has changed, so windowTitle() already gives the new one.
    // The base class then returns false, which lets the dialog handle the event as well.
    if (watched == myDialog && event->type() == QEvent::WindowTitleChange && myTitle)
        myTitle->setText(myDialog->windowTitle());
    return QWidget::eventFilter(watched, event);
}
