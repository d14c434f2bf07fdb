/*
 * Adds page count and options to the product rows and ties both to the chosen article. Each
 * articleChanged() sets new page limits and rebuilds the option list, carrying over the count and
 * the checks as far as the new article allows. Option rows hold the article id as data, from which
 * addOns() makes its result.
 */
#include "KXProductPropertiesDialogBook.h"

#include "KXProductConverterFotoBook.h"

#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

KXProductPropertiesDialogBook::KXProductPropertiesDialogBook(const KXArticle& article, int pageCount,
                                                             const KXModelAddOnStatistic& statistic, QWidget* parent)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, QStringLiteral("KXProductPropertiesDialogBook")),
      myInitialPageCount(pageCount)
{
    myPages = new QSpinBox(this);
    myPages->setObjectName(QStringLiteral("PageCountSpinBox"));
    // A wide range until articleChanged() sets the real one. It must precede setValue(), since the
    // spin box's default maximum of 99 would cut 120 pages to 99.
    myPages->setRange(1, 999);
    myPages->setValue(pageCount);
    form()->addRow(tr("Seitenzahl:"), myPages);
    myOptions = new QListWidget(this);
    myOptions->setObjectName(QStringLiteral("AddOnList"));
    myOptions->setMaximumHeight(90);
    form()->addRow(tr("Extras:"), myOptions);
}

void KXProductPropertiesDialogBook::switchToConversionOnlyMode()
{
    // Has to be remembered, because articleChanged() decides anew whether the options are visible.
    myConversionOnly = true;
    setWindowTitle(tr("Fotobuch umwandeln"));
    for (QWidget* row : {static_cast<QWidget*>(myPages), static_cast<QWidget*>(myOptions)}) {
        row->setVisible(false);
        if (QWidget* label = form()->labelForField(row))
            label->setVisible(false);
    }
}

int KXProductPropertiesDialogBook::pageCount() const
{
    return myPages->value();
}

void KXProductPropertiesDialogBook::setPageCount(int pages)
{
    myPages->setValue(pages);
}

KXArticleList KXProductPropertiesDialogBook::addOns() const
{
    KXArticleList chosen;
    for (int row = 0; row < myOptions->count(); ++row) {
        QListWidgetItem* item = myOptions->item(row);
        if (item->checkState() == Qt::Checked)
            chosen << KXArticle::createFromArticleId(item->data(Qt::UserRole).toInt());
    }
    return chosen;
}

void KXProductPropertiesDialogBook::setAddOns(const KXArticleList& addOns)
{
    // Kept for a list that has no rows yet; articleChanged() applies it when it fills them.
    myPreset = addOns;
    for (int row = 0; row < myOptions->count(); ++row) {
        QListWidgetItem* item = myOptions->item(row);
        const bool wanted = addOns.contains(KXArticle::createFromArticleId(item->data(Qt::UserRole).toInt()));
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
}

void KXProductPropertiesDialogBook::articleChanged()
{
    const KXArticle chosen = article();
    const KXPageCountOrganization pages = chosen.pageCountOrganization();
    const int current = myPages->value() > 0 ? myPages->value() : myInitialPageCount;
    // The maximum never falls below the minimum: limits of 26 and 0 give 26 to 26. A count outside
    // the range is cut to it, so 120 becomes 100 under a maximum of 100 and does not return on
    // switching back.
    myPages->setRange(pages.minPages(), qMax(pages.minPages(), pages.maxPages()));
    myPages->setSingleStep(qMax(1, pages.pageIncrement()));
    myPages->setValue(current);
    // Read before clear(), which destroys the checks. An empty list, as on the first fill or after
    // an article without options, falls back to myPreset.
    const KXArticleList before = myOptions->count() > 0 ? addOns() : myPreset;
    myOptions->clear();
    for (const KXArticle& option : KXProductConverterFotoBook::bookOptions(chosen)) {
        auto* item = new QListWidgetItem(QStringLiteral("%1 (%2)").arg(option.editorName(), option.price().fullText(true, false, false)), myOptions);
        item->setData(Qt::UserRole, option.articleId());
        // Checks carry over by article; one whose option the new article lacks is dropped. Setting
        // a state also makes the check box appear.
        item->setCheckState(before.contains(option) ? Qt::Checked : Qt::Unchecked);
    }
    const bool shown = myOptions->count() > 0 && !myConversionOnly;
    myOptions->setVisible(shown);
    if (QWidget* label = form()->labelForField(myOptions))
        label->setVisible(shown);
}
