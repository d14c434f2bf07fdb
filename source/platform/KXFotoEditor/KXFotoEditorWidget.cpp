#include "KXFotoEditorWidget.h"

#include <QLabel>
#include <QVBoxLayout>

KXFotoEditorWidget::KXFotoEditorWidget(const QString& editorName, QWidget* parent) : QWidget(parent), myName(editorName)
{
    setObjectName(QStringLiteral("FotoEditorWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Foto-Editor"), this), 0, Qt::AlignCenter);
}
