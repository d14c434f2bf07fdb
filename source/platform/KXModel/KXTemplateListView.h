#pragma once

#include "KXListView.h"

#include <QPointer>

class KXTemplateListModel;
class QItemSelectionModel;

// The icon list of a template pane: the previews in a grid that reflows
// with the dock's width, on the pane's model and selection.
class KXTemplateListView : public KXListView
{
    Q_OBJECT

public:
    explicit KXTemplateListView(QWidget* parent = nullptr);
    // The view shares the pane's selection; it owns neither.
    void setTemplateModel(KXTemplateListModel* model, QItemSelectionModel* selection);
    KXTemplateListModel* templateModel() const { return myModel; }

public slots:
    void setPreferedIconSize(const QSize& size);

private:
    QPointer<KXTemplateListModel> myModel;
};
