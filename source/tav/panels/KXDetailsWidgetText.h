#pragma once

#include "KXDetailsWidgetAbstract.h"

class KXAreaAbstractList;
class KXDisclosureGroup;
class QPushButton;

// Details page of the selected text areas: the text tools of the action
// registry (font, colours with the spot-colour switch, alignment and
// spacing), copying the current text format to other text areas or keeping
// it as the user's default, and taking the title to the spine.
class KXDetailsWidgetText : public KXDetailsWidgetAbstract
{
    Q_OBJECT

public:
    explicit KXDetailsWidgetText(QWidget* parent);

    // The "Weitere Funktionen" link with its menu.
    QPushButton* createTextToOtherTargetsButton(QWidget* parent);
    // The group of the title-on-the-spine option; shown while its action is enabled.
    KXDisclosureGroup* takeTitleToSpineGroup() const { return mySpineGroup; }

public slots:
    void editorSelectionChanged(const KXAreaAbstractList& theAreas);
    void applyToOtherObjectsClicked();
    void saveToPreferencesClicked();
    void loadFromPreferencesClicked();
    void setPreferencesToFactoryDefaultsClicked();
    void loadPreferences();

private:
    void addFontObjects();
    void addColorObjects();
    void addAlignmentObjects();
    void addOtherTargets();
    void addTakeTitleToSpineOption();

    KXDisclosureGroup* mySpineGroup = nullptr;
};
