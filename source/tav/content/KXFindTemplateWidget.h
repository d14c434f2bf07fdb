#pragma once

#include <QList>
#include <QToolBar>

// The details dock's tool bar that finds the templates of the current
// double page, for the given jig types (8 layouts, 1 backgrounds, 2048
// design styles, 4096 book templates).
class KXFindTemplateWidget : public QToolBar
{
    Q_OBJECT

public:
    KXFindTemplateWidget(const QList<int>& jigTypes, QWidget* parent);
    QList<int> jigTypes() const { return myJigTypes; }

private:
    QList<int> myJigTypes;
};
