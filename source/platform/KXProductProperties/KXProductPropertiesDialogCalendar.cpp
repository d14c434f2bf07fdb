/*
 * Adds a holiday switch and a strip add-on to the calendar rows. The holiday switch is independent
 * of the chosen article, whereas the strip is looked up from it each time: articleChanged() shows
 * or hides the box, and addOns() asks again before returning anything. No strip is stored, so the
 * two cannot disagree after a switch.
 */
#include "KXProductPropertiesDialogCalendar.h"

#include "KXCalendariumFeatures.h"

#include <QCheckBox>
#include <QFormLayout>

namespace {
// The wooden strip add-ons of wall calendars.
const qint64 STRIP_CLASS = 0x40000000;
}

KXProductPropertiesDialogCalendar::KXProductPropertiesDialogCalendar(const KXArticle& article,
                                                                     const KXCalendariumContentConfig& content,
                                                                     const KXModelAddOnStatistic& statistic,
                                                                     int displayAbilities, QWidget* parent,
                                                                     const KXArticleList& convertible)
    : KXProductPropertiesDialogCalendarAbstract(article, content, statistic, parent,
                                                QStringLiteral("KXProductPropertiesDialogCalendar")),
      myConvertible(convertible)
{
    myHolidays = new QCheckBox(tr("Feiertage anzeigen"), this);
    myHolidays->setObjectName(QStringLiteral("HolidaysCheckBox"));
    myHolidays->setChecked(content.hasFeatures(KXCalendariumFeatureHolidays));
    // Grids that cannot show holidays leave nothing to switch.
    myHolidays->setEnabled(displayAbilities & KXCalendariumAbilityHolidays);
    form()->addRow(QString(), myHolidays);
    myStrip = new QCheckBox(this);
    myStrip->setObjectName(QStringLiteral("StripCheckBox"));
    form()->addRow(QString(), myStrip);
}

KXCalendariumHolidayConfig KXProductPropertiesDialogCalendar::holidayConfig() const
{
    // Starts from the content's own settings and replaces a single feature, so the others pass
    // through. A disabled box still reports its check state here.
    KXCalendariumHolidayConfig config = contentConfig().holidayConfig();
    config.setFeature(KXCalendariumFeatureHolidays, myHolidays->isChecked());
    return config;
}

void KXProductPropertiesDialogCalendar::setHolidaysShown(bool shown)
{
    myHolidays->setChecked(shown);
}

KXArticleList KXProductPropertiesDialogCalendar::addOns() const
{
    const KXArticle strip = stripOf(article());
    // Both tests are needed: the box keeps its check while hidden, so an article without a strip
    // must return nothing. Switching back to one with a strip brings the earlier choice back.
    if (strip.isValid() && myStrip->isChecked())
        return KXArticleList{strip};
    return KXArticleList();
}

void KXProductPropertiesDialogCalendar::setStripWanted(bool wanted)
{
    myStrip->setChecked(wanted);
}

KXArticleList KXProductPropertiesDialogCalendar::offeredArticles() const
{
    // A list given to the constructor replaces the usual offer entirely; an empty one means the
    // base decides.
    return myConvertible.isEmpty() ? KXProductPropertiesDialogCalendarAbstract::offeredArticles() : myConvertible;
}

void KXProductPropertiesDialogCalendar::articleChanged()
{
    const KXArticle strip = stripOf(article());
    // Only the visibility changes, not the check.
    myStrip->setVisible(strip.isValid());
    // The box is made without text; name and price come from the strip of the current article.
    if (strip.isValid())
        myStrip->setText(tr("%1 (%2)").arg(strip.editorName(), strip.price().fullText(true, false, false)));
}

KXArticle KXProductPropertiesDialogCalendar::stripOf(const KXArticle& article) const
{
    const QList<KXArticle> strips = article.findDependentArticles(KXArticleClass(STRIP_CLASS));
    // Only the first match is used. Null stands for no strip, which callers test with isValid().
    return strips.isEmpty() ? KXArticle::null() : strips.first();
}
