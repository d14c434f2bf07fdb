#include "KXCalendarDesignSelectionWidget.h"

#include "KXBasisSettings.h"
#include "KXJigType.h"
#include "KXHelpSystem.h"
#include "KXLogger.h"
#include "KXTemplateRegistry.h"

#include <QDebug>
#include <QGridLayout>

KXCalendarDesignSelectionWidget::KXCalendarDesignSelectionWidget(QWidget* parent) : QWidget(parent)
{
    mySelectionTimer.setSingleShot(true);
    mySelectionTimer.setInterval(200);
    connect(&mySelectionTimer, &QTimer::timeout, this, &KXCalendarDesignSelectionWidget::updateSelectionInternal);
    connect(this, &KXCalendarDesignSelectionWidget::modelIsUpdating, &mySelectionTimer, &QTimer::blockSignals);
    myListHeightTimer.setSingleShot(true);
    myListHeightTimer.setInterval(200);
    setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("producteditor_calendar"));
    setWindowTitle(tr("Designauswahl"));
}

KXCalendarDesignSelectionWidget::~KXCalendarDesignSelectionWidget() = default;

void KXCalendarDesignSelectionWidget::configure(const KXArticle& article, KXSpotColor spotColor, bool returnToEditor,
                                                const KXCalendariumFlow&, KXSurroundingRenderer* renderer)
{
    myArticle = article;
    mySpotColor = spotColor;
    myReturnToEditor = returnToEditor;
    myRenderer = renderer;
}

void KXCalendarDesignSelectionWidget::setContentConfig(const KXCalendariumContentConfig&) {}

KXConfiguredTemplate KXCalendarDesignSelectionWidget::currentTemplate() const
{
    return KXConfiguredTemplate::null();
}

bool KXCalendarDesignSelectionWidget::isCalendarSelected() const
{
    return false;
}

KXCalendariumContentConfig KXCalendarDesignSelectionWidget::contentConfig() const
{
    return KXCalendariumContentConfig();
}

bool KXCalendarDesignSelectionWidget::showWoodenStripSelected() const
{
    return false;
}

bool KXCalendarDesignSelectionWidget::isOkay(const KXConfiguredTemplate& configured) const
{
    return configured.isValid();
}

KXExpandedCategoryGroupListModel* KXCalendarDesignSelectionWidget::groupListModel() const
{
    return nullptr;
}

KXConfiguredTemplate KXCalendarDesignSelectionWidget::findTemplateBackground() const
{
    return KXConfiguredTemplate::null();
}

KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::buildSelectedTemplatesList()
{
    return KXCalendarTemplatePairList();
}

KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::filterTemplatesByLayoutSelection(
    const KXCalendarTemplatePairList& pairs) const
{
    KXCalendarTemplatePairList passing;
    for (const KXCalendarTemplatePair& pair : pairs) {
        if (isOkay(pair.second))
            passing << pair;
    }
    return passing;
}

KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::colorizeTemplates(const KXCalendarTemplatePairList& pairs,
                                                                              const QStringList& colorNames) const
{
    KXCalendarTemplatePairList colorized;
    for (KXCalendarTemplatePair pair : pairs) {
        const QString style = findCssStyle(pair.second, colorNames);
        if (style.isEmpty())
            continue;
        pair.first.setCssSheetByTitle(style);
        pair.second.setCssSheetByTitle(style);
        colorized << pair;
    }
    return colorized;
}

QString KXCalendarDesignSelectionWidget::findCssStyle(const KXConfiguredTemplate& configured,
                                                      const QStringList& colorNames) const
{
    const KXCssSheetTitleIdMap sheets = configured.availableCssSheets();
    return colorNames.isEmpty() ? sheets.defaultCssSheetTitle() : sheets.findStyleByName(colorNames);
}

KXConfiguredTemplate KXCalendarDesignSelectionWidget::woodenStripTemplate(const KXArticle& article) const
{
    const QList<KXArticle> strips = article.findDependentArticles(KXArticleClass(0x40000000));
    if (strips.isEmpty())
        return KXConfiguredTemplate();
    const KXConfiguredTemplate found =
        KXTemplateRegistry::instance()->findTemplate(strips.first().priceClass(), article, KXArticleVariants(), true);
    return KXConfiguredTemplate(found.unconfiguredTemplate(), KXTemplateConfiguration());
}

void KXCalendarDesignSelectionWidget::updateCalendarPrice() const {}

void KXCalendarDesignSelectionWidget::configureSurroundingRenderer(KXSurroundingRenderer* renderer)
{
    myRenderer = renderer;
}

void KXCalendarDesignSelectionWidget::updateTotalNumberExamples() {}

void KXCalendarDesignSelectionWidget::setStartPage() {}

void KXCalendarDesignSelectionWidget::showAppropriateStartWidget() {}

void KXCalendarDesignSelectionWidget::onDetailClick() {}

void KXCalendarDesignSelectionWidget::onMoreDesignsDownload() {}

void KXCalendarDesignSelectionWidget::onCalendarDoubleClicked(const QModelIndex&) {}

void KXCalendarDesignSelectionWidget::onCalendarInfoClick(const QModelIndex&) {}

void KXCalendarDesignSelectionWidget::onZoomValueChanged(int) {}

void KXCalendarDesignSelectionWidget::insertNewDownloadTemplate(const KXConfiguredTemplate& downloaded)
{
    myDownloadedTemplates << downloaded;
}

void KXCalendarDesignSelectionWidget::updateTemplates()
{
    myRecount = true;
    updateSelection();
}

void KXCalendarDesignSelectionWidget::setFoto() {}

void KXCalendarDesignSelectionWidget::updateSelection()
{
    mySelectionTimer.start();
}

void KXCalendarDesignSelectionWidget::setPriceTextForSelecetdCalendar(const QString&) const {}

void KXCalendarDesignSelectionWidget::startDesignSelection(int) {}

void KXCalendarDesignSelectionWidget::downloadDialogFinished()
{
    updateTemplates();
    myDownloadedTemplates.clear();
}

void KXCalendarDesignSelectionWidget::priceLinkActivated(const QString&) {}

void KXCalendarDesignSelectionWidget::resetFilter() {}

void KXCalendarDesignSelectionWidget::resetHolidaysIfNecessary() {}

void KXCalendarDesignSelectionWidget::updateSelectionInternal() {}

void KXCalendarDesignSelectionWidget::onBackButtonClicked()
{
    KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:reject"));
    emit reject(myReturnToEditor);
}

void KXCalendarDesignSelectionWidget::onOkButtonClicked() {}

void KXCalendarDesignSelectionWidget::onFilterShowWoodenStripChandeg(bool) {}

void KXCalendarDesignSelectionWidget::updateSmallPrintedText() {}

bool KXCalendarDesignSelectionWidget::eventFilter(QObject* watched, QEvent* event)
{
    return QWidget::eventFilter(watched, event);
}

void KXCalendarDesignSelectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void KXCalendarDesignSelectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}

void KXCalendarDesignSelectionWidget::buttonClicked(int button)
{
    KXLogger::instance()->legacyLog(button == 1024 ? QStringLiteral("CalenderDesignDialog ACTION:accept")
                                                   : QStringLiteral("CalenderDesignDialog ACTION:cancel"));
}

bool templatePairGreaterThan(const KXCalendarTemplatePair& a, const KXCalendarTemplatePair& b)
{
    const int rankA = qMax(a.first.sort(), a.second.sort());
    const int rankB = qMax(b.first.sort(), b.second.sort());
    if (KXBasisSettings::instance()->runsInMasterMode()) {
        static int comparisonCount = 0;
        const int count = comparisonCount++;
        int number = 0;
        for (const KXConfiguredTemplate* shown : {&a.first, &a.second, &b.first, &b.second})
            qDebug() << count << ++number << shown->name() << KXJigTypeInfo::encode(shown->jigType())
                     << shown->designElementID().toString() << shown->sort();
        qDebug() << count << "=> sort for 1 and 2:" << rankA << "sort for 3 and 4:" << rankB;
    }
    if (rankA != rankB)
        return rankA > rankB;
    const bool themeA = a.second.isJigType(4);
    const bool themeB = b.second.isJigType(4);
    if (themeA != themeB)
        return themeA;
    return a.second.designElementID().id() > b.second.designElementID().id();
}
