#pragma once

#include "KXCalendarTypeWidget.h"

#include <QWidget>

class KXCalendarColorSelectionWidget;
class KXCalendarFilterInfoText;
class KXCalendarLayout;
class KXCalendarWoodenStripeSelectionWidget;
class KXCalendariumContentConfig;
class KXCalendariumContentConfigEditor;
class KXCalendariumFlow;
class KXConfiguredTemplate;
class QPushButton;

// The filter column of the calendar design selection ("Filter und
// Konfiguration"): design type, calendarium layout, holidays and start
// date, the wooden strip and colours, each under a header with a help
// pop-up, and a reset button. isOkay() is the filter over one design
// template; the type boxes decide which lists the page builds. The
// content configuration, the colour and the wooden strip are what the
// page applies besides the design.
class KXCalendarDesignSelectionFilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarDesignSelectionFilterWidget(QWidget* parent = nullptr);

    bool isOkay(const KXConfiguredTemplate& t) const;
    bool creativeChecked() const;
    bool designChecked() const;
    bool spotColorChecked() const;
    QColor checkedColor() const;
    QStringList checkedColorNames() const;
    KXCalendariumContentConfig contentConfig() const;
    void setSpotColorAvailable(bool available);
    void setSpotColorChecked(bool checked);
    void setAvailableDesignColors(const QStringList& names);
    void setFlows(const KXCalendariumFlow& flows);
    void setContentConfig(const KXCalendariumContentConfig& config);
    void resetHolidays();
    void resetButtons(bool keepWoodenStrip);
    // The designs of each kind that the other filters let through; the
    // "Designs" header names those of the kinds the type boxes list.
    void setExamplesCount(int creative, int design) const;
    void enableShowAllExamplesLink(bool enabled);
    void setWoodenStripPriceText(const QString& text);
    bool isWoodenStripSelected() const;
    void setShowWoodenStripOption(bool shown);
    void checkCalendarType(KXCalendarTypeWidget::Type type);

    KXCalendarTypeWidget* typeSelection() const { return myTypeSelection; }
    KXCalendarLayout* layoutSelection() const { return myLayoutSelection; }
    KXCalendariumContentConfigEditor* contentConfigEditor() const { return myContentConfigEditor; }
    KXCalendarColorSelectionWidget* colorSelection() const { return myColorSelection; }
    KXCalendarWoodenStripeSelectionWidget* woodenStripSelection() const { return myWoodenStripSelection; }
    QPushButton* resetButton() const { return myResetButton; }
    KXCalendarFilterInfoText* typeSectionHeader() const { return myTypeSectionHeader; }

signals:
    void updateSelection();
    void resetAllFilter();
    void updateShowWoodenStrip(bool shown);

private:
    QWidget* createHeader();
    QWidget* createContainerForFilter();
    KXCalendarFilterInfoText* createSectionHeader(QWidget* container, int infoType);
    QWidget* createDesignOrCreativeSelection();
    QWidget* createLayoutSelection();
    QWidget* createHolidaySelection();
    QWidget* createWoodenStripSelection();
    QWidget* createColorSelection();
    QWidget* createResetAllFilterControl();

    KXCalendarTypeWidget* myTypeSelection = nullptr;
    KXCalendarLayout* myLayoutSelection = nullptr;
    KXCalendariumContentConfigEditor* myContentConfigEditor = nullptr;
    KXCalendarColorSelectionWidget* myColorSelection = nullptr;
    KXCalendarWoodenStripeSelectionWidget* myWoodenStripSelection = nullptr;
    QPushButton* myResetButton = nullptr;
    KXCalendarFilterInfoText* myTypeSectionHeader = nullptr;
};
