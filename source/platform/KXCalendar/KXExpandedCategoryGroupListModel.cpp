/*
 * Lists calendar designs as rows and renders their month previews when a view asks for them.
 * templateMap() finds the designs that suit the article without touching the rows; a caller passes
 * its choice to setTemplatePairMap(), and data() then serves those pairs. Preview images are kept
 * by row in myPreviews, and whatever changes their look or the rows clears them, so previewImage()
 * renders them anew.
 */
#include "KXExpandedCategoryGroupListModel.h"

#include "KXCalendarAreaTypes.h"
#include "KXCalendarExampleImage.h"
#include "KXTemplateRegistry.h"

#include <QSet>

namespace {
using KXCalendarAreaTypes::CALENDARIUM_AREA;
// Previews are asked for at background-job priority.
const int PREVIEW_PRIORITY = 4;
} // namespace

KXExpandedCategoryGroupListModel::KXExpandedCategoryGroupListModel(QObject* parent) : QAbstractListModel(parent) {}

KXExpandedCategoryGroupListModel::~KXExpandedCategoryGroupListModel() = default;

void KXExpandedCategoryGroupListModel::setArticle(const KXArticle& article)
{
    // The rows go too, as they were chosen for the former article; the model stays empty until
    // setTemplatePairMap() is called again.
    beginResetModel();
    myArticle = article;
    myPairs.clear();
    myPreviews.clear();
    endResetModel();
}

KXCalendarTemplatePairList KXExpandedCategoryGroupListModel::templateMap(bool designCalendars) const
{
    KXCalendarTemplatePairList pairs;
    if (!myArticle.isValid())
        return pairs;
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    for (const KXUnconfiguredTemplate& first : registry->getTemplates(nullptr)) {
        // Only a template that names a partner can start a design, so the partner is not listed on
        // its own unless it names one as well. Templates still in the download portal are left
        // out.
        if (!first.pairedTemplate().isValid() || first.isInDownloadPortal() || !first.fitsArticle(myArticle))
            continue;
        // A design counts only if its partner is found and fits the article too; half a design is
        // not offered.
        const KXConfiguredTemplate second = registry->findTemplateByDesignElementId(first.pairedTemplate());
        if (!second.isValid() || !second.unconfiguredTemplate().fitsArticle(myArticle))
            continue;
        // With designCalendars true, a second template without calendarium areas passes (false !=
        // true); with false, one that has such areas passes.
        if (second.has(CALENDARIUM_AREA) != designCalendars)
            pairs << KXCalendarTemplatePair(KXConfiguredTemplate(first), second);
    }
    return pairs;
}

QStringList KXExpandedCategoryGroupListModel::availableDesignColors() const
{
    // The set drops titles that several designs share. Its order is arbitrary, hence the sorting
    // below.
    QSet<QString> names;
    for (const KXCalendarTemplatePair& pair : templateMap(true)) {
        for (const QString& title : pair.second.availableCssSheets().keys())
            names.insert(title);
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
}

void KXExpandedCategoryGroupListModel::setTemplatePairMap(const KXCalendarTemplatePairList& pairs)
{
    beginResetModel();
    myPairs = pairs;
    // Images are kept by row number, so an old one would otherwise appear beside a different
    // design.
    myPreviews.clear();
    endResetModel();
}

KXTemplateList KXExpandedCategoryGroupListModel::templatesAt(int row) const
{
    KXTemplateList templates;
    if (row < 0 || row >= myPairs.size())
        return templates;
    const KXCalendarTemplatePair& pair = myPairs.at(row);
    if (pair.first.isValid())
        templates << pair.first;
    if (pair.second.isValid())
        templates << pair.second;
    return templates;
}

QModelIndex KXExpandedCategoryGroupListModel::indexOfTemplate(const KXConfiguredTemplate& configured) const
{
    if (!configured.isValid())
        return QModelIndex();
    for (int row = 0; row < myPairs.size(); ++row) {
        const KXCalendarTemplatePair& pair = myPairs.at(row);
        // Either half identifies the design; if several rows match, the first is returned.
        if (pair.first.designElementID() == configured.designElementID() ||
            pair.second.designElementID() == configured.designElementID())
            return index(row);
    }
    return QModelIndex();
}

void KXExpandedCategoryGroupListModel::setPreviewParameters(const KXCalendariumPreviewParameters& parameters)
{
    // Equal parameters keep the rendered images, which saves rendering every row again.
    if (parameters == myParameters)
        return;
    myParameters = parameters;
    myPreviews.clear();
    if (!myPairs.isEmpty())
        emit dataChanged(index(0), index(myPairs.size() - 1), {Qt::DecorationRole});
}

void KXExpandedCategoryGroupListModel::setCalendarBackgroundColor(const QColor& color)
{
    if (color == myBackgroundColor)
        return;
    myBackgroundColor = color;
    myPreviews.clear();
    // The rows stay the same, so a view keeps its selection and fetches just the decoration. An
    // empty model has no valid index to announce.
    if (!myPairs.isEmpty())
        emit dataChanged(index(0), index(myPairs.size() - 1), {Qt::DecorationRole});
}

int KXExpandedCategoryGroupListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : myPairs.size();
}

QVariant KXExpandedCategoryGroupListModel::data(const QModelIndex& index, int role) const
{
    // This check also protects previewImage(), which uses the row unchecked.
    if (!index.isValid() || index.row() >= myPairs.size())
        return QVariant();
    const KXCalendarTemplatePair& pair = myPairs.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return pair.second.name();
    case Qt::ToolTipRole:
        return QStringLiteral("%1 (%2)").arg(pair.second.name(), pair.second.designElementID().toString());
    case Qt::DecorationRole:
        return previewImage(index.row());
    case TemplatesRole:
        return QVariant::fromValue(templatesAt(index.row()));
    case DesignElementIdRole:
        return pair.second.designElementID().toString();
    default:
        return QVariant();
    }
}

QImage KXExpandedCategoryGroupListModel::previewImage(int row) const
{
    // After a clear the sizes differ, and the list is filled with one null image per row as a
    // placeholder. Each is rendered when its row is first asked for, not all at once.
    if (myPreviews.size() != myPairs.size()) {
        myPreviews.clear();
        for (int each = 0; each < myPairs.size(); ++each)
            myPreviews << QImage();
    }
    // A null result from the renderer is not remembered as done: the next request for the row
    // tries again.
    if (myPreviews.at(row).isNull())
        myPreviews[row] = KXCalendarExampleImage(0, 0, false, KXCalendarExampleImage::SurroundingRenderer())
                              .thumbnail(myArticle.optimumIconSize(150), KXTemplateList{myPairs.at(row).second},
                                         myParameters, myArticle, myBackgroundColor, PREVIEW_PRIORITY);
    return myPreviews.at(row);
}
