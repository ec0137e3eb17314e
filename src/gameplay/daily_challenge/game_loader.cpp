/*
 * Replaces the base loader's level request with one from DailyChallengeData.
 */
#include "gameplay/daily_challenge/game_loader.h"

#include "data/daily_challenge_data.h"

namespace nubo::DailyChallenge {

std::shared_ptr<engine::ResourceRequest> GameLoader::GetRequest_Level() {
  // Checked at each request, so a later load may take the other branch.
  return DailyChallengeData::CheckDailyChallenge() ? DailyChallengeData::LoadLevel()
                                                   : DailyChallengeData::LoadLevel_Ads();
}

}  // namespace nubo::DailyChallenge
