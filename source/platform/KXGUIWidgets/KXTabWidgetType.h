#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

// A tab of the left dock by its type: 1 layouts, 2 masks, 3 backgrounds,
// 4 themes, 5 cliparts, 6 photos, 7 frames, 8 frame glasses, 9 frame
// passe-partouts, 10 wallholder, 11 design styles, 18 book templates,
// 19 variant templates, 20 page count, 21 map options; 0 is no tab.
class KXTabWidgetType
{
    Q_DECLARE_TR_FUNCTIONS(KXTabWidgetType)

public:
    KXTabWidgetType() = default;
    explicit KXTabWidgetType(int value) : myValue(value) {}

    int value() const { return myValue; }
    // Tab types travel where the tab's number is expected.
    operator int() const { return myValue; }
    bool isValid() const { return !headerTitle().isEmpty(); }
    // The title shown above the tab's contents; empty for unknown types.
    QString headerTitle() const
    {
        switch (myValue) {
        case 1: return tr("Layouts");
        case 2: return tr("Masken");
        case 3: return tr("Hintergründe");
        case 4: return tr("Themen");
        case 5: return tr("Cliparts");
        case 6: return tr("Fotos");
        case 7: return tr("Rahmen");
        case 8: return tr("Rahmengläser");
        case 9: return tr("Passepartouts");
        case 10: return tr("Wandhalterung");
        case 11: return tr("Designstile");
        case 18: return tr("Buchvorlagen");
        case 19: return tr("Varianten");
        case 20: return tr("Seitenanzahl");
        case 21: return tr("Kartenoptionen");
        default: return QString();
        }
    }

    // What the tab's navigation button says on hovering; empty for unknown types.
    QString toolTip() const
    {
        switch (myValue) {
        case 1: return tr("Layouts für Ihre Seiten");
        case 2: return tr("Masken und Passepartouts für Ihre Fotos");
        case 3: return tr("Hintergründe für Ihre Seiten");
        case 4: return tr("Themenwelten mit passenden Inhalten");
        case 5: return tr("Cliparts zum Verzieren");
        case 6: return tr("Ihre Fotos");
        case 7: return tr("Rahmen für Ihr Wandbild");
        case 8: return tr("Gläser für Ihren Rahmen");
        case 9: return tr("Passepartouts für Ihren Rahmen");
        case 10: return tr("Wandhalterungen für Ihr Wandbild");
        case 11: return tr("Designstile für das ganze Buch");
        case 18: return tr("Buchvorlagen mit fertigen Seiten");
        case 19: return tr("Varianten Ihres Produkts");
        case 20: return tr("Anzahl der Seiten Ihres Buchs");
        case 21: return tr("Landkarte im Buch");
        default: return QString();
        }
    }

    bool operator==(const KXTabWidgetType& other) const { return myValue == other.myValue; }
    bool operator!=(const KXTabWidgetType& other) const { return myValue != other.myValue; }

private:
    int myValue = 0;
};
Q_DECLARE_METATYPE(KXTabWidgetType)
