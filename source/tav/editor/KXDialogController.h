#pragma once

#include "KXDesignElementID.h"
#include "KXFoto.h"
#include "KXPhotoFunSubController.h"
#include "KXSpotColor.h"

#include <QPoint>
#include <QStringList>

class KXAreaAbstract;

// Opens the editor's content editors, dialogs and assistants.
class KXDialogController : public KXPhotoFunSubController
{
    Q_OBJECT

public:
    explicit KXDialogController(QObject* parent = nullptr);

public slots:
    // Opens the editor of the area's content (the active area's without
    // one): photo, photo background and QR-code areas, legacy maps and
    // the calendarium have one; other areas nothing.
    void editContent();
    void editContent(KXAreaAbstract* theArea);
    // A video chosen for the editor in the photo browser: into an area of
    // the current double page, its frame chosen at once. A failed edit
    // takes back its own undo step.
    void editExplorerVideoForAreaCreation(const KXFoto& theVideo);
    // The product asks to edit an area: the details panel comes up, and
    // the content editor opens where the area has one.
    void showEditActions(KXAreaAbstract* theArea);
    void showPriceList();
    void showPriceCalculator();
    void startUserProductExamplesDialog();
    // Starts the photo-book assistant or the calendar design selection,
    // by the product's kind, with autosave held off meanwhile.
    void startAssistant(KXDesignElementID dId);
    // The calendar design selection, with the default style sheets reset
    // first; the form without argument (the template panes' button) hides
    // the split page.
    void selectDifferentTemplateCategoryGroupForCalendar(bool hideSplitPage = true);
    // Opens the design selection of a new photo book.
    void startStartDesignSelectionDialog(KXSpotColor theSpotColor);
    // Offers the ready-made project files of the given products.
    void startVBKAssistant(QStringList theProductIDs);
    // The menu "Grundfarbe" with the colours of the design, at the screen
    // position; nothing unless the current double page shows a design
    // element that carries the base colour.
    void showCustomColorConfig(QPoint theScreenPosition);
    void choosePlayingcardsNamingStyle();
    // Deals the product's cards into the card game page and opens it.
    void startPlayingCardDemo();

signals:
    void startFotoBookAssistant(KXDesignElementID dId);
    void startFotoBookTemplateSelection(KXSpotColor theSpotcolor);
    // The calendar design selection was asked for (and shown for a calendar).
    void calendarDesignSelectionRequested(bool hideSplitPage);
    void vbkAssistantRequested(const QStringList& productIds);
    // Announces the content editor opened for the area.
    void contentEditRequested(KXAreaAbstract* theArea);
    // A calendar design chosen here changed the templates of the product.
    void templatesInBookChanged();

private:
    void startCalendarAssistant(bool hideSplitPage);
};
