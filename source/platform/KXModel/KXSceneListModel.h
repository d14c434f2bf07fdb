#pragma once

#include "KXFoto.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QPixmap>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTimer>

#include "KXModel.h"
class KXScene;

// The double pages of a product as a list, for a storyboard. For products
// made of cards the normal storyboard shows the sub-pages of the selected
// card and the super storyboard one entry per card.
class KXSceneListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KXSceneListModel(KXModel* model, QObject* parent = nullptr);

    virtual void setModel(KXModel* model);
    KXModel* model() const { return myModel; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Photos (the program's photo list or files) may be dropped on a double
    // page; a double page of inner pages may be dragged onto another one,
    // which moves it there in one undo step.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    // The row is not taken out of the list: the drop moves the double page.
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    // The format of a dragged double page: its index among the product's.
    static QString sceneMimeType();
    // Only double pages of inner pages change their place.
    static bool isMovable(const KXScene* scene);
    // Design styles and pages of book templates may be dropped on a double
    // page too; the storyboard view hands them on (KXSceneListView).
    static bool carriesDesign(const QMimeData* data);
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Announces the photos with their double page (droppingFotos); the
    // model itself does not change.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    virtual int row2sceneIndex(int row) const;
    virtual KXScene* sceneAt(int index) const;
    virtual int sceneCount() const;
    // Cards: the selected one and how many sub-pages each has.
    virtual void selectCard(int card);
    int selectedCardIndex() const { return mySelectedCard; }
    int subPageCount() const;
    bool hasSubPages() const { return subPageCount() > 1; }

    // The drawn double page shown beside its name. Photos not read yet show
    // as placeholders; the entry changes (dataChanged) when they arrive.
    QPixmap thumbnail(KXScene* scene) const;
    static constexpr QSize THUMBNAIL_SIZE{200, 80};

signals:
    void droppingFotos(const KXFotoList& fotos, KXScene* target);
    // A double page was dragged to another place; it is at its new place now.
    void sceneMoved(KXScene* scene);

protected:
    QPointer<KXModel> myModel;
    int mySelectedCard = 0;

private:
    KXScene* draggedScene(const QMimeData* data) const;
    QString sceneName(const KXScene* scene, int sceneIndex) const;
    void refreshThumbnails();
    void redrawIncompleteThumbnails(const QString& path);
    void redrawArrivedPhotos();
    // A track's outline made aside (KXTrackOutlineCache): the double pages
    // with maps are drawn again.
    void redrawIncompleteMaps();
    // A long text laid out aside (KXTextLayoutCache): the double pages
    // with texts are drawn again.
    void redrawIncompleteTexts();
    void redraw(const QSet<KXScene*>& arrived);
    // Drawn once per change of the product.
    mutable QHash<KXScene*, QPixmap> myThumbnails;
    // Drawn with placeholders: drawn again as photos arrive.
    mutable QSet<KXScene*> myIncomplete;
    // Photos read since the last redraw; the storyboard's small pictures
    // follow them a moment later, all at once.
    static constexpr int ARRIVALS_MS = 100;
    QSet<QString> myArrivedPhotos;
    QTimer myArrivals;
};

// The normal storyboard: every double page, or the sub-pages of the card.
class KXSceneListModelStoryBoard : public KXSceneListModel
{
    Q_OBJECT

public:
    using KXSceneListModel::KXSceneListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int row2sceneIndex(int row) const override;
};

// The super storyboard: one entry per card.
class KXSceneListModelSuperStoryBoard : public KXSceneListModel
{
    Q_OBJECT

public:
    using KXSceneListModel::KXSceneListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int row2sceneIndex(int row) const override;
};

// A storyboard's list model and its selection.
struct KXStoryBoardData
{
    KXSceneListModel* model = nullptr;
    QItemSelectionModel* selectionModel = nullptr;
};
