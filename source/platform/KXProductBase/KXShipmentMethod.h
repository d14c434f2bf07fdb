#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

class QValidator;

// A way of shipping an order, by id. Methods come from a process-wide table
// (id, name, pick-up points, an additional field the customer must fill
// such as a post number). Known from the start: 1 "Standardversand", 2
// "Paketshop" (pick-up points), 3 "Packstation" (requires the field
// "postnumber"); the catalogue adds its own, id 0 among them. An id
// missing from the table is a plain method of that id; a default-made
// method is none at all.
class KXShipmentMethod
{
public:
    KXShipmentMethod() = default;
    static KXShipmentMethod fromId(int id);
    static void define(const KXShipmentMethod& method);

    KXShipmentMethod(int id, const QString& name, bool pickupPoints = false, const QString& additionalFieldKey = QString())
        : myId(id), myName(name), myPickupPoints(pickupPoints), myAdditionalFieldKey(additionalFieldKey), myValid(id >= 0)
    {
    }

    bool isValid() const { return myValid; }
    int id() const { return myId; }
    QString name() const { return myName; }
    bool pickupPointsAvailable() const { return myPickupPoints; }
    bool additionalFieldIsRequired() const { return !myAdditionalFieldKey.isEmpty(); }
    QString additionalFieldKey() const { return myAdditionalFieldKey; }

    // The payment types this shipper does not take.
    QList<int> prohibitedPayMethods() const { return myProhibitedPayMethods; }
    void setProhibitedPayMethods(const QList<int>& types) { myProhibitedPayMethods = types; }
    QString iconFilename() const;
    void setIconFilename(const QString& file) { myIconFilename = file; }
    // The additional field: its label text and what it accepts (anything
    // non-empty without a pattern), also as a new validator owned by the
    // caller.
    QString valueIntro() const { return myValueIntro; }
    QRegularExpression additionalFieldExpression() const;
    QValidator* additionalFieldValidator() const;
    void setAdditionalField(const QString& intro, const QString& pattern)
    {
        myValueIntro = intro;
        myAdditionalFieldPattern = pattern;
    }
    // Where customers sign up with the shipper before the first parcel.
    bool registrationIsPossible() const { return myRegistrationUrl.isValid() && !myRegistrationUrl.isEmpty(); }
    QString registrationText() const { return myRegistrationText; }
    QUrl registrationUrl() const { return myRegistrationUrl; }
    QString registrationLinkText() const { return myRegistrationLinkText; }
    void setRegistration(const QString& text, const QUrl& url, const QString& linkText)
    {
        myRegistrationText = text;
        myRegistrationUrl = url;
        myRegistrationLinkText = linkText;
    }

    // The shipping groups the shipper carries; empty: every group.
    QList<int> shippingGroups() const { return myShippingGroups; }
    void setShippingGroups(const QList<int>& groups) { myShippingGroups = groups; }
    bool isDefault() const { return myDefault; }
    void setDefault(bool isDefault) { myDefault = isDefault; }

    bool operator==(const KXShipmentMethod& other) const { return myValid == other.myValid && myId == other.myId; }
    bool operator!=(const KXShipmentMethod& other) const { return !(*this == other); }

private:
    int myId = 0;
    QString myName;
    bool myPickupPoints = false;
    QString myAdditionalFieldKey;
    bool myValid = false;
    QList<int> myProhibitedPayMethods;
    QString myIconFilename;
    QString myValueIntro;
    QString myAdditionalFieldPattern;
    QString myRegistrationText;
    QUrl myRegistrationUrl;
    QString myRegistrationLinkText;
    QList<int> myShippingGroups;
    bool myDefault = false;
};
