#pragma once
/// When a popup that comes back every so many plays is due.

namespace nubo {

/// Due exactly at the first play count `minPlayCount`, then whenever at least `stepPlayCount` plays
/// have passed since the count of its last showing.
inline bool PlayCountDue(int playCount, int minPlayCount, int stepPlayCount, int lastShowPlayCount) {
  if (playCount == minPlayCount) return true;
  if (playCount < minPlayCount) return false;
  return playCount - lastShowPlayCount >= stepPlayCount;
}

/// The play count at the last showing of the popup kept under `key`; 0 before the first.
int StoredPlayCount(const char* key);
/// Keeps `count` under `key`, written at once.
void StorePlayCount(const char* key, int count);

}  // namespace nubo
