#pragma once

#include "KXCustomerFieldType.h"

#include <QPointer>
#include <QWidget>

class KXCustomerAbstract;
class KXWizard;

// Makes and reaches the editor of one customer field on a page. This base
// serves typed fields (a line edit); check boxes and combo boxes have
// their own handlers. A handler that is only queried is deleted by the
// caller; the editors it made belong to the page.
class KXCustomerWidgetHandler
{
public:
    KXCustomerWidgetHandler(KXCustomerAbstract* customer, QWidget* page, const KXCustomerFieldType& type);
    virtual ~KXCustomerWidgetHandler();

    // A new editor under the page, tagged with the field; with a wizard,
    // every change asks the wizard to check its Next button again.
    virtual QWidget* createEditWidget(KXWizard* wizard);
    // An editor that shows its own label text (a check box) needs no
    // separate label.
    virtual bool carriesOwnText() const { return false; }

    KXCustomerFieldType type() const { return myType; }
    QWidget* page() const { return myPage; }
    // The tagged editor of the field on the page, null when there is none.
    QWidget* editor() const;

    // The value an editor holds: its text, "1"/"0" for a check box, the
    // current item's data for a combo box.
    static QString readValue(const QWidget* editor);
    static void writeValue(QWidget* editor, const QString& value);

protected:
    // Tags the editor, names it for GUI tests and connects its changes.
    QWidget* adopt(QWidget* editor, KXWizard* wizard) const;
    KXCustomerAbstract* customer() const { return myCustomer; }

private:
    KXCustomerAbstract* myCustomer;
    QPointer<QWidget> myPage;
    KXCustomerFieldType myType;
};
