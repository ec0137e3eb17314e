#include "ui/components.h"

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
#include "ui/selectlevel/auto_layout.h"
#include "ui/selectlevel/level_item.h"
#include "ui/selectlevel/map_item.h"
#include "ui/selectlevel/select_level_ui.h"

namespace nubo {

void RegisterUiComponents(engine::ComponentRegistry& registry) {
  registry.Add<LoadScene>("LoadScene");
  registry.Add<LoadingUI>("LoadingUI");
  registry.Add<IntroUI>("IntroUI");
  registry.Add<MessageUI>("MessageUI");
  registry.Add<ButtonEvent>("ButtonEvent");
  registry.Add<ChangeValue>("ChangeValue");
  registry.Add<BossProccess>("BossProccess");
  registry.Add<HackShowButtonControl>("HackShowButtonControl");
  registry.Add<InputUI>("InputUI");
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
}

}  // namespace nubo
