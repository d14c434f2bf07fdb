/*
 * Looks up pages in the template registry that resemble one calendar design and puts them together
 * as new example data. The searches go through the overload with a template type, which yields a
 * bare page, and then give that page a configuration: the design's own or another style sheet. A
 * simplex design has its only page replaced; a duplex design gets a new photo page and keeps its
 * calendar page's template. The finder works on its own data and article and changes neither, so
 * searches can follow each other in any order.
 */
#include "KXCalendarExampleFinder.h"

#include "KXCategoryType.h"
#include "KXContentFilterParameter.h"
#include "KXJigStatus.h"
#include "KXTemplateFilterContent.h"
#include "KXTemplateFilterLayout.h"
#include "KXTemplateRegistry.h"

#include <memory>

namespace {
const KXCalendarExampleData InvalidKXCalendarExampleData;
const int PAGE_TYPE = 8;
const int JIG_STATUS = KXJigStatusNormal | KXJigStatusFavourite;
}

KXCalendarExampleFinder::KXCalendarExampleFinder(const KXCalendarExampleData& data, const KXArticle& article)
    : myData(data), myArticle(article)
{
}

KXUnconfiguredTemplate KXCalendarExampleFinder::searchNumberOfFotoAreas(KXCalendarExampleData::TemplateType type,
                                                                      const QVector<uint>& counts) const
{
    // The query is built from the categories that remain, so a candidate need not share the
    // design's download group.
    KXCategorization categorization = myData.getTemplate(type).effectiveCategorization();
    categorization.remove(KXCategoryType::DownloadGroup);
    categorization.remove(myData.isDesignCalendar() ? KXCategoryType::Thematic : KXCategoryType::TemplateCategoryGroup);
    const KXTemplateContext context(myArticle, PAGE_TYPE, KXArticleVariants());
    // One query for each count, ending at the first hit: with the counts 3 and 2, a page with 3
    // areas wins, and 2 is tried only if 3 finds nothing. An empty list runs no query and ends in
    // the null template.
    for (uint count : counts) {
        KXContentFilterParameter parameter(context, categorization, QString(), false);
        parameter.setNumberOfFotoAreas(int(count));
        std::unique_ptr<KXContentFilterAbstract> filter;
        if (myData.isDesignCalendar())
            filter = std::make_unique<KXTemplateFilterContent>(parameter);
        else
            filter = std::make_unique<KXTemplateFilterLayout>(parameter, JIG_STATUS, true);
        const KXUnconfiguredTemplateList found = KXTemplateRegistry::instance()->getTemplates(filter.get());
        if (!found.isEmpty())
            return found.first();
    }
    return KXUnconfiguredTemplate();
}

KXCalendarExampleData KXCalendarExampleFinder::searchNumberOfFotoAreas(const QVector<uint>& counts) const
{
    const bool creative = myData.isCreativeCalendar();
    if (myData.isSimplexCalendar()) {
        const KXUnconfiguredTemplate found = searchNumberOfFotoAreas(KXCalendarExampleData::SimplexPage, counts);
        if (found.isValid())
            return KXCalendarExampleData(
                KXConfiguredTemplate(found, myData.getTemplate(KXCalendarExampleData::SimplexPage).configuration()),
                creative);
        return InvalidKXCalendarExampleData;
    }
    const KXUnconfiguredTemplate found = searchNumberOfFotoAreas(KXCalendarExampleData::DuplexPhotoPage, counts);
    if (!found.isValid())
        return InvalidKXCalendarExampleData;
    // The new photo page takes the calendar page's configuration, not that of the photo page it
    // replaces, so both pages carry the same style sheet.
    const KXConfiguredTemplate calendarPage = myData.getTemplate(KXCalendarExampleData::DuplexCalendarPage);
    return KXCalendarExampleData(KXConfiguredTemplate(found, calendarPage.configuration()), calendarPage, creative);
}

QString KXCalendarExampleFinder::getCurrentBackgroundCssSheet() const
{
    if (myData.isCreativeCalendar())
        return QString();
    // In a duplex design the calendar page decides which sheet counts as the current one.
    const auto type =
        myData.isSimplexCalendar() ? KXCalendarExampleData::SimplexPage : KXCalendarExampleData::DuplexCalendarPage;
    return myData.getTemplate(type).configuration().cssSheetTitle();
}

QString KXCalendarExampleFinder::getUnusedBackgroundCssSheet(const KXConfiguredTemplate& candidate) const
{
    static const QString TRANSPARENT = QStringLiteral("color.transparent");
    const QString current = getCurrentBackgroundCssSheet();
    // A creative calendar also ends here, since its current sheet is reported as empty.
    if (current.isEmpty())
        return QString();
    // With "color.blue" as the current sheet and "color.blue", "color.green" and
    // "color.transparent" on offer, the result is "color.green".
    for (const QString& title : candidate.availableCssSheets().keys()) {
        if (title != current && title != TRANSPARENT)
            return title;
    }
    return QString();
}

KXCalendarExampleData KXCalendarExampleFinder::searchColoredBackground(const QVector<uint>& counts) const
{
    if (myData.isCreativeCalendar())
        return InvalidKXCalendarExampleData;
    return myData.isSimplexCalendar() ? searchColoredBackgroundSimplex(counts) : searchColoredBackgroundDuplex(counts);
}

KXCalendarExampleData KXCalendarExampleFinder::searchColoredBackgroundSimplex(const QVector<uint>& counts) const
{
    const KXUnconfiguredTemplate found = searchNumberOfFotoAreas(KXCalendarExampleData::SimplexPage, counts);
    if (!found.isValid())
        return InvalidKXCalendarExampleData;
    // The bare page is wrapped only to read its sheets; the result below gets a configuration with
    // the chosen one.
    const QString sheet = getUnusedBackgroundCssSheet(KXConfiguredTemplate(found));
    if (sheet.isEmpty())
        return InvalidKXCalendarExampleData;
    return KXCalendarExampleData(KXConfiguredTemplate(found, KXTemplateConfiguration(sheet)),
                                 myData.isCreativeCalendar());
}

KXCalendarExampleData KXCalendarExampleFinder::searchColoredBackgroundDuplex(const QVector<uint>& counts) const
{
    const KXUnconfiguredTemplate found = searchNumberOfFotoAreas(KXCalendarExampleData::DuplexPhotoPage, counts);
    if (!found.isValid())
        return InvalidKXCalendarExampleData;
    KXConfiguredTemplate calendarPage = myData.getTemplate(KXCalendarExampleData::DuplexCalendarPage);
    // The new photo page's sheets are tried first and the calendar page's only if those offer
    // nothing; the chosen sheet then goes on both pages.
    QString sheet = getUnusedBackgroundCssSheet(KXConfiguredTemplate(found));
    if (sheet.isEmpty())
        sheet = getUnusedBackgroundCssSheet(calendarPage);
    if (sheet.isEmpty())
        return InvalidKXCalendarExampleData;
    calendarPage.setConfiguration(KXTemplateConfiguration(sheet));
    return KXCalendarExampleData(KXConfiguredTemplate(found, KXTemplateConfiguration(sheet)), calendarPage,
                                 myData.isCreativeCalendar());
}
