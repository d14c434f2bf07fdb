#pragma once

#include "KXAutoBookRankingController.h"

#include <QDateTime>
#include <QHash>

#include <random>

// Holiday collections made in the tests: days of photos in scenes of their own,
// bursts of three to five near-identical shots, pairs of a sharp photo and
// its blurred copy, portrait and landscape photos. The ranking sees them
// through its facts source, as it sees the analysis of real files.
namespace KXHolidayCollection {

const int PRINT_SIZE = 160;
const qint64 HOUR = 3600 * 1000;

enum class Kind { Single, Burst, Sharp, Blurred };

struct Shot
{
    KXPhotoAnalysis facts;
    int day = 0;
    int burst = -1; // the burst a shot belongs to
    Kind kind = Kind::Single;
};

class Holiday
{
public:
    // Each day holds cycles of four scenes: a single, a burst, a single and a sharp/blurred pair.
    explicit Holiday(const QVector<int>& cyclesPerDay)
    {
        std::mt19937 random(4711);
        const qint64 start = QDateTime(QDate(2024, 7, 1), QTime(8, 0), Qt::UTC).toMSecsSinceEpoch();
        for (int day = 0; day < cyclesPerDay.size(); ++day) {
            qint64 time = start + day * 24 * HOUR;
            for (int cycle = 0; cycle < cyclesPerDay.at(day); ++cycle) {
                add(day, Kind::Single, scene(random), time, 1, random);
                const int burstSize = 3 + (myBursts % 3);
                add(day, Kind::Burst, scene(random), time += 12 * 60000, burstSize, random);
                add(day, Kind::Single, scene(random), time += 12 * 60000, 1, random);
                const QVector<float> twins = scene(random);
                add(day, Kind::Sharp, twins, time += 12 * 60000, 1, random);
                add(day, Kind::Blurred, twins, time + 2000, 1, random);
                time += 12 * 60000;
            }
        }
    }

    QVector<Shot> shots;
    int bursts() const { return myBursts; }

    KXFotoList fotos() const
    {
        KXFotoList list;
        for (const Shot& shot : shots)
            list << KXFoto(shot.facts.id);
        return list;
    }

    int dayOf(const KXFoto& foto) const { return shots.at(myIndex.value(foto.path())).day; }
    const Shot& shotOf(const KXFoto& foto) const { return shots.at(myIndex.value(foto.path())); }

    KXAutoBookRankingController::FactsSource source() const
    {
        return [this](const KXFotoList& fotos, bool) {
            QVector<KXPhotoAnalysis> facts;
            for (const KXFoto& foto : fotos)
                facts << shots.at(myIndex.value(foto.path())).facts;
            return facts;
        };
    }

private:
    static QVector<float> scene(std::mt19937& random)
    {
        std::normal_distribution<float> normal;
        QVector<float> print(PRINT_SIZE);
        for (float& value : print)
            value = normal(random);
        return print;
    }

    void add(int day, Kind kind, const QVector<float>& print, qint64 time, int count, std::mt19937& random)
    {
        std::normal_distribution<float> noise(0.0f, 0.05f);
        std::uniform_real_distribution<double> quality(0.55, 0.9);
        const int burst = kind == Kind::Burst ? myBursts++ : -1;
        for (int i = 0; i < count; ++i) {
            Shot shot;
            shot.day = day;
            shot.burst = burst;
            shot.kind = kind;
            KXPhotoAnalysis& facts = shot.facts;
            facts.id = QStringLiteral("/holiday/day%1/IMG_%2.jpg").arg(day + 1, 2, 10, QLatin1Char('0'))
                           .arg(shots.size(), 4, 10, QLatin1Char('0'));
            const bool portrait = shots.size() % 5 == 0;
            facts.width = portrait ? 3000 : 4000;
            facts.height = portrait ? 4000 : 3000;
            facts.takenMs = time + i * 1000;
            facts.analysed = true;
            facts.sharpness = kind == Kind::Blurred ? 0.1 : 0.8;
            facts.aesthetics = kind == Kind::Blurred ? 0.2 : quality(random);
            for (float value : print)
                facts.featurePrint << value + noise(random);
            myIndex.insert(facts.id, shots.size());
            shots << shot;
        }
    }

    int myBursts = 0;
    QHash<QString, int> myIndex;
};

} // namespace KXHolidayCollection
