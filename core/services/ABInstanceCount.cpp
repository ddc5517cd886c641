/*
 * Keeps one atomic 16-bit counter, raised by both constructors and lowered by the destructor,
 * across threads.
 */
#include "core/services/ABInstanceCount.h"

#include <atomic>

namespace {
std::atomic<int16_t> liveCount{0};
}

CABInstanceCount::CABInstanceCount() { ++liveCount; }

CABInstanceCount::CABInstanceCount(const CABInstanceCount&) { ++liveCount; }

CABInstanceCount::~CABInstanceCount() { --liveCount; }

int CABInstanceCount::Get() { return liveCount.load(); }
