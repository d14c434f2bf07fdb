#pragma once

#include "KXArticle.h"
#include "KXConfiguredTemplate.h"

#include <QAbstractListModel>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QStringList>

class KXCalendariumPreviewParameters;

// A calendar design: its first and second template (title and month page).
using KXCalendarTemplatePair = QPair<KXConfiguredTemplate, KXConfiguredTemplate>;
using KXCalendarTemplatePairList = QList<KXCalendarTemplatePair>;

// The calendar designs of an article, one row per design. The designs come
// from the template registry: a template that names its partner
// ("pair" attribute, KXUnconfiguredTemplate::pairedTemplate) is the first
// of a design, the partner its second. A design whose second template
// holds calendarium areas (area type 64) is freely designable (creative),
// any other is a design calendar. Rows show the second template's name
// and, as decoration, a month preview in the chosen background colour.
class KXExpandedCategoryGroupListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { TemplatesRole = Qt::UserRole + 1, DesignElementIdRole };

    explicit KXExpandedCategoryGroupListModel(QObject* parent = nullptr);
    ~KXExpandedCategoryGroupListModel() override;

    void setArticle(const KXArticle& article);
    KXArticle article() const { return myArticle; }
    // The designs of the article: design calendars for true, creative ones for false, in registry order.
    KXCalendarTemplatePairList templateMap(bool designCalendars) const;
    // The style-sheet titles (colour names) the design calendars offer, each once, sorted.
    QStringList availableDesignColors() const;
    // The rows to show, in order.
    void setTemplatePairMap(const KXCalendarTemplatePairList& pairs);
    KXCalendarTemplatePairList templatePairMap() const { return myPairs; }
    // The valid templates of a row: first, then second; empty for a row out of range.
    KXTemplateList templatesAt(int row) const;
    // The row whose first or second template has the template's design element id.
    QModelIndex indexOfTemplate(const KXConfiguredTemplate& configured) const;
    void setCalendarBackgroundColor(const QColor& color);
    QColor calendarBackgroundColor() const { return myBackgroundColor; }
    void setPreviewParameters(const KXCalendariumPreviewParameters& parameters);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QImage previewImage(int row) const;

    KXArticle myArticle;
    KXCalendarTemplatePairList myPairs;
    QColor myBackgroundColor;
    mutable QList<QImage> myPreviews;
};
