/*
 * Builds a section that folds its content away under a header button and keeps its open state in
 * the shared KXDisclosureGroupSettings. The state is read once, on construction; from then on
 * clicks and code both go through disclose(), which updates arrow, content and settings together
 * before it signals. The optional check box is separate from folding: ticking it neither opens nor
 * closes the section.
 */
#include "KXDisclosureGroup.h"

#include "KXDisclosureGroupSettings.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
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
    myHeader->setText(type.title());
    myHeader->setProperty("cssstyle", QStringLiteral("disclosureHeader"));
    auto* headerRow = new QHBoxLayout();
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(myHeader, 1);
    layout->addLayout(headerRow);
    layout->addWidget(myContent);
    if (withFinishLine) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        myFinishLine = line;
        layout->addWidget(line);
    }
    // Applied directly rather than through disclose(), so building a section neither writes the
    // settings nor emits disclosed().
    const bool open = KXDisclosureGroupSettings::instance()->isGroupDisclosed(type);
    myHeader->setChecked(open);
    myHeader->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    myContent->setVisible(open);
    // setChecked() does not emit clicked(), so disclose() can set the button without being called
    // again.
    connect(myHeader, &QToolButton::clicked, this, &KXDisclosureGroup::disclose);
}

void KXDisclosureGroup::setHeaderVisible(bool visible)
{
    myHeader->setVisible(visible);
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

void KXDisclosureGroup::setCheckable(bool checkable)
{
    if (checkable == isCheckable())
        return;
    if (!checkable) {
        delete myCheck;
        myCheck = nullptr;
        return;
    }
    myCheck = new QCheckBox(this);
    myCheck->setObjectName(QStringLiteral("disclosureGroupCheck"));
    // setActive() may have run before the box existed.
    myCheck->setEnabled(myActive);
    // The heading moves to the box, leaving the header button with just its arrow; it must be
    // copied before the button's text is emptied.
    myCheck->setText(myHeader->text());
    myHeader->setText(QString());
    // The constructor adds the header row first, so item 0 is that row; putting anything above it
    // breaks this lookup.
    auto* headerRow = qobject_cast<QHBoxLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout());
    headerRow->insertWidget(1, myCheck, 1);
    headerRow->setStretch(0, 0);
    connect(myCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (!signalsBlocked())
            emit toggled(on);
    });
}

bool KXDisclosureGroup::isChecked() const
{
    return myCheck && myCheck->isChecked();
}

void KXDisclosureGroup::setActive(bool active)
{
    myActive = active;
    myContent->setEnabled(active);
    if (myCheck)
        myCheck->setEnabled(active);
}

void KXDisclosureGroup::setChecked(bool checked)
{
    if (myCheck)
        myCheck->setChecked(checked);
}

QWidget* KXDisclosureGroup::createFinishLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
