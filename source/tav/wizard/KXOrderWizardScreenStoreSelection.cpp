/*
 * Builds the search form and result list for an order's pick-up place and hands the chosen entry
 * on as the current store. A search runs as a networking action, and the list is then filled from
 * KXStoreList, so the search reports no more than success or failure. isActive() switches the
 * whole screen: it decides whether the page shows, whether a choice is required and whether
 * atNext() stores one. setShipmentMethod() has to come before a search for pick-up points, because
 * their availability and the method's id are read from the member it sets.
 */
#include "KXOrderWizardScreenStoreSelection.h"

#include "KXCustomer.h"
#include "KXKeyAccount.h"
#include "KXNetworkingController.h"
#include "KXNetworkingFactory.h"
#include "KXOrderWizard.h"
#include "KXSquish.h"
#include "KXStoreList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>

namespace {
const KXCustomerFieldType STORE_CHOSEN_STORE(16);
const KXCustomerFieldType STORE_CITY_KIND(45);
const int STORE_FAVOURITE_ONLY = 3;

// Each call makes a new spacer, because the layout that receives it takes ownership and deletes
// it.
QSpacerItem* storeHeadlineSpacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

bool runLocationAction(KXNetworkingAction* action)
{
    return KXNetworkingController(action).run();
}
}

KXOrderWizardScreenStoreSelection::KXOrderWizardScreenStoreSelection(KXOrderWizard* wizard)
    : KXOrderWizardScreen(wizard, KXWizardStatusWidget::Shipment, KXOrderProcessor::STORE_SELECTION)
    , myWizard(wizard)
{
    auto* page = new QWidget(wizard);
    page->setObjectName(QStringLiteral("KXOrderWizardScreenStoreSelection"));
    page->setProperty("cssstyle", QStringLiteral("KXOrderWizardScreenStoreSelection"));
    // The page keeps its room in the layout while setShipmentMethod() hides it, so the widgets
    // around it do not jump.
    QSizePolicy policy = page->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    page->setSizePolicy(policy);
    setWidget(page);
    auto* grid = new QGridLayout(page);
    grid->addItem(storeHeadlineSpacer(), 0, 1, 1, 2);
    auto* headline = new QLabel(tr("Bitte wählen Sie Ihren Abholort aus", "LABEL"), page);
    headline->setProperty("cssstyle", QStringLiteral("order_headline"));
    grid->addWidget(headline, 1, 1, Qt::AlignCenter);
    grid->addItem(storeHeadlineSpacer(), 2, 1);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(tr("PLZ", "LABEL"), page));
    search->addWidget(createZipEdit(page));
    search->addWidget(new QLabel(tr("Ort", "LABEL"), page), 1, Qt::AlignRight);
    search->addWidget(createCityEdit(page), 5);
    search->addWidget(createSearchButton(page));
    grid->addLayout(search, 3, 1);
    myDealerLabel = new QLabel(page);
    myDealerLabel->setWordWrap(true);
    grid->addWidget(myDealerLabel, 4, 1, 1, 2);
    grid->addWidget(createStoreBox(page), 5, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 7);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 10);
}

QLineEdit* KXOrderWizardScreenStoreSelection::createZipEdit(QWidget* parent)
{
    myZipEdit = new QLineEdit(parent);
    KXSquish::setObjectName(myZipEdit, QStringLiteral("zipLineEdit"));
    myZipEdit->setFixedWidth(70);
    connect(myZipEdit, &QLineEdit::textChanged, this, &KXOrderWizardScreenStoreSelection::clearCityEdit);
    return myZipEdit;
}

QLineEdit* KXOrderWizardScreenStoreSelection::createCityEdit(QWidget* parent)
{
    myCityEdit = new QLineEdit(parent);
    KXSquish::setObjectName(myCityEdit, QStringLiteral("cityLineEdit"));
    connect(myCityEdit, &QLineEdit::textChanged, this, &KXOrderWizardScreenStoreSelection::clearZipEdit);
    return myCityEdit;
}

QWidget* KXOrderWizardScreenStoreSelection::createSearchButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Suchen", "PUSHBUTTON"), parent);
    KXSquish::setObjectName(button, QStringLiteral("searchLocationButton"));
    button->setDefault(true);
    button->setProperty("cssstyle", QStringLiteral("4thLevelPushButton"));
    connect(button, &QPushButton::clicked, this, &KXOrderWizardScreenStoreSelection::updateStoreList);
    return button;
}

QListWidget* KXOrderWizardScreenStoreSelection::createStoreBox(QWidget* parent)
{
    myLocationList = new QListWidget(parent);
    KXSquish::setObjectName(myLocationList, QStringLiteral("locationList"));
    myLocationList->setSelectionMode(QAbstractItemView::SingleSelection);
    myLocationList->addItem(noStoreText());
    myLocationList->setCurrentRow(0);
    // Connected only after the placeholder row is selected, so that building the list does not
    // already trigger the wizard's integrity check.
    if (myWizard)
        connect(myLocationList, &QListWidget::itemSelectionChanged, myWizard, &KXWizard::checkIntegrity);
    return myLocationList;
}

void KXOrderWizardScreenStoreSelection::clearZipEdit(const QString& text)
{
    if (!text.isEmpty())
        myZipEdit->clear();
}

// Postcode and city exclude each other, and the test for empty text keeps the two slots from
// wiping both fields. Typing "5" as postcode clears the city; that emits textChanged with an empty
// text, clearZipEdit() ignores it, and the "5" stays.
void KXOrderWizardScreenStoreSelection::clearCityEdit(const QString& text)
{
    if (!text.isEmpty())
        myCityEdit->clear();
}

void KXOrderWizardScreenStoreSelection::setDealerLabelText(const QString& text)
{
    myDealerLabel->setText(text);
}

// Without a wizard the screen behaves as for a point-of-sale order, so isActive() is then true as
// well.
bool KXOrderWizardScreenStoreSelection::isPointOfSale() const
{
    return !myWizard || myWizard->apmStatus().isPointOfSale();
}

bool KXOrderWizardScreenStoreSelection::pickupPointsAvailable() const
{
    return myShipmentMethod.pickupPointsAvailable();
}

bool KXOrderWizardScreenStoreSelection::isActive() const
{
    return isPointOfSale() || pickupPointsAvailable();
}

QString KXOrderWizardScreenStoreSelection::noStoreText() const
{
    return isActive() ? tr("keine Filiale") : QString();
}

// Whitespace is collapsed, so the result can differ from the row's raw text. No current row gives
// an empty string, which isSelectedItemValid() rejects.
QString KXOrderWizardScreenStoreSelection::selectedItem() const
{
    const QListWidgetItem* item = myLocationList->currentItem();
    return item ? item->text().simplified() : QString();
}

bool KXOrderWizardScreenStoreSelection::isSelectedItemValid() const
{
    const QString selected = selectedItem();
    // "keine Filiale" stands for an empty search result, never for a choice.
    return !selected.isEmpty() && selected != tr("keine Filiale");
}

// An inactive screen passes, since a hidden list must not block an order that needs no pick-up
// place.
bool KXOrderWizardScreenStoreSelection::checkIntegrity()
{
    return isActive() ? isSelectedItemValid() : true;
}

// The method is stored first: isActive(), the search and the label text all read it.
void KXOrderWizardScreenStoreSelection::setShipmentMethod(const KXShipmentMethod& method)
{
    myShipmentMethod = method;
    widget()->setEnabled(isActive());
    widget()->setVisible(isActive());
    updateStoreList();
    updateGUI();
}

void KXOrderWizardScreenStoreSelection::updateGUI()
{
    if (myWizard && myWizard->apmStatus().isPointOfSale())
        setDealerLabelText(
            tr("Markieren Sie in der Auswahlliste die Filiale, wo Sie Ihren Auftrag abholen möchten.", "LABEL"));
    else if (pickupPointsAvailable())
        setDealerLabelText(tr("Markieren Sie in der Auswahlliste die gewünschte Filiale:", "LABEL"));
}

// The postcode wins over the city. With both fields empty, a point-of-sale order loads its stores
// from the network, while other orders just show what KXStoreList already holds, without a request
// or a log line.
void KXOrderWizardScreenStoreSelection::updateStoreList()
{
    const QString zip = myZipEdit->text();
    const QString city = myCityEdit->text();
    // This id only preselects a row or names the favourite store. The current store comes first,
    // the one saved with the customer is the fallback, and it may still be empty after both.
    QString id = KXStoreList::instance()->findStore(KXStore::currentStore()).locationId();
    if (id.isEmpty())
        id = KXCustomer::instance()->get(STORE_CHOSEN_STORE);
    bool ok = false;
    if (!zip.isEmpty()) {
        ok = loadLocationsByZip(zip);
        logSearch(QStringLiteral("zipcode"), zip, ok);
    } else if (!city.isEmpty()) {
        ok = loadLocationsByCity(city);
        logSearch(QStringLiteral("city"), city, ok);
    } else if (!isPointOfSale()) {
        fillLocationList(id);
        return;
    } else {
        ok = loadPOSLocations(id);
        logSearch(QStringLiteral("pointOfSale"), id, ok);
    }
    // After a failed search the list keeps its former rows and selection.
    if (ok)
        fillLocationList(id);
}

// Point of sale is tested first, so such an order searches the shop's stores even if the shipment
// method offers pick-up points. Only the pick-up point request needs the method's id.
bool KXOrderWizardScreenStoreSelection::loadLocationsByZip(const QString& zip)
{
    if (isPointOfSale())
        return runLocationAction(KXNetworkingFactory::createLocationsByZipAction(zip));
    if (pickupPointsAvailable())
        return runLocationAction(KXNetworkingFactory::createPickupPointListZipAction(zip, myShipmentMethod.id()));
    return false;
}

bool KXOrderWizardScreenStoreSelection::loadLocationsByCity(const QString& city)
{
    if (isPointOfSale())
        return runLocationAction(KXNetworkingFactory::createLocationsByCityAction(city));
    if (pickupPointsAvailable())
        return runLocationAction(KXNetworkingFactory::createPickupPointListCityAction(city, myShipmentMethod.id()));
    return false;
}

// At any magnitude other than STORE_FAVOURITE_ONLY all stores are loaded and the id plays no part.
// At that magnitude only the store with this id is requested, so an empty id counts as a failed
// search.
bool KXOrderWizardScreenStoreSelection::loadPOSLocations(const QString& locationId)
{
    if (KXKeyAccount::instance()->storesMagnitude() != STORE_FAVOURITE_ONLY)
        return runLocationAction(KXNetworkingFactory::createLocationsAllAction());
    if (locationId.isEmpty())
        return false;
    return runLocationAction(KXNetworkingFactory::createLocationFavouriteAction(locationId));
}

// The first row is selected as the default, then the store with the given id takes over if it is
// among the results. An empty id matches nothing, not even a store whose own id is empty, and
// leaves row 0 selected.
void KXOrderWizardScreenStoreSelection::fillLocationList(const QString& locationId)
{
    myLocationList->clear();
    const QList<KXStore> stores = KXStoreList::instance()->content();
    if (stores.isEmpty()) {
        myLocationList->addItem(noStoreText());
    } else {
        for (const KXStore& store : stores)
            myLocationList->addItem(store.toString());
    }
    myLocationList->reset();
    myLocationList->setCurrentRow(0);
    myLocationList->repaint();
    for (const KXStore& store : stores) {
        if (store.locationId() != locationId || locationId.isEmpty())
            continue;
        // Rows carry only their text, so the store's row is found by the same toString() that
        // filled it. Of several rows with equal text the first is taken.
        const QList<QListWidgetItem*> found = myLocationList->findItems(store.toString(), Qt::MatchExactly);
        if (!found.isEmpty())
            myLocationList->setCurrentItem(found.first());
        break;
    }
}

void KXOrderWizardScreenStoreSelection::logSearch(const QString& type, const QString& value, bool ok) const
{
    // The three values go in with one arg() call, so a "%1" typed into a search field is logged as
    // it is and not replaced.
    logThis(QStringLiteral("WIZARD ACTION:searchLocation SEARCHTYPE:%1 VALUE:%2 SUCCESS:%3")
                .arg(type, value, ok ? QStringLiteral("1") : QStringLiteral("0")));
}

bool KXOrderWizardScreenStoreSelection::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenStoreSelection"));
    // Setting a non-empty city also clears the postcode through clearZipEdit(). No search starts
    // here; the field is only filled in for the next one.
    if (!isPointOfSale()) {
        KXCustomer* customer = KXCustomer::instance();
        myCityEdit->setText(customer->get(STORE_CITY_KIND, QString::number(customer->billingAddressId())));
    }
    return true;
}

// The store is passed on as the row's text, not as its location id. An inactive screen leaves the
// current store untouched.
bool KXOrderWizardScreenStoreSelection::atNext()
{
    if (isActive())
        KXStore::setCurrentStore(selectedItem());
    return true;
}
