#pragma once

#include "KXSceneListModel.h"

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

public slots:
    void ensureCurrentItemVisible();
    void scrollToEnd();
    // Icon size in percent of the normal size.
    void setIconZoom(int percent);

private:
    void enableDragAndDrop();
    bool myEditable;
    int myIconZoom = 100;
};
