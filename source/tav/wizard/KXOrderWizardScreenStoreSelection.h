#pragma once

#include "KXOrderWizardScreen.h"
#include "KXShipmentMethod.h"

class QLabel;
class QLineEdit;
class QListWidget;

// Where an order is picked up: a store of the shop (point-of-sale order)
// or a pick-up point of a shipper. The customer searches by postcode or
// city; the chosen entry becomes the current store. A part of the
// shipment method screen, never a page of the wizard of its own.
class KXOrderWizardScreenStoreSelection : public KXOrderWizardScreen
{
    Q_OBJECT

public:
    explicit KXOrderWizardScreenStoreSelection(KXOrderWizard* wizard);

    bool atShow() override;
    bool atNext() override;
    bool checkIntegrity() override;
    bool isPointOfSale() const;
    bool pickupPointsAvailable() const;
    QString noStoreText() const;
    QString selectedItem() const;
    bool isSelectedItemValid() const;

public slots:
    void updateStoreList();
    void clearZipEdit(const QString& text);
    void clearCityEdit(const QString& text);
    void setDealerLabelText(const QString& text);
    void setShipmentMethod(const KXShipmentMethod& method);

private:
    bool isActive() const;
    QLineEdit* createZipEdit(QWidget* parent);
    QLineEdit* createCityEdit(QWidget* parent);
    QWidget* createSearchButton(QWidget* parent);
    QListWidget* createStoreBox(QWidget* parent);
    void updateGUI();
    bool loadLocationsByZip(const QString& zip);
    bool loadLocationsByCity(const QString& city);
    bool loadPOSLocations(const QString& locationId);
    void fillLocationList(const QString& locationId);
    void logSearch(const QString& type, const QString& value, bool ok) const;

    QListWidget* myLocationList = nullptr;
    QLineEdit* myZipEdit = nullptr;
    QLineEdit* myCityEdit = nullptr;
    QLabel* myDealerLabel = nullptr;
    KXOrderWizard* myWizard = nullptr;
    KXShipmentMethod myShipmentMethod;
};
