#include "record/reactionhistogram.h"

namespace ReactionHistogram {
namespace {

constexpr int fineLimitMs = 2000;
constexpr int fineStepMs = 10;
constexpr int coarseLimitMs = 60000;
constexpr int coarseStepMs = 100;
constexpr int fineBuckets = fineLimitMs / fineStepMs;
constexpr int lastBucket = fineBuckets + (coarseLimitMs - fineLimitMs) / coarseStepMs;

} // namespace

int bucketOf(int ms)
{
    if (ms < 0)
        ms = 0;
    if (ms < fineLimitMs)
        return ms / fineStepMs;
    if (ms < coarseLimitMs)
        return fineBuckets + (ms - fineLimitMs) / coarseStepMs;
    return lastBucket;
}

int msOf(int bucket)
{
    if (bucket < fineBuckets)
        return bucket * fineStepMs + fineStepMs / 2;
    if (bucket < lastBucket)
        return fineLimitMs + (bucket - fineBuckets) * coarseStepMs + coarseStepMs / 2;
    return coarseLimitMs;
}

int median(const QVector<QPair<int, qint64>> &counts)
{
    qint64 total = 0;
    for (const auto &count : counts)
        total += count.second;
    if (total == 0)
        return -1;
    // Zero-based position of the lower median.
    const qint64 position = (total - 1) / 2;
    qint64 seen = 0;
    for (const auto &count : counts) {
        seen += count.second;
        if (seen > position)
            return msOf(count.first);
    }
    return -1;
}

} // namespace ReactionHistogram
