/*
 * Builds the headline bar and keeps the configuration, the bar and the program mode for later
 * queries. The item buttons come from the actions handed to init, not from the configuration's
 * items, so init has to run before createWidget. The configuration contributes the menus and the
 * progress widget.
 */
#include "KXHeadlineController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

// The mode is stored before the signal goes out, so a slot that asks programMode() already gets
// the new value. Setting the same mode again emits again.
void KXHeadlineController::updateBasedOnProgramMode(int modeId)
{
    myMode = modeId;
    emit programModeShown(modeId);
}

QWidget* KXHeadlineController::createWidget(const KXHeadlineConfig& config, QWidget* parent, const QString& title)
{
    myConfig = config;
    auto* headline = new QWidget(parent);
    headline->setObjectName(QStringLiteral("Headline"));
    auto* layout = new QHBoxLayout(headline);
    layout->setContentsMargins(8, 2, 8, 2);
    auto addMenuButton = [headline, layout](QMenu* menu, const QString& text, const QString& name) {
        if (!menu)
            return;
        auto* button = new QToolButton(headline);
        button->setObjectName(name);
        button->setText(text);
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        layout->addWidget(button);
    };
    addMenuButton(config.recentFilesMenu, tr("Projekte"), QStringLiteral("HeadlineRecentFiles"));
    // One button per distinct action, in the order of the item types.
    QList<QAction*> shown;
    for (QAction* action : myItems) {
        if (!action || shown.contains(action))
            continue;
        shown << action;
        auto* button = new QToolButton(headline);
        button->setDefaultAction(action);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    if (!title.isEmpty())
        layout->addWidget(new QLabel(title, headline));
    // Adding the progress widget makes it a child of the headline, which then deletes it along
    // with itself.
    if (config.progressMainWidget)
        layout->addWidget(config.progressMainWidget);
    addMenuButton(config.priceListMenu, tr("Preise"), QStringLiteral("HeadlinePriceList"));
    addMenuButton(config.helpMenu, tr("Hilfe"), QStringLiteral("HeadlineHelp"));
    addMenuButton(config.optionsMenu, tr("Optionen"), QStringLiteral("HeadlineOptions"));
    myWidget = headline;
    return headline;
}
