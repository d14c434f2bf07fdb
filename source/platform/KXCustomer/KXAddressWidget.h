#pragma once

#include "KXAddressLayoutType.h"
#include "KXAddressType.h"
#include "KXCustomerFieldType.h"

#include <QStackedWidget>
#include <QString>

class KXCustomerAbstract;
class KXCustomerFieldReceiver;
class KXWizard;
class QLabel;
class QWidget;

// One address of a customer as a form (page 0, the edit view) and as a
// few lines of text (page 1, the summary view). The form's editors are
// tagged with their field kinds, so the customer record copies them; each
// change lets the wizard check its Next button again.
class KXAddressWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum View { EditView = 0, SummaryView = 1 };

    KXAddressWidget(QWidget* parent, const QString& addressId, const KXAddressType& type, bool cdPointOfSale,
                    KXWizard* wizard, KXCustomerAbstract* customer);

    QString addressId() const { return myAddressId; }
    // Shows that address of the record (both views).
    void setAddressId(const QString& addressId);
    // The form differs from the record.
    bool hasChanges() const;
    void copyScreenToCustomer();
    // With onlyEmpty, only editors that are still empty are filled.
    void copyCustomerToScreen(bool onlyEmpty);
    // Every required field of the form is filled.
    bool checkIntegrity() const;
    void showSummary();
    void showEdit();
    void toggleView();
    // The note under the form where the parcel goes.
    void showDeliveryHint();
    // Whether the customer vouches for an address the server doubts.
    void setTrustMeState(bool trusted);
    bool trustMeState() const { return myTrusted; }
    KXAddressLayoutType selectedAddressLayoutType() const;

    // One field of a form under parent: its label (unless the editor shows
    // its own text), a required mark when the layout requires the field, and
    // the tagged editor; null for a field without an editor or switched off.
    // withLabel false leaves out label and mark. Every change of the editor
    // goes to the receiver's checkFieldText with the editor's text, without a
    // receiver to the wizard's checkIntegrity(). The password editor of a
    // customer that rates passwords gets a quality display, handed to the
    // receiver.
    static QWidget* createEditWidget(QWidget* parent, const KXCustomerFieldType& type,
                                     const KXAddressLayoutType& layout, KXWizard* wizard,
                                     KXCustomerAbstract* customer, bool withLabel, KXCustomerFieldReceiver* receiver,
                                     const QString& addressId);

public slots:
    // A note of the server's address check above the form; hidden when empty.
    void updateAddressCheckHint(const QString& text, bool warning);

signals:
    // The address now shown is laid out otherwise than the one before.
    void addressLayoutChanged(const KXAddressLayoutType& layout);

private:
    QWidget* createEditView(KXWizard* wizard);
    QWidget* createSummaryView();
    void updateSummary();
    void followLayout();

    KXCustomerAbstract* myCustomer;
    QString myAddressId;
    KXAddressType myType;
    bool myCdPointOfSale;
    bool myTrusted = false;
    QWidget* myForm = nullptr;
    QLabel* myCheckHint = nullptr;
    QLabel* myDeliveryHint = nullptr;
    QLabel* mySummary = nullptr;
    KXAddressLayoutType myShownLayout;
};
