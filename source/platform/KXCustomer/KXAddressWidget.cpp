#include "KXAddressWidget.h"

#include "KXCustomerAbstract.h"
#include "KXCustomerFieldReceiver.h"
#include "KXCustomerWidgetHandler.h"
#include "KXPasswordQualityDisplayWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int RATED_PASSWORD_KIND = 3;

// Each change of the editor goes to the receiver with the editor's text.
void connectChanges(QWidget* editor, KXCustomerFieldReceiver* receiver)
{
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
        delete row;
        return nullptr;
    }
    auto* rowLayout = new QVBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);

    QWidget* editor = handler->createEditWidget(receiver ? nullptr : wizard);
    if (receiver)
        connectChanges(editor, receiver);

    const bool required = type.isRequiredField(layout, addressId);
    QWidget* marker = nullptr;
    if (withLabel && required) {
        auto* mark = new QLabel(KXCustomerAbstract::requiredMarker(), row);
        mark->setProperty("cssstyle", QStringLiteral("RequiredMarker"));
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
