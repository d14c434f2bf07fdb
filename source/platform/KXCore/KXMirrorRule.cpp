/*
 * Makes and recognises marked names: "A" mirrored with 2 becomes "A ~gespiegelt-2". Only the
 * endings for 1 and 2 are recognised, not one for both together (3).
 */
#include "KXMirrorRule.h"

namespace {
const QString MARK = QStringLiteral(" ~gespiegelt-");
}

QString KXMirrorRule::mirroredName(const QString& name, int mirroring)
{
    return name + MARK + QString::number(mirroring);
}

bool KXMirrorRule::isMirroredTemplate(const QString& name)
{
    return name.endsWith(MARK + QString::number(Vertical)) || name.endsWith(MARK + QString::number(Horizontal));
}
