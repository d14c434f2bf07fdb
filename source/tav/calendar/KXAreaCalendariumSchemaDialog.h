#pragma once

#include "KXCalendariumPreviewParameters.h"
#include "KXConfiguredTemplate.h"
#include "KXDialog.h"

#include <QTimer>

class KXAreaCalendarium;
class KXArticle;
class KXCalendarSchemaFilterProxyModel;
class KXCalendarSchemaListModel;
class KXCalendarSchemaListView;
class QAction;

// "Farbkombination wählen": the user picks a colour scheme for a month
// grid from previews of the edited page in each scheme, and may take
// schemes he saved out of the choice. The dialog only chooses; the caller
// reads appearance() after OK and makes the change undoable.
class KXAreaCalendariumSchemaDialog : public KXDialog
{
    Q_OBJECT

public:
    explicit KXAreaCalendariumSchemaDialog(KXAreaCalendarium* area);

    // The area's appearance with the chosen scheme.
    KXCalendariumAppearance appearance() const { return myParameters.appearance(); }
    // What the previews are drawn for: the area's look, the calendar's
    // holidays and its months.
    KXCalendariumPreviewParameters previewParameters() const { return myParameters; }
    void resizeDialogToPreferredGeometry();

    KXCalendarSchemaListView* schemaView() const { return mySchemaView; }
    KXCalendarSchemaListModel* schemaModel() const { return mySchemaModel; }
    QAction* deleteAction() const { return myDeleteAction; }

protected slots:
    void currentSchemaChanged(QString theText);
    void removeSelectedSchema();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* createSchemaPart(QWidget* parent, const KXArticle& article);
    // The layout of the page the editor shows, with its month grids.
    static KXConfiguredTemplate templateOfEditedPage();

    KXCalendariumPreviewParameters myParameters;
    KXCalendarSchemaListView* mySchemaView = nullptr;
    KXCalendarSchemaListModel* mySchemaModel = nullptr;
    KXConfiguredTemplate myCurrentTemplate;
    KXCalendarSchemaFilterProxyModel* myFilterModel = nullptr;
    QAction* myDeleteAction = nullptr;
    QTimer myPreviewTimer;
};
