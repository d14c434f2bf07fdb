#pragma once

#include "KXCloudProjectStore.h"

#include <QDialog>

class QListWidget;
class QPushButton;

// The projects stored in the cloud photo store, to open one: a list in
// which a project is chosen, "Öffnen" (or a double click) opens it,
// "Abbrechen" closes the list without opening anything. The first
// project is chosen when the list opens.
class KXCloudProjectChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    KXCloudProjectChoiceDialog(const QList<KXCloudProjectStore::Project>& projects, QWidget* parent);

    // The project chosen, -1 for none.
    int chosenIndex() const;

private:
    void updateOpenButton();

    QListWidget* myList = nullptr;
    QPushButton* myOpen = nullptr;
};
