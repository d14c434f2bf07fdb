/*
 * Keeps the filtered templates as rows and draws their previews on demand. update fetches the rows
 * from the registry; the setters for style sheet, colours and icon size leave the rows in place
 * and announce changed data instead. The previews are cached in myIcons by row number, so whatever
 * alters a row's template or its look has to call forgetIcons before it tells the views.
 */
#include "KXTemplateListModel.h"

#include "KXDesignElementIDSet.h"
#include "KXTemplateFilterAbstract.h"
#include "KXTemplatePreviewPainter.h"
#include "KXTemplateRegistry.h"

KXTemplateListModel::KXTemplateListModel(KXJigType jigType, QObject* parent)
    : KXContentListModel(parent), myJigType(jigType)
{
}

void KXTemplateListModel::update()
{
    KXTemplateList shown;
    // Without a filter of this type, or with none at all, the list becomes empty rather than
    // showing everything.
    if (const auto* templateFilter = dynamic_cast<const KXTemplateFilterAbstract*>(filter())) {
        for (const KXConfiguredTemplate& configured :
             KXTemplateRegistry::instance()->getTemplates(templateFilter).toConfiguredList()) {
            if (configured.isVisibleInList())
                shown << configuredForSheet(configured);
        }
    }
    // Rows and icons change together inside the reset, since a cached icon would otherwise show up
    // beside another template. The signal comes after it, when listeners can already read the new
    // rows.
    beginResetModel();
    myTemplates = shown;
    forgetIcons();
    endResetModel();
    emit availableTemplatesChanged(myTemplates);
}

KXConfiguredTemplate KXTemplateListModel::configuredForSheet(KXConfiguredTemplate configured) const
{
    // A template that does not offer the chosen sheet keeps the configuration it has.
    if (!myCssSheetTitle.isEmpty() && configured.availableCssSheets().contains(myCssSheetTitle))
        configured.setConfiguration(KXTemplateConfiguration(myCssSheetTitle));
    return configured;
}

KXConfiguredTemplate KXTemplateListModel::photoFunTemplate(const QModelIndex& index) const
{
    // A row number means something in its own model alone, so an index from another one, such as a
    // proxy, gives the null template.
    if (!index.isValid() || index.model() != this || index.row() >= myTemplates.size())
        return KXConfiguredTemplate::null();
    return myTemplates.at(index.row());
}

KXTemplateList KXTemplateListModel::selectedTemplates(const QList<QModelIndex>& indexes) const
{
    // The result follows the order of the indexes; those without a valid template are dropped and
    // repeated ones stay.
    KXTemplateList result;
    for (const QModelIndex& index : indexes) {
        const KXConfiguredTemplate configured = photoFunTemplate(index);
        if (configured.isValid())
            result << configured;
    }
    return result;
}

bool KXTemplateListModel::setCssSheetByTitle(const QString& title)
{
    if (title == myCssSheetTitle)
        return false;
    // The title is stored even if no row offers the sheet, because update applies it to the rows
    // it loads later. The return value tells whether some row's sheet changed, not whether the
    // title did.
    myCssSheetTitle = title;
    bool changed = false;
    for (KXConfiguredTemplate& configured : myTemplates) {
        const KXConfiguredTemplate sheeted = configuredForSheet(configured);
        changed = changed || sheeted.configuration().cssSheetTitle() != configured.configuration().cssSheetTitle();
        configured = sheeted;
    }
    if (changed && !myTemplates.isEmpty()) {
        forgetIcons();
        emit dataChanged(index(0), index(myTemplates.size() - 1));
    }
    return changed;
}

void KXTemplateListModel::setMultiColorConfig(const KXMultiColorConfig& config)
{
    if (config == myMultiColorConfig && config.isValid() == myMultiColorConfig.isValid())
        return;
    myMultiColorConfig = config;
    // The colours go into the drawn previews, so the cached ones are out of date; names and
    // tooltips are not affected, hence the single role below.
    forgetIcons();
    if (!myTemplates.isEmpty())
        emit dataChanged(index(0), index(myTemplates.size() - 1), {Qt::DecorationRole});
}

void KXTemplateListModel::setIconSize(const QSize& size)
{
    // An empty size is ignored and the previous one stays, as no preview could be drawn into it.
    if (size == myIconSize || size.isEmpty())
        return;
    myIconSize = size;
    forgetIcons();
    if (!myTemplates.isEmpty())
        emit dataChanged(index(0), index(myTemplates.size() - 1), {Qt::DecorationRole});
}

QModelIndex KXTemplateListModel::indexOfTemplate(const KXConfiguredTemplate& configured) const
{
    if (!configured.isValid())
        return QModelIndex();
    return indexOfDesignElementID(configured.designElementID());
}

QModelIndex KXTemplateListModel::indexOfDesignElementID(const KXDesignElementID& id) const
{
    if (!id.isValid())
        return QModelIndex();
    for (int row = 0; row < myTemplates.size(); ++row) {
        if (myTemplates.at(row).designElementID() == id)
            return index(row);
    }
    return QModelIndex();
}

int KXTemplateListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : myTemplates.size();
}

QVariant KXTemplateListModel::data(const QModelIndex& index, int role) const
{
    // The invalid index stands for the model as a whole and answers the keyword search; other
    // roles get nothing.
    if (!index.isValid())
        return role == KEYWORD_MATCHES_ROLE ? QVariant::fromValue(keywordMatches()) : QVariant();
    if (index.row() >= myTemplates.size())
        return QVariant();
    const KXConfiguredTemplate& configured = myTemplates.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return configured.name();
    case Qt::ToolTipRole:
        return QStringLiteral("%1 (%2)").arg(configured.name(), configured.designElementID().toString());
    case Qt::DecorationRole: {
        // Drawn at the first request and kept, so that repainting a view does not draw the same
        // preview again.
        auto icon = myIcons.find(index.row());
        if (icon == myIcons.end())
            icon = myIcons.insert(index.row(), KXTemplatePreviewPainter::draw(configured, myIconSize, myMultiColorConfig));
        return *icon;
    }
    case Qt::UserRole:
        return QVariant::fromValue(configured);
    default:
        return QVariant();
    }
}

// Every template of the kind counts, not only those of the chosen
// categories: a keyword searches the whole kind, in names, ids and keywords.
KXDesignElementIDSet KXTemplateListModel::keywordMatches() const
{
    KXDesignElementIDSet ids;
    const QString keyword = searchKeyword().trimmed();
    // A blank keyword gives the same empty set as a search without a hit; whoever reads it has to
    // look at the keyword to tell them apart.
    if (keyword.isEmpty())
        return ids;
    // Passing no filter asks the registry without the list's own filter, so kind and visibility
    // are checked here.
    for (const KXConfiguredTemplate& configured : KXTemplateRegistry::instance()->getTemplates(nullptr).toConfiguredList()) {
        if (!configured.isJigType(myJigType) || !configured.isVisibleInList())
            continue;
        const QStringList words = QStringList{configured.name(), configured.designElementID().toString()}
                                  + configured.unconfiguredTemplate().keywords();
        for (const QString& word : words) {
            // Part of a word is enough and case does not matter: "sum" finds "Summer". One hit
            // settles the template.
            if (word.contains(keyword, Qt::CaseInsensitive)) {
                ids.insert(configured.designElementID());
                break;
            }
        }
    }
    return ids;
}

void KXTemplateListModel::forgetIcons()
{
    myIcons.clear();
}
