/*
 * Shows one row for each watched cache, with its name, fill bar, maximum and clear button. The
 * constructor has to collect the monitors before it lays out the window, because the rows are made
 * from the collected map. Bars and size labels are kept under the cache's name, and the timer's
 * slot finds them again by that name to refresh them. The wrappers, bars and labels are children
 * of the dialog and go with it; the caches themselves are not owned.
 */
#include "KXCacheWatcherDialog.h"

#include "KXCacheWatcherMonitorWrapper.h"
#include "KXCssSheetCache.h"
#include "KXCssSheetRegistry.h"
#include "KXDocumentCache.h"
#include "KXFotoCacheManager.h"
#include "KXGraphicsItemCache.h"
#include "KXMonitoredCache.h"
#include "KXSVGImageRendererCache.h"
#include "KXTemplateThumbnailCache.h"
#include "KXUndoControllerManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVariant>

namespace {
QPushButton* createButton(const QString& text, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setProperty("cssstyle", QStringLiteral("global"));
    return button;
}
}

// The timer is a member and also a child of the dialog. Members are destroyed before the QObject
// base deletes its children, so the timer has left the child list by then and is not deleted
// twice.
KXCacheWatcherDialog::KXCacheWatcherDialog() : QDialog(nullptr), myTimer(this)
{
    collectMonitors();
    layOut();
    setModal(false);
    resize(500, 500);
    myTimer.setInterval(1000);
    connect(&myTimer, &QTimer::timeout, this, &KXCacheWatcherDialog::updateDisplays);
    myTimer.start();
}

void KXCacheWatcherDialog::collectMonitors()
{
    const QList<QPair<QString, KXCacheMonitoringInterface*>> monitors = {
        {QStringLiteral("Drawable Cache"), KXFotoCacheManager::fotoCacheDrawableMonitor()},
        {QStringLiteral("Retriever Cache"), KXFotoCacheManager::retrieverCacheMonitor()},
        {QStringLiteral("MetaData Cache"), KXFotoCacheManager::fotoMetaDataCacheMonitor()},
        {QStringLiteral("GraphicsItem Cache"), KXGraphicsItemCache::instance()},
        {QStringLiteral("SVGImageRenderer Cache"), KXSVGImageRendererCache::instance()},
        {QStringLiteral("TemplateThumbnailer Cache"), KXTemplateThumbnailCache::instance()},
        {QStringLiteral("CssSheet Cache"), KXCssSheetCache::instance()},
        {QStringLiteral("CssSheetRegistry Cache"), KXCssSheetRegistry::instance()},
        {QStringLiteral("Document Cache"), KXDocumentCache::instance()},
    };
    // The map sorts by name, so the rows do not follow the list above: "CssSheet Cache" comes
    // first. Names must be unique, since a second cache of the same name would replace the first
    // one's entry.
    for (const auto& monitor : monitors)
        myMonitors.insert(monitor.first, new KXCacheWatcherMonitorWrapper(monitor.second, this));
}

void KXCacheWatcherDialog::layOut()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (auto it = myMonitors.cbegin(); it != myMonitors.cend(); ++it, ++row) {
        KXCacheWatcherMonitorWrapper* monitor = it.value();
        grid->addWidget(new QLabel(it.key(), this), row, 0);

        auto* bar = new QProgressBar(this);
        bar->setMaximum(int(monitor->maximumCacheSize()));
        bar->setValue(int(monitor->currentCacheSize()));
        grid->addWidget(bar, row, 1);
        myProgressBars.insert(it.key(), bar);

        auto* size = new QLabel(QString::number(monitor->maximumCacheSize()), this);
        grid->addWidget(size, row, 2);
        mySizeLabels.insert(it.key(), size);

        QPushButton* clear = createButton(QStringLiteral("Clear"), QStringLiteral("ClearCacheButton"), this);
        connect(clear, &QPushButton::clicked, monitor, &KXCacheWatcherMonitorWrapper::clearCache);
        grid->addWidget(clear, row, 3);
    }
    // After the loop, row is the first free one: nine caches fill rows 0 to 8, this button gets
    // row 9, the undo button row 10, and the empty row 11 takes the spare height.
    QPushButton* clearAll = createButton(QStringLiteral("Clear all Caches"), QStringLiteral("ResetButton"), this);
    connect(clearAll, &QPushButton::clicked, this, &KXCacheWatcherDialog::clearAllCaches);
    grid->addWidget(clearAll, row, 3);
    QPushButton* clearUndo =
        createButton(QStringLiteral("Clear Undo Stack"), QStringLiteral("ClearUndoStackButton"), this);
    connect(clearUndo, &QPushButton::clicked, this, [] { KXUndoControllerManager::instance()->clearAllUndoStacks(); });
    grid->addWidget(clearUndo, row + 1, 3);
    grid->setRowStretch(row + 2, 2);
}

void KXCacheWatcherDialog::updateDisplays()
{
    for (auto it = myMonitors.cbegin(); it != myMonitors.cend(); ++it) {
        const qint64 maximum = it.value()->maximumCacheSize();
        QProgressBar* bar = myProgressBars.value(it.key());
        // The maximum has to be set first, as QProgressBar ignores a value outside its range: when
        // a cache grows from a maximum of 100 to 200, a value of 150 would be dropped under the
        // old one.
        bar->setMaximum(int(maximum));
        bar->setValue(int(it.value()->currentCacheSize()));
        // Six significant digits of the maximum divided by 1024: 1536 shows as 1.5, and results
        // from a million up turn to exponent form.
        mySizeLabels.value(it.key())->setText(QString::number(maximum / 1024.0, 'g', 6));
    }
}

void KXCacheWatcherDialog::clearAllCaches()
{
    // Leaves the undo stacks alone, which have their own button. The bars follow at the next tick
    // of the timer.
    for (KXCacheWatcherMonitorWrapper* monitor : qAsConst(myMonitors))
        monitor->clearCache();
}
