/*
 * Shows one address of a customer record as an editable form and as a short text, and carries
 * values between the editors and the record. The constructor builds the form, then the summary,
 * and fills both through copyCustomerToScreen, which also announces a changed layout. Edits stay
 * in the editors until copyScreenToCustomer stores them. The summary is made from the record, not
 * from the editors, so it shows an edit only after that copy. createEditWidget is static and can
 * build single fields for other forms.
 */
#include "KXAddressWidget.h"

#include "KXCustomerAbstract.h"
#include "KXCustomerFieldReceiver.h"
#include "KXCustomerWidgetHandler.h"
#include "KXPasswordQualityDisplayWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {
// The same kind as PASSWORD_KIND in KXCustomerAbstract.cpp; the two numbers must change together.
constexpr int RATED_PASSWORD_KIND = 3;
// The form, top to bottom.
const int ADDRESS_KINDS[] = {30, 31, 32, 34, 36, 37, 38, 39, 44, 45, 40};

// Each change of the editor goes to the receiver with the editor's text.
void connectChanges(QWidget* editor, KXCustomerFieldReceiver* receiver)
{
    // The receiver is held as a bare pointer and the connections end with the editor, so the
    // receiver must live at least as long as the editor.
    const auto call = [receiver](const QString& text) { receiver->checkFieldText(text); };
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        QObject::connect(edit, &QLineEdit::textChanged, editor, call);
    else if (auto* box = qobject_cast<QCheckBox*>(editor))
        QObject::connect(box, &QCheckBox::toggled, editor,
                         [call](bool on) { call(on ? QStringLiteral("1") : QStringLiteral("0")); });
    else if (auto* combo = qobject_cast<QComboBox*>(editor))
        QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), editor,
                         [call, combo](int) { call(combo->currentData().toString()); });
}
}

QWidget* KXAddressWidget::createEditWidget(QWidget* parent, const KXCustomerFieldType& type,
                                           const KXAddressLayoutType& layout, KXWizard* wizard,
                                           KXCustomerAbstract* customer, bool withLabel,
                                           KXCustomerFieldReceiver* receiver, const QString& addressId)
{
    if (!customer)
        return nullptr;
    auto* row = new QWidget(parent);
    row->setProperty("cssstyle", QStringLiteral("CustomerFieldRow"));
    const std::unique_ptr<KXCustomerWidgetHandler> handler(customer->getWidgetHandler(row, type));
    if (!handler) {
        // The row is already a child of parent, so without the delete an empty widget would stay
        // behind in the form.
        delete row;
        return nullptr;
    }
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);

    // With a receiver the wizard is withheld, so a change is reported to one of them and not to
    // both.
    QWidget* editor = handler->createEditWidget(receiver ? nullptr : wizard);
    if (receiver)
        connectChanges(editor, receiver);

    const bool required = type.isRequiredField(layout, addressId);
    QWidget* marker = nullptr;
    if (withLabel && required) {
        auto* mark = new QLabel(KXCustomerAbstract::requiredMarker(), row);
        mark->setProperty("cssstyle", QStringLiteral("RequiredMarker"));
        // Label and mark carry the same field id as the editor but another widget type, so the
        // copies between page and record pass over them.
        type.setFieldIdProperty(mark, KXCustomerFieldType::RequiredMarker);
        marker = mark;
    }
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    if (withLabel && !handler->carriesOwnText()) {
        auto* label = new QLabel(type.description(), row);
        label->setProperty("cssstyle", QStringLiteral("order_label"));
        label->setBuddy(editor);
        type.setFieldIdProperty(label, KXCustomerFieldType::Label);
        line->addWidget(label);
        if (marker)
            line->addWidget(marker);
        line->addStretch(10);
        rowLayout->addLayout(line);
        rowLayout->addWidget(editor);
    } else {
        line->addWidget(editor, 10);
        if (marker)
            line->addWidget(marker);
        rowLayout->addLayout(line);
    }
    if (type.value() == RATED_PASSWORD_KIND && customer->passwordQualityDisplayShown()) {
        auto* display = new KXPasswordQualityDisplayWidget(row);
        rowLayout->addWidget(display);
        if (receiver)
            receiver->attachPasswordQualityDisplay(display);
    }
    return row;
}

KXAddressWidget::KXAddressWidget(QWidget* parent, const QString& addressId, const KXAddressType& type,
                                 bool cdPointOfSale, KXWizard* wizard, KXCustomerAbstract* customer)
    : QStackedWidget(parent)
    , myCustomer(customer)
    , myAddressId(addressId)
    , myType(type)
    , myCdPointOfSale(cdPointOfSale)
{
    setProperty("cssstyle", QStringLiteral("AddressWidget"));
    // The order of the two addWidget calls gives the pages the indexes 0 and 1 that the View enum
    // names.
    addWidget(createEditView(wizard));
    addWidget(createSummaryView());
    // Comes last, as it writes into myForm and mySummary. No caller can be connected to
    // addressLayoutChanged yet, so the first layout has to be asked from
    // selectedAddressLayoutType.
    copyCustomerToScreen(false);
}

QWidget* KXAddressWidget::createEditView(KXWizard* wizard)
{
    auto* view = new QWidget(this);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    myCheckHint = new QLabel(view);
    myCheckHint->setWordWrap(true);
    myCheckHint->hide();
    layout->addWidget(myCheckHint);
    myForm = new QWidget(view);
    myForm->setObjectName(QStringLiteral("addressForm"));
    auto* grid = new QGridLayout(myForm);
    grid->setContentsMargins(0, 0, 0, 0);
    // Counts the fields placed, two to a grid line: numbers 0, 1, 2 go to cells (0,0), (0,1),
    // (1,0). A kind without a field takes no number, so if kind 31 gives null, kind 32 moves up to
    // (0,1) and no gap is left.
    int row = 0;
    for (const int kind : ADDRESS_KINDS) {
        QWidget* field = createEditWidget(myForm, KXCustomerFieldType(kind), KXAddressLayoutType(0), wizard, myCustomer,
                                          true, nullptr, myAddressId);
        if (field)
            grid->addWidget(field, row / 2, row % 2), ++row;
    }
    // Needs the finished form, since it searches it for the salutation editor, and runs before the
    // constructor copies the stored salutation to the screen.
    KXCustomerAbstract::fillSalutations(myForm, KXAddressLayoutType(0), QString());
    layout->addWidget(myForm);
    myDeliveryHint = new QLabel(view);
    myDeliveryHint->setWordWrap(true);
    myDeliveryHint->setProperty("cssstyle", QStringLiteral("order_note"));
    myDeliveryHint->hide();
    layout->addWidget(myDeliveryHint);
    layout->addStretch(1);
    return view;
}

QWidget* KXAddressWidget::createSummaryView()
{
    auto* view = new QWidget(this);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    mySummary = new QLabel(view);
    mySummary->setObjectName(QStringLiteral("addressSummary"));
    mySummary->setTextFormat(Qt::RichText);
    layout->addWidget(mySummary);
    layout->addStretch(1);
    return view;
}

// The editors take over the new address's values, so copyScreenToCustomer has to be called first
// where edits of the old address are to be kept.
void KXAddressWidget::setAddressId(const QString& addressId)
{
    myAddressId = addressId;
    copyCustomerToScreen(false);
}

bool KXAddressWidget::hasChanges() const
{
    return myCustomer && !myCustomer->isSameAsOnScreen(myForm, myAddressId);
}

void KXAddressWidget::copyScreenToCustomer()
{
    if (!myCustomer)
        return;
    myCustomer->copyFromScreen(myForm, !myTrusted, myAddressId);
    // Marks the address so that KXCustomerAbstract::shippingAddressIds lists it.
    if (myType.value() == 2)
        myCustomer->set(KXCustomerFieldType(28), QStringLiteral("shipping"), myAddressId);
    updateSummary();
}

void KXAddressWidget::copyCustomerToScreen(bool onlyEmpty)
{
    if (!myCustomer)
        return;
    myCustomer->copyToScreen(myForm, myAddressId, onlyEmpty, false);
    updateSummary();
    followLayout();
}

void KXAddressWidget::followLayout()
{
    const KXAddressLayoutType layout = selectedAddressLayoutType();
    if (layout == myShownLayout)
        return;
    // Stored before the signal, so a slot that copies the record to the screen again does not set
    // off the same signal a second time.
    myShownLayout = layout;
    emit addressLayoutChanged(layout);
}

bool KXAddressWidget::checkIntegrity() const
{
    return myCustomer && myCustomer->requiredFieldsOnScreenAreFilled(myForm, selectedAddressLayoutType(), myAddressId);
}

void KXAddressWidget::showSummary()
{
    updateSummary();
    setCurrentIndex(SummaryView);
}

void KXAddressWidget::showEdit()
{
    setCurrentIndex(EditView);
}

void KXAddressWidget::toggleView()
{
    // The way back to the form is free, while leaving it needs the required fields filled;
    // otherwise the form stays.
    if (currentIndex() == SummaryView)
        showEdit();
    else if (checkIntegrity())
        showSummary();
}

void KXAddressWidget::showDeliveryHint()
{
    if (myCdPointOfSale || myType.value() != 1) {
        myDeliveryHint->hide();
        return;
    }
    myDeliveryHint->setText(tr("Ihre Bestellung wird an diese Adresse geliefert, sofern Sie keine abweichende "
                               "Lieferadresse angeben."));
    myDeliveryHint->show();
}

void KXAddressWidget::setTrustMeState(bool trusted)
{
    myTrusted = trusted;
}

KXAddressLayoutType KXAddressWidget::selectedAddressLayoutType() const
{
    return myCustomer ? myCustomer->layoutType(myAddressId) : KXAddressLayoutType();
}

void KXAddressWidget::updateAddressCheckHint(const QString& text, bool warning)
{
    myCheckHint->setText(text);
    myCheckHint->setProperty("cssstyle", warning ? QStringLiteral("order_warning") : QStringLiteral("order_note"));
    myCheckHint->setVisible(!text.isEmpty());
}

void KXAddressWidget::updateSummary()
{
    if (!myCustomer || !mySummary)
        return;
    // Values are trimmed and empty ones dropped before joining, so " Anna ", "" and "Berg" give
    // "Anna Berg" with a single space. Escaping keeps an ampersand or angle bracket in a value
    // from being read as markup by the rich text label.
    const auto join = [this](std::initializer_list<int> kinds) {
        QStringList parts;
        for (const int kind : kinds) {
            const QString value = myCustomer->get(KXCustomerFieldType(kind), myAddressId).trimmed();
            if (!value.isEmpty())
                parts << value.toHtmlEscaped();
        }
        return parts.join(QLatin1Char(' '));
    };
    // One inner list per line. The lines match KXCustomerAbstract::addressToRichText except for
    // kind 33, which the form does not have either.
    QStringList lines = {join({36}), join({31, 32, 34}), join({37, 38}), join({39}), join({44, 45}), join({40})};
    lines.removeAll(QString());
    mySummary->setText(lines.join(QStringLiteral("<br>")));
}
