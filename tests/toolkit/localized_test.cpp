/*
 * Follows a translation from the table on disk to the text on screen. Each scene writes its own
 * table, starts an engine on that folder, stores a language and only then builds the manager,
 * which reads both. The static lookups answer from that manager, so a scene has to be alive while
 * they are called. Later tests add text components and their controller, and check that a change
 * of language reaches them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"
#include "toolkit/csv/csv_deserializer.h"
#include "toolkit/localized/language_control.h"
#include "toolkit/localized/language_text.h"
#include "toolkit/localized/language_text_ui.h"
#include "toolkit/localized/localized_manager.h"

namespace nubo {
namespace {

using testing_support::RunFrames;

// Fourteen languages and a notes column make fifteen cells, the width that Row fills up to. The
// cells of a row must follow this order.
constexpr const char* kHeader =
    "English;Vietnamese;Portuguese;Spanish;French;German;Italian;Korean;Russian;Arabic;Indonesian;"
    "chinese_traditional;Turkish;Japanese;Notes\n";

/// A table row: the English key, then cells by column (empty ones left out at the end).
std::string Row(std::initializer_list<const char*> cells) {
  std::string row;
  int n = 0;
  for (const char* cell : cells) {
    row += n ? ";" : "";
    row += cell;
    ++n;
  }
  // Fills the row up to fifteen cells. Two given cells hold one separator, and thirteen more make
  // the fourteen that fifteen cells need. Cells are not quoted, so a semicolon inside one would
  // shift the rest.
  for (; n < 15; ++n) row += ";";
  return row + "\n";
}

/// A launch with its own table and a manager set up as the game's prefab sets it up.
struct LocalizedScene {
  // The entries are fetched by index in the tests: 0 English, 1 Vietnamese, 2 Korean, 3 Arabic.
  // Vietnamese has no font and Korean no menu name on purpose, to reach the fallbacks.
  explicit LocalizedScene(const std::string& table, const std::string& stored = "English") {
    const std::string dir = testing_support::TempFolder("localized_fixture");
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the engine can read it.
    std::ofstream(dir + "/table.csv") << table;
    auto config = testing_support::LogicConfig();
    config.assetDir = dir;
    engine = std::make_unique<engine::Engine>(config, RegisterAllComponents);
    // Must come before the manager is built, since the manager takes its first language from this
    // key.
    engine->Settings().SetString(LocalizedManager::KEY_LANGUAGE, stored);
    manager = Build(
                  "components:\n"
                  "  LocalizedManager:\n"
                  "    languageAsset: table.csv\n"
                  "    assetFormat: MicrosoftExcel\n"
                  "    defaultLanguage: English\n"
                  "    localizeds:\n"
                  "      - {language: English, font: NotoSans}\n"
                  "      - {name: Tiếng Việt, language: Vietnamese}\n"
                  "      - {language: Korean, font: NotoSansCJK-KR}\n"
                  "      - {language: Arabic, font: NotoSansArabic}\n")
                  ->Find<LocalizedManager>();
  }

  // Parses a prefab and instantiates it without a parent. A failure in either step is reported
  // with its error text and gives null.
  engine::Object* Build(const std::string& yaml) {
    std::string error;
    auto prefab = engine->Assets().Prefabs().Parse(yaml, "scene.yaml", error);
    EXPECT_NE(prefab, nullptr) << error;
    engine::Object* root = prefab ? engine->Assets().Prefabs().Instantiate(*prefab, nullptr, error) : nullptr;
    EXPECT_NE(root, nullptr) << error;
    return root;
  }

  // Declared before the manager pointer, which refers to a component living in this engine and is
  // good only as long as the engine is.
  std::unique_ptr<engine::Engine> engine;
  LocalizedManager* manager = nullptr;
};

// The rows are made for the edge cases: "PLAY" and "play" differ only in case, "coin" has empty
// cells from Portuguese to Italian, the French "{O}" holds a letter instead of a zero, and the
// Korean text puts its placeholder first.
const std::string kTable =
    std::string(kHeader) +
    Row({"PLAY", "CHƠI", "JOGAR", "JUGAR", "JOUER", "SPIELEN", "GIOCA", "플레이", "ИГРАТЬ", "العب", "MAIN",
         "開始", "OYNA", "プレイ"}) +
    Row({"play", "chơi lần hai"}) + Row({"coin", "xu", "", "", "", "", "", "코인"}) +
    Row({"YOU GET {0}", "BẠN NHẬN ĐƯỢC {0}", "", "", "VOUS GAGNEZ {O}", "", "", "{0} 획득!"});

TEST(LocalizedLookup, FindsRowsByTheirDefaultTextIgnoringCase) {
  LocalizedScene s(kTable, "Vietnamese");
  ASSERT_TRUE(s.manager->IsInit());
  // The header is not counted, and the second "play" row is kept even though lookups never reach
  // it.
  EXPECT_EQ(s.manager->Rows().size(), 4u);
  EXPECT_EQ(LocalizedManager::Language("play"), "CHƠI");  // the first of two rows wins
  EXPECT_EQ(LocalizedManager::Language("Coin"), "xu");
  // A text without a row comes back just as it was passed in.
  EXPECT_EQ(LocalizedManager::Language("not in the table"), "not in the table");
  s.manager->SetCurrentLanguage(SystemLanguage::French);
  EXPECT_EQ(LocalizedManager::Language("coin"), "coin");  // an empty cell: the default cell
  EXPECT_EQ(LocalizedManager::Language("pLaY"), "JOUER");
}

// The French cell has "{O}", which is no argument number, so the English text is filled in instead
// and a warning quotes the bad placeholder. The Korean cell is sound and is used.
TEST(LocalizedLookup, ABrokenPlaceholderFallsBackToTheDefaultText) {
  LocalizedScene s(kTable, "French");
  EXPECT_EQ(LocalizedManager::Format("YOU GET {0}", {"50"}), "YOU GET 50");
  bool warned = false;
  for (const auto& line : s.engine->Log().Lines())
    warned |= line.level == engine::LogLevel::Warning && line.text.find("{O}") != std::string::npos;
  EXPECT_TRUE(warned);
  s.manager->SetCurrentLanguage(SystemLanguage::Korean);
  EXPECT_EQ(LocalizedManager::Format("YOU GET {0}", {"50"}), "50 획득!");
}

// Thai is a language the enum knows, but it has neither a column nor an entry here. It stays
// selected, while lookups give the default cell: "PLAY" as the table writes it, not the "play"
// that was asked for.
TEST(LocalizedLanguage, OutsideTheTableEverythingFallsBackToTheDefault) {
  LocalizedScene s(kTable, "Thai");
  EXPECT_EQ(s.manager->CurrentLanguage(), SystemLanguage::Thai);
  EXPECT_EQ(LocalizedManager::Language("play"), "PLAY");
  // The default language's font wins over the one passed in.
  EXPECT_EQ(LocalizedManager::Localized_GetFont(engine::FontRef("NotoSansCJK-JP")).Path(), "NotoSans");
  EXPECT_EQ(LocalizedManager::Localized_GetCurrent(), nullptr);
}

TEST(LocalizedLanguage, FontsComeFromTheLanguageThenTheDefaultThenTheText) {
  LocalizedScene s(kTable, "Korean");
  const engine::FontRef own("NotoSansCJK-JP");
  EXPECT_EQ(LocalizedManager::Localized_GetFont(own).Path(), "NotoSansCJK-KR");
  s.manager->SetCurrentLanguage(SystemLanguage::Vietnamese);  // an entry without a font
  EXPECT_EQ(LocalizedManager::Localized_GetFont(own).Path(), "NotoSans");
  EXPECT_EQ(LocalizedManager::Localized_GetCurrent()->Name(), "Tiếng Việt");
  EXPECT_EQ(LocalizedManager::Localized_Get(2)->Name(), "Korean");  // no menu name: the language's
  EXPECT_EQ(LocalizedManager::Localized_Count(), 4);
}

// A known language without an entry is kept, but a name that is no language at all is replaced by
// the manager's default.
TEST(LocalizedLanguage, StoredNameThatDoesNotParseSelectsTheDefault) {
  LocalizedScene s(kTable, "Klingon");
  EXPECT_EQ(s.manager->CurrentLanguage(), SystemLanguage::English);
}

TEST(LocalizedLanguage, ChangesAreStoredAndAnnouncedOnlyWhenTheyChange) {
  LocalizedScene s(kTable, "English");
  int inits = 0, changes = 0;
  const int id = s.manager->Event_Register([&] { ++inits; }, [&] { ++changes; });
  EXPECT_EQ(inits, 1);  // already initialised: told at once
  EXPECT_EQ(changes, 1);
  // Removing the key makes a write visible: choosing the language already in use must neither
  // announce anything nor put the key back.
  s.engine->Settings().DeleteKey(LocalizedManager::KEY_LANGUAGE);
  s.manager->SetCurrentLanguage(SystemLanguage::English);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(s.engine->Settings().HasKey(LocalizedManager::KEY_LANGUAGE));
  // This overload takes a menu entry; index 3 is Arabic.
  s.manager->SetCurrentLanguage(LocalizedManager::Localized_Get(3));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(s.engine->Settings().GetString(LocalizedManager::KEY_LANGUAGE), "Arabic");
  s.manager->Event_Unregister(id);
  // Both calls come after the unregistering, so the count stays at 2 whatever they select.
  s.manager->SetCurrentLanguage(nullptr);
  s.manager->SetCurrentLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(changes, 2);
}

TEST(LocalizedTable, AMalformedTableIsLoggedAndKeepsTheRowsBeforeIt) {
  // The quoted cell is followed by a line feed and not by a separator, which ends the reading
  // there. The SHOP row after it is never reached, so looking it up gives the key back.
  const std::string table =
      std::string(kHeader) + Row({"PLAY", "CHƠI"}) + "\"HOME\"\n" + Row({"SHOP", "CỬA HÀNG"});
  LocalizedScene s(table, "Vietnamese");
  EXPECT_TRUE(s.manager->IsInit());
  EXPECT_EQ(s.manager->Rows().size(), 1u);
  EXPECT_EQ(LocalizedManager::Language("play"), "CHƠI");
  EXPECT_EQ(LocalizedManager::Language("SHOP"), "SHOP");
  const auto& lines = s.engine->Log().Lines();
  ASSERT_GE(lines.size(), 2u);
  // The parser's own message comes first and the general one last. The 2 counts the rows finished
  // before the break: the header and PLAY.
  EXPECT_EQ(lines[lines.size() - 2].text, "Row ends quoted block prematurely: 2");
  EXPECT_EQ(lines.back().text, LocalizedManager::ERROR_ASSET_FORMAT);
  EXPECT_EQ(lines.back().level, engine::LogLevel::Error);
}

// With no semicolon left, each line is a single cell and the header cannot match its columns. No
// rows are kept, and two errors are logged.
TEST(LocalizedTable, AWrongSeparatorIsReportedAsABadHeader) {
  std::string table = kTable;
  for (char& c : table)
    if (c == ';') c = ',';
  LocalizedScene s(table);
  EXPECT_TRUE(s.manager->Rows().empty());
  EXPECT_EQ(s.engine->Log().ErrorCount(), 2u);
}

TEST(LocalizedTable, TheShippedTableReadsCleanlyInEveryLanguage) {
  auto engine = testing_support::MakeLogicEngine();
  auto* root = engine->Assets().Prefabs().Instantiate("prefabs/localized/localized_manager");
  ASSERT_NE(root, nullptr);
  auto* manager = root->Find<LocalizedManager>();
  EXPECT_EQ(engine->Log().ErrorCount(), 0u);
  for (const auto& line : engine->Log().Lines())
    EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
  EXPECT_GE(manager->Rows().size(), 5u);
  EXPECT_EQ(LocalizedManager::Localized_Count(), 14);
  // Every cell must be filled. Lookups would hide a gap by falling back to the default, so the
  // rows are read directly.
  for (const LanguageDataRow& row : manager->Rows())
    for (const SystemLanguage language : LanguageDataRow::kLanguages)
      EXPECT_FALSE(row.GetValue(language).empty())
          << row.GetValue(SystemLanguage::English) << " in " << LanguageName(language);
  manager->SetCurrentLanguage(SystemLanguage::Turkish);
  // Turkish writes the percent sign before the number, so the placeholder must be filled where the
  // translation puts it.
  EXPECT_EQ(LocalizedManager::Format("LOADING {0}%", {"40"}), "YÜKLENİYOR %40");
  manager->SetCurrentLanguage(SystemLanguage::Japanese);
  // An empty font is passed in, so the name can come only from the manager's entries.
  EXPECT_EQ(LocalizedManager::Localized_GetFont(engine::FontRef()).Path(), "NotoSansCJK-JP");
  EXPECT_EQ(root->Persistent(), true);
}

// Sentence raises only the first letter and Title the first of each word. Neither lowers the rest,
// so "hELLO" becomes "HELLO", and double spaces are kept. Scripts without case come back
// unchanged.
TEST(LanguageCasing, WorksAcrossScripts) {
  struct Case {
    const char* in;
    TextFormat format;
    const char* out;
  };
  const Case cases[] = {
      {"tiếng việt", TextFormat::Upper, "TIẾNG VIỆT"},
      {"ĐANG TẢI", TextFormat::Lower, "đang tải"},
      {"привет мир", TextFormat::Title, "Привет Мир"},
      {"ÇOK GÜZEL", TextFormat::Lower, "çok güzel"},
      {"γεια σου", TextFormat::Upper, "ΓΕΙΑ ΣΟΥ"},
      {"hELLO", TextFormat::Sentence, "HELLO"},
      {"hello World", TextFormat::Sentence, "Hello World"},
      {"level  two one", TextFormat::Title, "Level  Two One"},
      {"a", TextFormat::Title, "A"},
      {"", TextFormat::Sentence, ""},
      {"حصلت على 50", TextFormat::Upper, "حصلت على 50"},
      {"読み込み中", TextFormat::Title, "読み込み中"},
      {"ünlü élan", TextFormat::Title, "Ünlü Élan"},
  };
  for (const Case& c : cases) {
    std::string got;
    switch (c.format) {
      case TextFormat::Lower:
        got = LanguageText::GetValue_Lower(c.in);
        break;
      case TextFormat::Upper:
        got = LanguageText::GetValue_Upper(c.in);
        break;
      case TextFormat::Sentence:
        got = LanguageText::GetValue_Sentence(c.in);
        break;
      case TextFormat::Title:
        got = LanguageText::GetValue_Title(c.in);
        break;
      case TextFormat::None:
        got = c.in;
        break;
    }
    EXPECT_EQ(got, c.out) << c.in;
  }
}

// The controller lists only Coin. Note is left out to show that a text also joins by itself, and
// its wording has no row in the table.
constexpr const char* kScreen = R"(
components:
  LanguageControl: {texts: [Coin]}
children:
  Coin:
    components:
      UiText: {text: coin, font: NotoSansCJK-JP}
      LanguageTextUI: {prefix: "+", format: Upper}
  Note:
    components:
      UiText: {text: not translated}
      LanguageTextUI: {format: Upper}
)";

TEST(LanguageTexts, TranslateThemselvesFromTheirDesignerText) {
  LocalizedScene s(kTable, "Vietnamese");
  engine::Object* screen = s.Build(kScreen);
  RunFrames(*s.engine, 1);
  auto* coin = screen->FindPath("Coin")->Find<engine::UiText>();
  auto* note = screen->FindPath("Note")->Find<engine::UiText>();
  // The prefix is added to the translation and is not part of the lookup, which uses "coin".
  EXPECT_EQ(coin->GetText(), "+XU");
  EXPECT_EQ(coin->Font().Path(), "NotoSans");    // Vietnamese has no font: the default language's
  EXPECT_EQ(note->GetText(), "not translated");  // not in the table: left as it is
  // The texts follow within the call itself; no frame runs before they are checked.
  s.manager->SetCurrentLanguage(SystemLanguage::Korean);
  EXPECT_EQ(coin->GetText(), "+코인");
  EXPECT_EQ(coin->Font().Path(), "NotoSansCJK-KR");
  s.manager->SetCurrentLanguage(SystemLanguage::French);
  EXPECT_EQ(coin->GetText(), "+COIN");  // an empty cell: the default cell, cased
  // Coin is both listed and able to join by itself, yet it is counted once: Coin and Note make 2.
  EXPECT_EQ(LanguageControl::Instance()->Text_Count(), 2);

  // A text made later joins when it starts and is brought up to the language at once.
  engine::Object* later = s.Build("components:\n  UiText: {text: PLAY}\n  LanguageTextUI: {format: Title}\n");
  RunFrames(*s.engine, 1);
  EXPECT_EQ(later->Find<engine::UiText>()->GetText(), "JOUER");  // title case keeps the rest
  EXPECT_EQ(LanguageControl::Instance()->Text_Count(), 3);
  later->Destroy();
  // Destroy takes effect as frames run, so the count is read after one.
  RunFrames(*s.engine, 1);
  EXPECT_EQ(LanguageControl::Instance()->Text_Count(), 2);
}

// In the default language the translation equals the designer's text, but the prefix and the
// casing still have to be applied.
TEST(LanguageTexts, ATextMadeLaterIsCasedInTheDefaultLanguageToo) {
  LocalizedScene s(kTable, "English");
  s.Build(kScreen);
  RunFrames(*s.engine, 1);
  engine::Object* later = s.Build(
      "components:\n  UiText: {text: coin}\n  LanguageTextUI: {prefix: \"+\", format: "
      "Upper}\n");
  RunFrames(*s.engine, 1);
  EXPECT_EQ(later->Find<engine::UiText>()->GetText(), "+COIN");
}

TEST(LanguageTexts, OneControllerAScene) {
  LocalizedScene s(kTable, "Vietnamese");
  s.Build(kScreen);
  // A Ref turns empty once its object is gone, so it can be tested after the second controller has
  // been removed. A plain pointer would dangle.
  const engine::Ref<engine::Object> second = s.Build("components:\n  LanguageControl: {}\n");
  RunFrames(*s.engine, 2);
  EXPECT_FALSE(second);
  ASSERT_NE(LanguageControl::Instance(), nullptr);
  LanguageControl::Instance()->GetObject().Destroy();
  RunFrames(*s.engine, 1);
  EXPECT_EQ(LanguageControl::Instance(), nullptr);
  // The language still changes with no controller in the scene; the call must not reach the
  // destroyed one.
  s.manager->SetCurrentLanguage(SystemLanguage::Korean);  // the gone controller hears nothing
}

}  // namespace
}  // namespace nubo
