#pragma once

#include <QComboBox>
#include <QList>

class KXNumberOfFotoAreasListModel;

// The layouts tab's choice of how many photos the listed layouts have per
// page; every filling and change is announced, so the layouts pane always
// filters by the count shown.
class KXNumberOfFotoAreasComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KXNumberOfFotoAreasComboBox(QWidget* parent = nullptr);

    bool isTheCurrentContent(const QList<int>& theNumberOfImageAreas) const;
    void replaceContent(const QList<int>& theNumberOfImageAreas);
    KXNumberOfFotoAreasListModel* numberOfAreasListModel() const { return myModel; }

signals:
    void numberOfImageAreasChanged(int theSelectedNumberOfImageAreas);

public slots:
    void setAvailableNumberOfImageAreas(const QList<int>& theNumberOfImageAreas, int theDefaultNumberOfImageAreas);
    void changeToNumberOfImageAreas(int theNewNumberOfImageAreas);
    void emitSelectedNumberOfImageAreas(int theIndex);

private:
    // The row showing the count; the any-number row when none does.
    int rowOf(int theNumberOfImageAreas) const;

    KXNumberOfFotoAreasListModel* myModel;
};
