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
    bool assistantRunning() const { return myAssistantRunning; }
    bool bookTemplatesTabActive() const { return myBookTemplatesTabActive; }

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
    // The editor changes the icon size: the items are laid out anew.
    void onIconZoomChange(int percent);
    // The storyboard moved (bottom, right, full): its items are laid out anew.
    void onStoryBoardViewChange();
    // Which of the design tabs is up: what a drop on a double page applies.
    void onBookTemplatesOrStylesTabActive(bool theIsBookTemplatesTabActive);
    // While the assistant builds the book, its double pages are not moved.
    void onAssistantRunning(bool running);

signals:
    // The size of one item, after the view changed how it lays them out.
    void itemSizeHintNotified(const QSize& size);

protected:
    // Design styles and book template pages are handed on by the signals
    // once the drop returned; photos and moved double pages go to the model.
    void dropEvent(QDropEvent* event) override;

private:
    void notifyItemSizeHint();
    bool myAssistantRunning = false;
    bool myBookTemplatesTabActive = false;
    void enableDragAndDrop();
    bool dropDesign(const QMimeData* data, const QModelIndex& index);
    bool myEditable;
    int myIconZoom = 100;
};
