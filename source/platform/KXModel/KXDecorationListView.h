#pragma once

#include "KXClipartConfiguration.h"
#include "KXDecorationListModel.h"
#include "KXDesignElementID.h"
#include "KXListView.h"

#include <QPointer>


// The icon list of a decoration pane (cliparts, masks): pictures in a grid
// that reflows with the dock's width; they are dragged onto pages, and a
// double click asks for the decoration to be added (decorationChosen).
class KXDecorationListView : public KXListView
{
    Q_OBJECT

public:
    explicit KXDecorationListView(QWidget* parent = nullptr);
    // The view shows the pane's model; it does not own it.
    void setDecorationModel(KXDecorationListModel* model);
    KXDecorationListModel* decorationModel() const { return myModel; }
    // The configuration of the decoration selected last by selectDecoration.
    KXClipartConfiguration selectedConfiguration() const { return myConfiguration; }

public slots:
    // Makes the decoration the current and only selected one and scrolls
    // to it; nothing when the list does not show it.
    void selectDecoration(const KXDesignElementID& id, const KXClipartConfiguration& configuration);

signals:
    void decorationChosen(const QString& designElementId);

private:
    QPointer<KXDecorationListModel> myModel;
    KXClipartConfiguration myConfiguration;
};
