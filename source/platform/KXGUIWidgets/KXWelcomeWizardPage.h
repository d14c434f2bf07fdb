#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// One page of the welcome wizard. Texts may hold simple HTML.
struct KXWelcomeWizardPage
{
    QPixmap image;
    QString headline;
    QString text;
    QIcon closeIcon;
    QString note;
};
