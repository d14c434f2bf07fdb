/*
 * Builds a static page from nested layouts: title and text, a pair of buttons, then the advantages
 * with a link below them. All the work is done in the constructor, with createBulletRow supplying
 * one row per advantage. The buttons lead on through gotoLogin and gotoRegistration, which come
 * from the base class, and the page keeps no state of its own.
 */
#include "KXUploadOrderToPicVaultsIntroWidget.h"

#include "KXPicVaultDatabase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KXUploadOrderToPicVaultsIntroWidget::KXUploadOrderToPicVaultsIntroWidget(QWidget* parent)
    : KXUploadOrderToPicVaultsWidgetAbstract(parent)
{
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid, 0, 0);

    auto* description = new QVBoxLayout;
    description->setSpacing(10);
    auto* title = new QLabel(tr("Vielen Dank - Sie haben Ihre Bestellung erfolgreich abgeschlossen."), this);
    title->setProperty("cssstyle", QStringLiteral("default_title"));
    description->addWidget(title);
    auto* text = new QLabel(tr("Möchten Sie jetzt Ihr bestelltes Projekt sowie Ihre Fotos dauerhaft bei BRIX picVaults "
                               "speichern? Dafür benötigen Sie ein separates BRIX picVaults Nutzerkonto."),
                            this);
    text->setProperty("cssstyle", QStringLiteral("default_text"));
    // Wrapping makes the label's height depend on its width; without it the two sentences would
    // stand on one line and force the page wide.
    text->setWordWrap(true);
    description->addWidget(text);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 0, 0, 0);
    QPushButton* login = createButton(tr("Anmelden", "BUTTON"));
    login->setObjectName(QStringLiteral("picVaultsIntroLoginButton"));
    QPushButton* registration = createButton(tr("Registrieren", "BUTTON"));
    registration->setObjectName(QStringLiteral("picVaultsIntroRegistrationButton"));
    // Equal stretch factors share the row evenly between the two buttons, whatever the length of
    // their texts.
    buttons->addWidget(login, 1);
    buttons->addWidget(registration, 1);
    connect(login, &QPushButton::clicked, this, &KXUploadOrderToPicVaultsIntroWidget::gotoLogin);
    connect(registration, &QPushButton::clicked, this, &KXUploadOrderToPicVaultsIntroWidget::gotoRegistration);

    auto* lower = new QVBoxLayout;
    lower->setSpacing(20);
    auto* advantages = new QLabel(tr("Ihre Vorteile mit BRIX picVaults"), this);
    advantages->setProperty("cssstyle", QStringLiteral("default_text_bold"));
    lower->addWidget(advantages);
    for (const QString& bullet :
         {tr("Kostenlose Speicherung Ihrer Fotos vom Smartphone oder PC (bis zu 15 GB)"),
          tr("Fotos, Videos und Projekte dauerhaft an einem Ort sicher speichern – nach europäischen "
             "Datenschutzbestimmungen"),
          tr("Ein Fotoarchiv für die ganze Familie, sodass das Teilen mit der Familie und Freunden ganz einfach ist"),
          tr("Unser BRIX Premiumservice bietet viele weitere Möglichkeiten für Ihre nächste Produktbestellung")})
        lower->addWidget(createBulletRow(bullet));
    auto* more = new QLabel(tr("Weitere Infos zu BRIX picVaults finden sie <a href=\"%1\">hier</a>.")
                                .arg(KXPicVaultDatabase::publicPageUrl().toString()),
                            this);
    more->setProperty("cssstyle", QStringLiteral("default_text"));
    // QLabel then opens a clicked link itself; otherwise it would only emit linkActivated, which
    // nothing here handles.
    more->setOpenExternalLinks(true);
    lower->addWidget(more);

    grid->addItem(new QSpacerItem(0, 80), 0, 1);
    grid->addLayout(description, 1, 1, 1, 3);
    grid->addItem(new QSpacerItem(0, 30), 2, 1);
    // The alignment keeps the buttons at their preferred size, centred in columns 1 and 2, instead
    // of stretching them across both.
    grid->addLayout(buttons, 3, 1, 1, 2, Qt::AlignCenter);
    grid->addItem(new QSpacerItem(0, 50), 4, 1);
    grid->addLayout(lower, 5, 1, 1, 3);
    // Columns 0 and 4 are empty margins that keep the content in the middle. With stretch 2, 1 and
    // 2, a spare width of 500 goes roughly 200 to the left, 100 to column 1 and 200 to the right.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 2);
    // Rows 0 and 6 share the spare height equally. Row 0 also holds the 80 pixel spacer, so the
    // top margin never falls below that, while the empty row 6 can shrink to nothing.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(6, 2);
}

QWidget* KXUploadOrderToPicVaultsIntroWidget::createBulletRow(const QString& text)
{
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* bullet = new QLabel(QString(QChar(0x2022)), row);
    bullet->setProperty("cssstyle", QStringLiteral("default_BulletPoint"));
    bullet->setMaximumHeight(18);
    bullet->setAlignment(Qt::AlignCenter);
    auto* label = new QLabel(text, row);
    label->setProperty("cssstyle", QStringLiteral("default_text"));
    label->setAlignment(Qt::AlignLeft);
    // Link handling is switched on only for a text that contains an https address; none of the
    // four texts passed by the constructor does.
    label->setOpenExternalLinks(text.contains(QLatin1String("https://")));
    // The vertical Maximum policy stops a row from growing beyond its text, so spare height does
    // not pull the list apart. Horizontally the preferred width is the least width, and as the
    // label does not wrap, a long text widens the page.
    for (QLabel* part : {bullet, label})
        part->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    grid->addWidget(bullet, 0, 0);
    grid->addWidget(label, 0, 1, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return row;
}
