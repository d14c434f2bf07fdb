/*
 * Holds the entries of a category chooser, presents them to the view and translates a chosen row
 * into the categories it stands for. Setting the entries replaces the list within a model reset
 * and sorts it if it is a colour list. Names and icons are worked out each time the view asks,
 * since the name of the style entry depends on the current scene. The set for a row likewise
 * follows the spot colour preselected at that moment.
 */
#include "KXThematicCategoryListModel.h"

#include "KXAppearanceConfig.h"
#include "KXAutoBookController.h"
#include "KXDesignStyleRegistry.h"
#include "KXEditorCommon.h"
#include "KXGUIWidgetsConfig.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include <QColor>

namespace {
// The skin colour behind the entries that are no thematic category.
const qint64 PSEUDO_ENTRY_COLOR_ROLE = 0x1000000;
const QLatin1String COLOR_PREFIX("color.");

// The editor is asked only when it is there: a box does not build it.
using KXEditorCommon::currentScene;

// Returns a default colour when there is no editor, so that asking for it does not create one.
KXSpotColor preselectedSpotColor()
{
    if (!KXPhotoFunController::exists())
        return KXSpotColor();
    return KXPhotoFunController::instance()->autoBookController()->preselectedSpotColor();
}
}

KXThematicCategoryListModel::KXThematicCategoryListModel(QObject* parent) : QAbstractListModel(parent) {}

// Exchange and sorting both lie inside the reset, so views never see the unsorted list. The
// address check skips copying the list onto itself.
void KXThematicCategoryListModel::setCategories(const KXThematicCategoryList& theCategories)
{
    beginResetModel();
    if (&theCategories != &myCategories)
        myCategories = theCategories;
    if (containsColors())
        sortListByColor();
    endResetModel();
}

KXThematicCategory KXThematicCategoryListModel::categoryAt(int row) const
{
    // value() tolerates any row, including the -1 of a box without a current entry, where at()
    // would not.
    return myCategories.value(row);
}

int KXThematicCategoryListModel::rowOf(const KXThematicCategory& theCategory) const
{
    return myCategories.indexOf(theCategory);
}

bool KXThematicCategoryListModel::isThisMyContent(const KXThematicCategoryList& theCategories) const
{
    return &theCategories == &myCategories || theCategories == myCategories;
}

void KXThematicCategoryListModel::setShowAllVisibleName(const QString& theName)
{
    myShowAllVisibleName = theName;
}

KXThematicCategorySet KXThematicCategoryListModel::effectiveCategories(int row) const
{
    const KXThematicCategory category = categoryAt(row);
    KXThematicCategorySet result;
    if (category.isEmpty())
        return result;
    if (category == KXThematicCategory::categoryAll()) {
        // The all entry expands to the listed rows, itself included, but leaves out the recycle
        // bin: rows all, recycle bin and frames give all and frames.
        for (const KXThematicCategory& entry : myCategories) {
            if (!entry.isRecycleBin())
                result.insert(entry);
        }
        return result;
    }
    if (category == KXThematicCategory::fitsToSpotColor()) {
        // The spot colour entry stands for itself and the inverted pseudo category, plus
        // finishings: emboss when the preselected colour is opaque, otherwise gold, silver and
        // rose gold.
        result = {category, KXThematicCategory::pseudoCategoryInverted()};
        if (preselectedSpotColor().isOpaque())
            result.insert(KXThematicCategory::emboss());
        else
            result.unite({KXThematicCategory::gold(), KXThematicCategory::silver(), KXThematicCategory::roseGold()});
        return result;
    }
    result.insert(category);
    return result;
}

QString KXThematicCategoryListModel::visibleName(const KXThematicCategory& theCategory) const
{
    // Without a scene or a valid style the category's own name is used, so the entry still has a
    // label.
    if (theCategory == KXThematicCategory::fitsToStyleV2Category()) {
        if (const KXScene* scene = currentScene()) {
            const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(scene->styleId());
            if (style.isValid()) {
                return (style.isBookTemplate() ? tr("Passend zur Buchvorlage „%1“") : tr("Passend zum Stil „%1“"))
                    .arg(style.visibleName());
            }
        }
        return theCategory.visibleName();
    }
    if (theCategory == KXThematicCategory::categoryAll() && !myShowAllVisibleName.isEmpty())
        return myShowAllVisibleName;
    if (theCategory == KXThematicCategory::fitsToSpotColor())
        return tr("Stile mit gewählter Veredelung");
    return theCategory.visibleName();
}

// The first entry decides for the whole list: if its internal name lacks the prefix, the list is
// neither sorted by colour nor given colour swatches.
bool KXThematicCategoryListModel::containsColors() const
{
    return !myCategories.isEmpty() && myCategories.first().internalName().startsWith(COLOR_PREFIX);
}

void KXThematicCategoryListModel::sortListByColor()
{
    myCategories.sortByColor();
}

int KXThematicCategoryListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent reports 0 rows, as Qt expects of list models.
    return parent.isValid() ? 0 : myCategories.size();
}

int KXThematicCategoryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant KXThematicCategoryListModel::data(const QModelIndex& index, int role) const
{
    // Indexes of another model and rows past the end get an empty variant, which also protects
    // at() below.
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= myCategories.size())
        return QVariant();
    const KXThematicCategory category = myCategories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return visibleName(category);
    case Qt::DecorationRole:
        return decoration(category);
    case Qt::BackgroundRole:
        if (isHighlighted(category))
            return KXAppearanceConfig::instance()->color(PSEUDO_ENTRY_COLOR_ROLE);
        return QVariant();
    default:
        return QVariant();
    }
}

// The order of the checks matters: a colour list shows swatches before any icon is considered, and
// silver ink gets its own icon before the general refinement icon can apply.
QVariant KXThematicCategoryListModel::decoration(const KXThematicCategory& theCategory) const
{
    if (containsColors())
        return theCategory.color();
    if (theCategory == KXThematicCategory::silverInk())
        return KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_metallic_effect"), 'a');
    if (KXThematicCategoryList::hasIcon(theCategory))
        return KXGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_enable_refinement"), 'a');
    // Keeps the names of a list with icons in one column.
    if (myCategories.containsCategoryWithIcon())
        return QColor(Qt::transparent);
    return QVariant();
}

// Picks the entries that get the skin colour as background, which sets pseudo, primary and user
// categories apart from the thematic ones.
bool KXThematicCategoryListModel::isHighlighted(const KXThematicCategory& theCategory)
{
    return theCategory == KXThematicCategory::categoryAll() || theCategory.isRecycleBin()
           || theCategory == KXThematicCategory::favourites() || theCategory == KXThematicCategory::fitsToStyleV2Category()
           || theCategory == KXThematicCategory::fitsToSpotColor() || theCategory.isPrimaryCategory()
           || theCategory.isUserCategory();
}
