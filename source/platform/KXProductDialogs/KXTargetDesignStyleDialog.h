#pragma once

#include "KXArticle.h"
#include "KXDesignStyle.h"
#include "KXSpotColor.h"

#include "KXPromptedDialog.h"
#include <QList>

class QListWidget;
class QPushButton;

// The design chooser for a new product: one of the offered design styles
// (and book templates) for the whole product, with the spot colour chosen
// beforehand.
class KXTargetDesignStyleDialog : public KXPromptedDialog
{
    Q_OBJECT

public:
    KXTargetDesignStyleDialog(QWidget* mainWindow, const QList<KXDesignStyle>& styles, const KXSpotColor& spotColor,
                              const KXArticle& article);


    // The chosen style; a null style while none is chosen.
    KXDesignStyle designStyle() const;
    // Chooses the offered style with the id; false when none has it.
    bool setDesignStyle(const KXDesignElementID& id);

private:
    QList<KXDesignStyle> myStyles;
    QListWidget* myList;
    QPushButton* myOk = nullptr;
};
