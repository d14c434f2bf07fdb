#pragma once

#include "KXContentListModel.h"
#include "KXDesignElementID.h"
#include "KXDesignStyle.h"
#include "KXDesignStyleList.h"

#include <QHash>
#include <QList>
#include <QPixmap>

// The design styles (or book templates) of a design-style pane that the
// pane's filter (a KXDesignStyleDisplayingFilter) lets through, ordered by
// id. Each row shows a double page of the style as its thumbnail; the
// style's example pages (its layouts) are its previews. Rows drag as a
// KXDesignStyleList. The model marks the pane's current style (check-state
// role) and, while asked to track it, the style applied last.
class KXDesignStyleListModelAbstract : public KXContentListModel
{
    Q_OBJECT

public:
    static constexpr int CHECK_STATE_ROLE = Qt::CheckStateRole;
    // The row's design element id as text; for an invalid index the
    // keyword's matches, as in every content list.
    static constexpr int DESIGN_ELEMENT_ID_ROLE = Qt::UserRole + 9;
    static constexpr int LAST_APPLIED_ROLE = Qt::UserRole + 3;
    static constexpr int MISSING_ELEMENTS_ROLE = Qt::UserRole + 4;

    ~KXDesignStyleListModelAbstract() override;

    void update() override;
    KXDesignStyleList designStyles() const { return myStyles; }
    // A null style for an index of another model or out of range.
    KXDesignStyle designStyleAt(const QModelIndex& index) const;
    // Invalid when the list does not show the style.
    QModelIndex modelIndex(const KXDesignStyle& style) const;
    KXSpotColor selectedSpotColor() const { return spotColor(); }
    // Width to height of the thumbnails: a double page.
    double preferedIconRatio() const { return 2.0; }

    // The pictures of the style's design example: at least one.
    int previewCount(const QModelIndex& index) const;
    // Answers placeholders of the size at once; the drawn pictures follow
    // through popUpPreviewImageListUpdated.
    QList<QPixmap> previewImages(const QModelIndex& index, const QSize& size);
    // The style's thumbnail is drawn anew the next time it is shown.
    void invalidateThumbnailAllStyleKeys(const KXDesignStyle& style);

    void setTrackLastAppliedDesignElement(bool track);
    bool tracksLastAppliedDesignElement() const { return myTrackLastApplied; }
    KXDesignElementID lastApplied() const { return myLastApplied; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

public slots:
    // Remembered only while tracking; an invalid id forgets the last one.
    void storeLastApplied(const KXDesignElementID& theStyle);

signals:
    void popUpPreviewImageListUpdated(const QList<QPixmap>& theImages);

protected:
    // bookTemplates: the list holds book templates, else the other styles.
    explicit KXDesignStyleListModelAbstract(bool bookTemplates, QObject* parent = nullptr);

private:
    void refreshRow(const KXDesignElementID& id, const QVector<int>& roles);
    KXDesignElementIDSet keywordMatches() const;

    bool myBookTemplates;
    KXDesignStyleList myStyles;
    KXDesignElementID myCurrent;
    KXDesignElementID myLastApplied;
    bool myTrackLastApplied = false;
    mutable QHash<QString, QPixmap> myThumbnails;
};
