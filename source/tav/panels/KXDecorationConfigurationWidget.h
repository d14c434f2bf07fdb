#pragma once

#include "KXAreaDecorationPart.h"
#include "KXDistance.h"

#include <QList>
#include <QWidget>
#include <functional>

class KXDisclosureGroup;
class KXDistanceSpinBox;
class QPushButton;

// Base of the widgets that edit one part of an area's decoration inside a
// disclosure group: the group's check box switches the part on, and every
// widget offers the "Weitere Funktionen" menu, which only logs and asks
// the decoration editor to carry the command out.
class KXDecorationConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    KXDecorationConfigurationWidget(KXDisclosureGroup* group, const KXAreaDecorationPart& part);

    KXAreaDecorationPart decorationPart() const { return areaPart; }
    KXDisclosureGroup* group() const { return disclosureGroup; }
    bool isChecked() const;
    void setCheckable(bool checkable);
    void setChecked(bool checked);
    // The selected areas cannot carry the part: the group becomes inactive.
    void setAreaAbilitiesMatch(bool match);
    QPushButton* createOtherTargetsButton(QWidget* parent);

    // Whether `getter` gives the same for every element; `value` becomes
    // the first element's value (unchanged for an empty list).
    template <class List, class Getter, class Value>
    static bool allEqual(const List& list, Getter getter, Value& value)
    {
        if (list.isEmpty())
            return true;
        value = std::invoke(getter, list.first());
        for (const auto& element : list) {
            if (!(std::invoke(getter, element) == value))
                return false;
        }
        return true;
    }
    // The same over the elements that `isEnabled`; when none is, `value`
    // becomes the first element's value and the answer is true.
    template <class List, class IsEnabled, class Getter, class Value>
    static bool allEnabledEqual(const List& list, IsEnabled isEnabled, Getter getter, Value& value)
    {
        List enabled;
        for (const auto& element : list) {
            if (std::invoke(isEnabled, element))
                enabled.append(element);
        }
        if (!list.isEmpty() && enabled.isEmpty())
            value = std::invoke(getter, list.first());
        return allEqual(enabled, getter, value);
    }

    // Distance boxes speak millimetres; the decoration keeps distances. A
    // cleared box stands for "the areas differ" and reads back as a
    // cleared distance.
    static KXDistance distanceOf(const KXDistanceSpinBox* box);
    static void showDistance(KXDistanceSpinBox* box, const KXDistance& distance);
    static KXDistanceSpinBox* createDistanceBox(QWidget* parent, const KXDistanceRange& range);
    static void setDistanceRange(KXDistanceSpinBox* box, const KXDistanceRange& range);

public slots:
    void applyToOtherObjectsClicked();
    void saveToPreferencesClicked();
    void loadFromPreferencesClicked();
    void setPreferencesToFactoryDefaultsClicked();

signals:
    void wantToApplyToOtherObjects(const KXAreaDecorationPart& thePart);
    void wantToSaveToPreferences(const KXAreaDecorationPart& thePart);
    void wantToLoadFromPreferences(const KXAreaDecorationPart& thePart);
    void wantToResetToFactoryDefaults(const KXAreaDecorationPart& thePart);
    void toggled(bool on);

private:
    void logMenuEntry(const char* action) const;

    KXDisclosureGroup* disclosureGroup;
    KXAreaDecorationPart areaPart;
};
