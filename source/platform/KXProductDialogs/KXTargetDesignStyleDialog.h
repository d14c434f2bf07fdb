#pragma once

#include "KXArticle.h"
#include "KXDesignStyle.h"
#include "KXJigType.h"
#include "KXPromptedDialog.h"
#include "KXSpotColor.h"

#include <QHash>
#include <QPair>

class QAbstractItemModel;
class QItemSelectionModel;
class QListWidget;
class QPushButton;

// The design chooser of a new product: the styles of the given lists (a
// list model each, with its jig type and selection model), design styles
// first, then book templates, each style once. "Weitere Designs" asks for
// more designs of the list's kind.
class KXTargetDesignStyleDialog : public KXPromptedDialog
{
    Q_OBJECT

public:
    using Models = QHash<QAbstractItemModel*, QPair<KXJigType, QItemSelectionModel*>>;
    KXTargetDesignStyleDialog(QWidget* mainWindow, const Models& models, const KXSpotColor& spotColor,
                              const KXArticle& article);

    // The chosen style; a null style while none is chosen.
    KXDesignStyle designStyle() const;
    // Chooses the offered style with the id; false when none has it.
    bool setDesignStyle(const KXDesignElementID& id);
    QList<KXDesignStyle> offeredStyles() const { return myStyles; }

signals:
    void pleaseDownloadMoreDesigns(const KXJigType& theJigType);

private:
    static QList<KXDesignStyle> stylesOf(const Models& models);

    QList<KXDesignStyle> myStyles;
    QListWidget* myList;
    QPushButton* myOk = nullptr;
};
