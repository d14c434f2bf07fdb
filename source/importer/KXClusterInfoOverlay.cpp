/*
 * Builds the panel that explains event grouping as one grid: the close button in row 0, the
 * heading below it, three columns of picture and text in the middle and the OK button in the last
 * row. The constructor runs the create functions once, through createContentFrame(), and hands the
 * finished frame to the base class as its content. Texts are translated at that moment and stay as
 * they are afterwards. The widgets belong to the frame through Qt's parent chain, so the pointers
 * kept in members are for access and need no delete.
 */
#include "KXClusterInfoOverlay.h"

#include "KXGUIWidgetsConfig.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
// Must match the enumerators of InfoNumber, the picture table and the size of myDescriptions: the
// column index is used for all three.
const int INFO_COLUMNS = 3;
// Wide enough for the pictures, narrow enough that each text wraps under its own.
const int DESCRIPTION_WIDTH = 300;
}

KXClusterInfoOverlay::KXClusterInfoOverlay(QWidget* parent) : KXOverlayFrame(parent, false, Qt::WindowFlags(), false)
{
    setObjectName(QStringLiteral("KXClusterInfoOverlay"));
    setContentWidget(createContentFrame());
}

QWidget* KXClusterInfoOverlay::createContentFrame()
{
    auto* frame = new QFrame(this);
    frame->setProperty("cssstyle", QStringLiteral("ClusterInfoOverlayFrame"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createCloseButton(frame), 0, 2, Qt::AlignRight);
    grid->addWidget(createHeading(frame), 1, 0, 1, INFO_COLUMNS, Qt::AlignHCenter);
    // Rows 2 and 5 hold no widget and share the spare height equally, so pictures and texts float
    // midway between heading and OK button.
    grid->setRowStretch(2, 1);
    for (int column = 0; column < INFO_COLUMNS; ++column) {
        // The column doubles as InfoNumber, which holds as long as the enumerators run from 0
        // without a hole.
        const auto number = static_cast<InfoNumber>(column);
        grid->addWidget(createInfoPixmap(number, frame), 3, column, Qt::AlignHCenter);
        grid->addWidget(createInfoDescription(number, frame), 4, column, Qt::AlignTop | Qt::AlignHCenter);
    }
    grid->setRowStretch(5, 1);
    grid->addWidget(createOkButton(frame), 6, 2, Qt::AlignRight);
    return frame;
}

QLabel* KXClusterInfoOverlay::createHeading(QWidget* parent)
{
    myHeading = new QLabel(tr("Mit der Ereignis-Gruppierung können Sie einfach und schnell sortieren.", "LABEL"), parent);
    myHeading->setProperty("cssstyle", QStringLiteral("ImporterClusterOverlayHeading"));
    QFont font = myHeading->font();
    // Relative to the font the label starts with: 10 pt becomes 14 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    myHeading->setFont(font);
    myHeading->setAlignment(Qt::AlignHCenter);
    return myHeading;
}

QLabel* KXClusterInfoOverlay::createInfoPixmap(InfoNumber number, QWidget* parent) const
{
    // Indexed by InfoNumber, so the order here has to follow the enumerators.
    static const char* const PICTURES[INFO_COLUMNS] = {"kp_gruppierung_1", "kp_gruppierung_2", "kp_gruppierung_3"};
    auto* label = new QLabel(parent);
    label->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QLatin1String(PICTURES[number]), 'a'));
    return label;
}

QLabel* KXClusterInfoOverlay::createInfoDescription(InfoNumber number, QWidget* parent)
{
    QString text;
    switch (number) {
    case InfoEvents:
        text = tr("Die Ereignis-Gruppierung gliedert Ihre Fotos und Videos in zeitlich zusammengehörende Ordner.");
        break;
    case InfoSlider:
        text = tr("Über einen Schieberegler können Sie einstellen, wie viele Ereignisse (Ordner) Sie wünschen und "
                  "Namen dafür vergeben.");
        break;
    case InfoFolders:
        text = tr("Sie finden die erstellten Ereignisse als Ordner in Ihrem in Schritt 1 angelegten Stammverzeichnis.");
        break;
    }
    auto* label = new QLabel(text, parent);
    label->setProperty("cssstyle", QStringLiteral("ImporterOverlayInfoDescription"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The same width must go into heightForWidth() below, or the minimum height would belong to a
    // different wrapping.
    label->setFixedWidth(DESCRIPTION_WIDTH);
    // A grid gives a wrapped label only the height of its first lines.
    label->setMinimumHeight(label->heightForWidth(DESCRIPTION_WIDTH));
    myDescriptions[number] = label;
    return label;
}

QLabel* KXClusterInfoOverlay::description(InfoNumber number) const
{
    return myDescriptions[number];
}

QPushButton* KXClusterInfoOverlay::createOkButton(QWidget* parent)
{
    myOkButton = new QPushButton(tr("OK", "PUSHBUTTON"), parent);
    myOkButton->setObjectName(QStringLiteral("clusterInfoOkButton"));
    myOkButton->setProperty("cssstyle", QStringLiteral("backAndForward"));
    // With no focus and no auto default, the button is not reached by Tab and does not become a
    // dialog's Enter button.
    myOkButton->setFocusPolicy(Qt::NoFocus);
    myOkButton->setAutoDefault(false);
    myOkButton->setMinimumWidth(100);
    connect(myOkButton, &QPushButton::released, this, &QWidget::close);
    return myOkButton;
}

QPushButton* KXClusterInfoOverlay::createCloseButton(QWidget* parent)
{
    myCloseButton = new QPushButton(parent);
    myCloseButton->setObjectName(QStringLiteral("clusterInfoCloseButton"));
    myCloseButton->setProperty("cssstyle", QStringLiteral("CalendarTemplate_ClosePushButton"));
    myCloseButton->setFocusPolicy(Qt::NoFocus);
    myCloseButton->setAutoDefault(false);
    myCloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    myCloseButton->setToolTip(tr("Schließen", "TOOLTIP"));
    myCloseButton->setFlat(true);
    connect(myCloseButton, &QPushButton::released, this, &QWidget::close);
    return myCloseButton;
}

// Position 0, 0 is the parent's own top left corner, as the overlay is a child and not a window.
// The size is the parent's at the time of the call; without a parent the geometry stays as it is.
void KXClusterInfoOverlay::coverParent()
{
    if (QWidget* window = parentWidget())
        setGeometry(0, 0, window->width(), window->height());
}
