/*
 * Ties each component class of the screens layer to a text name in the engine's registry. The
 * function only fills the registry it is given: it keeps no state and creates no component itself.
 * A class is registered by its type and a literal name, so adding a screen component takes both
 * its header above and a line here.
 */
#include "ui/components.h"

#include "ui/daily_challenge/game_over_ui.h"
#include "ui/daily_challenge/game_play_ui.h"
#include "ui/daily_challenge/game_victory_ui.h"
#include "ui/endlevel/game_reward_ui.h"
#include "ui/endlevel/game_victory_ui.h"
#include "ui/endlevel/reward_item.h"
#include "ui/endlevel/star_burst.h"
#include "ui/endlevel/unlock_skin_ui.h"
#include "ui/frame/intro_ui.h"
#include "ui/frame/load_scene.h"
#include "ui/frame/loading_ui.h"
#include "ui/frame/message_ui.h"
#include "ui/gameplay/boss_proccess.h"
#include "ui/gameplay/button_event.h"
#include "ui/gameplay/change_value.h"
#include "ui/gameplay/game_play_ui.h"
#include "ui/gameplay/hack_show_button_control.h"
#include "ui/gameplay/input_ui.h"
#include "ui/home/btn_daily_challenge.h"
#include "ui/home/btn_lucky_whell.h"
#include "ui/home/daily_challenge_ui.h"
#include "ui/home/home_ui.h"
#include "ui/home/scale_background.h"
#include "ui/home/setting_ui.h"
#include "ui/luckywheel/anim_nubo_control.h"
#include "ui/luckywheel/lucky_wheel_control.h"
#include "ui/luckywheel/lucky_wheel_item.h"
#include "ui/luckywheel/lucky_wheel_lock.h"
#include "ui/luckywheel/lucky_wheel_ui.h"
#include "ui/over/game_over_ui.h"
#include "ui/over/game_rescue_ui.h"
#include "ui/over/game_time_out_ui.h"
#include "ui/pause/button_edit.h"
#include "ui/pause/frame_size_edit.h"
#include "ui/pause/game_edit_ui.h"
#include "ui/pause/game_pause_ui.h"
#include "ui/popups/coming_soon_ui.h"
#include "ui/popups/push_game_ui.h"
#include "ui/popups/rate_ui.h"
#include "ui/popups/update_ui.h"
#include "ui/selectlevel/auto_layout.h"
#include "ui/selectlevel/level_item.h"
#include "ui/selectlevel/map_item.h"
#include "ui/selectlevel/select_level_ui.h"
#include "ui/shop/button_tap.h"
#include "ui/shop/frame_shop.h"
#include "ui/shop/frame_store.h"
#include "ui/shop/item_coin.h"
#include "ui/shop/item_skill.h"
#include "ui/shop/item_skin.h"
#include "ui/shop/item_weapon.h"
#include "ui/shop/shop_ui.h"

namespace nubo {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  // The names are literals and do not follow the C++ identifiers: renaming a class leaves its
  // registered name as it was, and changing a literal changes the name even though the class stays
  // the same.
  registry.Add<LoadScene>("LoadScene");
  registry.Add<LoadingUI>("LoadingUI");
  registry.Add<IntroUI>("IntroUI");
  registry.Add<MessageUI>("MessageUI");
  registry.Add<ButtonEvent>("ButtonEvent");
  registry.Add<ChangeValue>("ChangeValue");
  // The literal repeats the class's spelling letter for letter, as BtnLuckyWhell does below.
  // Correcting one of these strings alone would register the class under a different name.
  registry.Add<BossProccess>("BossProccess");
  registry.Add<HackShowButtonControl>("HackShowButtonControl");
  registry.Add<InputUI>("InputUI");
  // The prefix stands for the nested namespace, with a dot in place of the double colon. It keeps
  // this screen apart from the daily one, whose class is also called GamePlayUI.
  registry.Add<UI::GamePlayUI>("UI.GamePlayUI");
  registry.Add<HomeUI>("HomeUI");
  registry.Add<BtnDailyChallenge>("BtnDailyChallenge");
  registry.Add<BtnLuckyWhell>("BtnLuckyWhell");
  registry.Add<ScaleBackground>("ScaleBackground");
  registry.Add<DailyChallengeUI>("DailyChallengeUI");
  registry.Add<SettingUI>("SettingUI");
  registry.Add<SelectLevelUI>("SelectLevelUI");
  registry.Add<MapItem>("MapItem");
  registry.Add<LevelItem>("LevelItem");
  registry.Add<AutoLayout>("AutoLayout");
  registry.Add<GameTimeOutUI>("GameTimeOutUI");
  // This is the main game's class. The daily screen derives from it and is registered separately
  // near the end, under a prefixed name.
  registry.Add<GameOverUI>("GameOverUI");
  registry.Add<GameRescueUI>("GameRescueUI");
  registry.Add<GamePauseUI>("GamePauseUI");
  registry.Add<GameEditUI>("GameEditUI");
  registry.Add<ButtonEdit>("ButtonEdit");
  registry.Add<FrameSizeEdit>("FrameSizeEdit");
  registry.Add<UnlockSkinUI>("UnlockSkinUI");
  registry.Add<RewardItem>("RewardItem");
  registry.Add<GameRewardUI>("GameRewardUI");
  registry.Add<StarBurst>("StarBurst");
  registry.Add<GameVictoryUI>("GameVictoryUI");
  registry.Add<RateUI>("RateUI");
  registry.Add<PushGameUI>("PushGameUI");
  registry.Add<ShopUI>("ShopUI");
  registry.Add<ButtonTap>("ButtonTap");
  registry.Add<FrameShop>("FrameShop");
  registry.Add<FrameStore>("FrameStore");
  registry.Add<ItemCoin>("ItemCoin");
  registry.Add<ItemSkill>("ItemSkill");
  registry.Add<ItemSkin>("ItemSkin");
  registry.Add<ItemSkinComingSoon>("ItemSkinComingSoon");
  registry.Add<ItemWeapon>("ItemWeapon");
  registry.Add<LuckyWheelUI>("LuckyWheelUI");
  registry.Add<LuckyWheelControl>("LuckyWheelControl");
  // Item alone would say little in a flat list of names, so this one carries its namespace too.
  registry.Add<LuckyWheel::Item>("LuckyWheel.Item");
  registry.Add<AnimNuboControl>("AnimNuboControl");
  registry.Add<LuckyWheelLock>("LuckyWheelLock");
  registry.Add<UpdateUI>("UpdateUI");
  registry.Add<ComingSoonUI>("ComingSoonUI");
  // Inside nubo these three share their short names with other classes, so both the type and the
  // string need the qualifier. Without it, GameOverUI here would name the main game's screen.
  registry.Add<DailyChallenge::GamePlayUI>("DailyChallenge.GamePlayUI");
  registry.Add<DailyChallenge::GameOverUI>("DailyChallenge.GameOverUI");
  registry.Add<DailyChallenge::GameVictoryUI>("DailyChallenge.GameVictoryUI");
}

}  // namespace nubo
