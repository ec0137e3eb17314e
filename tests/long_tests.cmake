# The longest tests, with their seconds under the sanitizers: ctest starts the costliest first, so that
# none of them is left running alone at the end of a parallel run. Once a build has run its tests,
# ctest keeps their real times and uses those instead.
foreach(entry IN ITEMS
    "LevelCheck.EveryShippedLevelCanBePlayedThrough=82"
    "Solver.WinsTheFirstLevelWithARunThatReplays=71"
    "LostPlayTest.TimeOutShowsTheBannerThenGameOverPaysTheBonusOnceAndGoesHome=42"
    "BossPicture.MidFight=33"
    "Monkey.ASliceOfPlayLogsNoErrorAndEndsWithTheWayHome=28"
    "EndJourneyTest.AWonFirstLevelGoesThroughEveryEndScreenAndPaysEachRewardOnce=27"
    "Runs.TheLooksGeneratorNeverChangesPlay=22"
    "DailyTest.TheBestOfTheDaysLevelIsKeptAcrossPlays=18"
    "Monkey.ASeedReplaysExactlyAndAnotherPlaysOtherwise=17"
    "DailyTest.InvitationPlayVictoryExtraPlayCountdownAndTheNextDay=15"
    "KillTest.EveryFlushedValueSurvivesAKillDuringPlayAndShopping=15")
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 seconds)
  # A name no longer found sets nothing.
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
