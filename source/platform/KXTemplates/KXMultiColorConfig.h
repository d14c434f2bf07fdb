#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>

class QImage;

// The colours of a multi-colour background: a hue (0..359) and how far it
// fades (0..100). Invalid when no colour was chosen. anyMultiColorConfig()
// is the wildcard a filter uses when every colour may be shown.
class KXMultiColorConfig
{
public:
    KXMultiColorConfig(int hue = -1, int fading = -1, bool valid = false) : myHue(hue), myFading(fading), myValid(valid) {}

    int hue() const { return myHue; }
    int fading() const { return myFading; }
    bool isValid() const { return myValid; }
    bool isAny() const { return myValid && myHue == ANY && myFading == ANY; }
    static KXMultiColorConfig anyMultiColorConfig() { return KXMultiColorConfig(ANY, ANY, true); }
    bool operator==(const KXMultiColorConfig& other) const { return myHue == other.myHue && myFading == other.myFading; }
    bool operator!=(const KXMultiColorConfig& other) const { return !(*this == other); }

    // The colour schemes offered since 2021 and the classical ones before.
    static QList<KXMultiColorConfig> configurations2021();
    static QList<KXMultiColorConfig> classicalConfigurations();
    // The image in this scheme's colour: its brightness tinted with the
    // hue, then faded towards white by the fading percentage.
    QImage convertImage(const QImage& image) const;

private:
    static const int ANY = -2;
    int myHue;
    int myFading;
    bool myValid;
};

// Equal configurations hash alike: hue and fading decide.
inline uint qHash(const KXMultiColorConfig& config, uint seed = 0)
{
    return ::qHash(config.hue() * 1000 + config.fading(), seed);
}

Q_DECLARE_METATYPE(KXMultiColorConfig)
