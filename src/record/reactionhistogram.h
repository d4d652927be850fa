#pragma once

#include <QPair>
#include <QVector>

// Reaction times are kept as counts per bucket, so medians over any number of
// answers cost a few hundred rows: 10 ms buckets below 2 s, 100 ms buckets
// up to 60 s, and one bucket for everything slower.
namespace ReactionHistogram {

int bucketOf(int ms);
// The middle of the bucket.
int msOf(int bucket);

// The lower median of (bucket, count) pairs sorted by bucket; -1 when empty.
int median(const QVector<QPair<int, qint64>> &counts);

} // namespace ReactionHistogram
