/*
 * Places customer-record fields on a page and finds them again by field kind and role.
 * createInputLine() tags the label and the mark with those ids, and fieldText() looks the editor
 * up by them, so a derived screen needs no pointers to its inputs.
 */
#include "KXOrderWizardScreenCustomer.h"

#include "KXCustomer.h"
#include "KXCustomerWidgetHandler.h"
#include "KXOrderWizard.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <memory>

KXOrderWizardScreenCustomer::KXOrderWizardScreenCustomer(KXOrderWizard* wizard, KXWizardStatusWidget::Id statusId,
                                                         KXOrderProcessor::OrderWizardScreenId screenId)
    : KXOrderWizardScreen(wizard, statusId, screenId)
{
}

bool KXOrderWizardScreenCustomer::atShow()
{
    logThis(QStringLiteral("WIZARD atShow KXOrderWizardScreenCustomer"));
    return true;
}

QString KXOrderWizardScreenCustomer::fieldText(const KXCustomerFieldType& kind) const
{
    auto* edit = qobject_cast<QLineEdit*>(KXCustomer::findWidget(widget(), kind, KXCustomerFieldType::Editor));
    return edit ? edit->text() : QString();
}

bool KXOrderWizardScreenCustomer::createInputLine(QWidget* parent, QGridLayout* grid, const KXCustomerFieldType& kind,
                                                  int row, int column, bool requiredMark)
{
    // The handler is owned here and deleted on return; only the widgets it made stay on the page.
    std::unique_ptr<KXCustomerWidgetHandler> handler(KXCustomer::instance()->getWidgetHandler(parent, kind));
    if (!handler || kind.isSuppressedField())
        return false;
    int editorColumn = column;
    if (!handler->carriesOwnText()) {
        auto* label = new QLabel(kind.description(), parent);
        kind.setFieldIdProperty(label, KXCustomerFieldType::Label);
        grid->addWidget(label, row, column, Qt::AlignLeft);
        ++editorColumn;
    }
    QWidget* editor = handler->createEditWidget(wizard());
    // Without a mark the editor also takes the mark's column, so lines of both sorts end at the
    // same edge. With column 2 and a label, the editor covers columns 3 and 4; with a mark it
    // keeps 3 and the mark gets 4.
    if (!requiredMark) {
        grid->addWidget(editor, row, editorColumn, 1, 2);
        return true;
    }
    grid->addWidget(editor, row, editorColumn, 1, 1);
    auto* mark = new QLabel(KXCustomer::requiredMarker(), parent);
    // The mark is created even for an optional field, hidden but tagged, so that it can still be
    // found by its role.
    mark->setVisible(kind.isRequiredField(KXAddressLayoutType(0), QString()));
    kind.setFieldIdProperty(mark, KXCustomerFieldType::RequiredMarker);
    grid->addWidget(mark, row, editorColumn + 1, Qt::AlignLeft);
    return true;
}
