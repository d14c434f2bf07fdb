#include "KXDisclosureGroup.h"

#include "KXDisclosureGroupSettings.h"

#include <QFrame>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

KXDisclosureGroup::KXDisclosureGroup(const KXDisclosureType& type, QWidget* parent, bool withFinishLine)
    : QWidget(parent), myType(type), myHeader(new QToolButton(this)), myContent(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    myHeader->setCheckable(true);
    myHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    myHeader->setText(type.encode());
    myHeader->setProperty("cssstyle", QStringLiteral("disclosureHeader"));
    layout->addWidget(myHeader);
    layout->addWidget(myContent);
    if (withFinishLine) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        myFinishLine = line;
        layout->addWidget(line);
    }
    const bool open = KXDisclosureGroupSettings::instance()->isGroupDisclosed(type);
    myHeader->setChecked(open);
    myHeader->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    myContent->setVisible(open);
    connect(myHeader, &QToolButton::clicked, this, &KXDisclosureGroup::disclose);
}

bool KXDisclosureGroup::isDisclosed() const
{
    return myHeader->isChecked();
}

void KXDisclosureGroup::disclose(bool open)
{
    myHeader->setChecked(open);
    myHeader->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    myContent->setVisible(open);
    KXDisclosureGroupSettings::instance()->setGroupDisclosed(myType, open);
    emit disclosed(open);
}
