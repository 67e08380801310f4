#pragma once

#include <mutex>
#include <shared_mutex>

namespace nocturo {

// Admits many readers or one writer. One of the readers may be upgradeable: it alone can go on to write.
class ReaderWriterLock {
  friend class ReadWriteLockSlimExtend;

  std::recursive_mutex rightToWrite;
  std::shared_mutex data;
};

// Each runs the action under the lock and answers its result, if it has one.
class ReadWriteLockSlimExtend {
 public:
  static decltype(auto) PerformUsingReadLock(ReaderWriterLock& lock, auto&& action) {
    const std::shared_lock reading(lock.data);
    return action();
  }

  static decltype(auto) PerformUsingWriteLock(ReaderWriterLock& lock, auto&& action) {
    const std::scoped_lock entitled(lock.rightToWrite);
    const std::scoped_lock writing(lock.data);
    return action();
  }

  static decltype(auto) PerformUsingUpgradeableReadLock(ReaderWriterLock& lock, auto&& action) {
    const std::scoped_lock entitled(lock.rightToWrite);
    return action();
  }
};

}  // namespace nocturo
