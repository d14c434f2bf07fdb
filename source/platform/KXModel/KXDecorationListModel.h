#pragma once

#include "KXAbstractDecorationList.h"
#include "KXContentListModel.h"
#include "KXDesignElementID.h"
#include "KXDesignElementIDSet.h"
#include "KXSpotColor.h"

#include <QHash>
#include <QPixmap>

// The decorations of one kind (jig type 2 cliparts, 16 masks) that the
// pane's filter (a KXDecorationFilterAbstract) lets through, ordered by id.
// It keeps what the pane drops them with: the mirror rule (KXMirrorRule
// bits: 1 mirror X, horizontally; 2 mirror Y, vertically) and the spot
// colours the product offers. The chosen categories are the
// categorisation's types 1 (selected) and 16 (primary). Rows drag as the
// decoration registry's ids.
class KXDecorationListModel : public KXContentListModel
{
    Q_OBJECT

public:
    explicit KXDecorationListModel(int jigType, QObject* parent = nullptr);

    int jigType() const { return myJigType; }
    void update() override;
    KXAbstractDecorationList decorations() const { return myDecorations; }
    KXAbstractDecoration* decorationAt(const QModelIndex& index) const;
    KXAbstractDecorationList decorationsAt(const QModelIndexList& indexes) const;
    // The decorations of the kind that the search keyword fits, whatever
    // the chosen categories: a keyword searches the whole kind. Also the
    // answer of data() for an invalid index under KEYWORD_MATCHES_ROLE.
    KXDesignElementIDSet keywordMatches() const;
    // Invalid when the list does not show it.
    QModelIndex indexOfDesignElementID(const KXDesignElementID& id) const;

    KXThematicCategorySet selectedCategories() const;
    KXThematicCategorySet primaryCategories() const;
    QList<KXSpotColor> possibleSpotColors() const { return myPossibleSpotColors; }
    void setPossibleSpotColors(const QList<KXSpotColor>& colors) { myPossibleSpotColors = colors; }
    bool mirrorX() const { return myMirrorRule & 1; }
    bool mirrorY() const { return myMirrorRule & 2; }
    void setMirrorX(bool on);
    void setMirrorY(bool on);
    int mirrorRule() const { return myMirrorRule; }
    QSize itemSize() const { return myItemSize; }
    void setItemSize(const QSize& size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

private:
    void setMirrorBit(int bit, bool on);

    int myJigType;
    KXAbstractDecorationList myDecorations;
    QList<KXSpotColor> myPossibleSpotColors;
    int myMirrorRule = 0;
    QSize myItemSize{72, 72};
    mutable QHash<QString, QPixmap> myIcons;
};
