#pragma once

#include "KXPage.h"

#include <QDialog>
#include <QPointer>

class QLabel;

// Asks where many photos dropped beside the areas of a photo book shall go.
class KXManyFotosTargetSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    KXManyFotosTargetSelectionDialog(QWidget* parent, KXPage* page, int countNewFotos);

    KXPage* page() const { return myPage; }
    int countNewFotos() const { return myCountNewFotos; }
    // Runs the dialog modally (or lets the prompt answerer fill it in).
    int execDialog();

private:
    QPointer<KXPage> myPage;
    int myCountNewFotos;
    QLabel* myInfoLabel;
};
