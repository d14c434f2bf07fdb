#pragma once

#include "KXDesignStyle.h"
#include "KXSceneListModel.h"
#include "KXSpotColor.h"

#include <QListView>

// A storyboard: the double pages of a storyboard model with its selection.
class KXSceneListView : public QListView
{
    Q_OBJECT

public:
    KXSceneListView(bool editable, const QString& name, QWidget* parent = nullptr);
    void init(const KXStoryBoardData& data);
    void configureHorizontal();
    bool isEditable() const { return myEditable; }
    void configureVertical();
    int iconZoom() const { return myIconZoom; }

signals:
    // A design style dropped on a double page of an editable storyboard;
    // onCover tells whether that double page is a cover.
    void designStyleDropped(const KXDesignStyle& theStyle, bool onCover, const KXSpotColor& theSpotColor);
    // A double page of a book template dropped on a double page.
    void bookTemplatePageDropped(const KXDesignStyle& theBookTemplate, int theDoublePageIndex, KXScene* theTargetScene,
                                 const KXSpotColor& theSpotColor, int theDoublePageAlternativeIndex);

public slots:
    void ensureCurrentItemVisible();
    void scrollToEnd();
    // Icon size in percent of the normal size.
    void setIconZoom(int percent);

protected:
    // Design styles and book template pages are handed on by the signals
    // once the drop returned; photos and moved double pages go to the model.
    void dropEvent(QDropEvent* event) override;

private:
    void enableDragAndDrop();
    bool dropDesign(const QMimeData* data, const QModelIndex& index);
    bool myEditable;
    int myIconZoom = 100;
};
