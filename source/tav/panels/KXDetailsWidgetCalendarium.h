#pragma once

#include "KXAreaAbstractList.h"
#include "KXAreaCalendarium.h"
#include "KXCalendariumAppearance.h"
#include "KXCalendariumColorSchema.h"
#include "KXDetailsWidgetCalendarBase.h"

#include <QPointer>
#include <QSemaphore>

class KXCalendarHolidayConfigWidget;
class KXCalendariumColorSchemaEditor;
class KXCalendariumColumnHeadersEditor;
class KXCalendariumFontEditor;
class QAction;
class QPushButton;

// Details page of one selected calendarium: holidays and own entries of
// the calendar, and the calendarium's column headers, colour scheme and
// fonts, each of which can go to other calendariums of the same kind in
// one undo step.
class KXDetailsWidgetCalendarium : public KXDetailsWidgetCalendarBase
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetCalendarium(QWidget* parent);

    KXAreaCalendarium* currentArea() const { return myCurrentArea; }
    KXDisclosureGroup* columnHeadersGroup() const { return myColumnHeadersGroup; }
    KXCalendariumColorSchemaEditor* colorSchemaEditor() const { return myColorSchemaEditor; }
    KXCalendariumFontEditor* fontEditor() const { return myFontEditor; }
    KXCalendariumColumnHeadersEditor* columnHeadersEditor() const { return myColumnHeadersEditor; }
    KXCalendarHolidayConfigWidget* holidayConfigWidget() const { return myHolidayWidget; }
    QAction* copyColorsAction() const { return myCopyColorsAction; }

    void updateContent();
    // The calendariums among the areas whose appearance is of the current
    // calendarium's type; none without a current calendarium.
    KXAreaAbstractList filterReasonableTargets(const KXAreaAbstractList& areas) const;
    // The calendariums the user chose; none when the dialog was cancelled.
    KXAreaAbstractList runTargetSelection() const;
    void copyColorSchemaTo(const KXCalendariumColorSchema& schema, const KXAreaAbstractList& targets);
    void copyFontSettingsTo(const KXCalendariumFontSettings& settings, const KXAreaAbstractList& targets);
    void copyColumnHeadersTo(const QStringList& headers, const KXAreaAbstractList& targets);

public slots:
    void editorSelectionChanged(const KXAreaAbstractList& theSelection);
    void setCurrentScene(KXScene* theScene) override;
    void updateColorSchema(const KXCalendariumColorSchema& theNewSchema);
    void updateFontSettings(const KXCalendariumFontSettings& theNewSettings);
    void updateColumnHeaders(const QStringList& theNewHeaders);
    void copyColorsToOtherTargets();
    void copyFontSettingsToOtherTargets();
    void copyColumnsToOtherTargets();
    void saveThisColorSchema();
    void startCalendariumSchemaSelectionDialog();

signals:
    void vacationsLikeSaturdaysChangedByUser(bool on);
    void holidaysLikeSundaysChangedByUser(bool on);

private:
    void addHolidayConfig();
    void addColumnHeaders();
    void addColorization();
    void addFontSettings();
    QPushButton* createSelectColorSchemaButton(QWidget* parent);
    QPushButton* createColorsToOtherTargetsButton(QWidget* parent);
    QPushButton* createFontSettingsToOtherTargetsButton(QWidget* parent);
    QPushButton* createColumnsToOtherTargetsButton(QWidget* parent);
    bool canEdit() const;

    KXDisclosureGroup* myColumnHeadersGroup = nullptr;
    KXCalendariumColorSchemaEditor* myColorSchemaEditor = nullptr;
    KXCalendariumFontEditor* myFontEditor = nullptr;
    KXCalendariumColumnHeadersEditor* myColumnHeadersEditor = nullptr;
    KXCalendarHolidayConfigWidget* myHolidayWidget = nullptr;
    // Dropped when the area goes (deleted, or its creation undone).
    QPointer<KXAreaCalendarium> myCurrentArea;
    QAction* myCopyColorsAction = nullptr;
    // Held while the editors show the area, so their signals are not written back.
    QSemaphore myUpdateGuard{1};
};
