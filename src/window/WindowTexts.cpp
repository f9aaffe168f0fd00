// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowTexts.h"

#include <QStringList>

#include "game/RoundDriver.h"
#include "game/RoundScreen.h"

namespace landlord {

// Supplies the windows' texts through static functions that hold no state. Most pass a Chinese
// source text to tr(), which looks it up in this class's context at the moment of the call, so a
// translator must be installed before a text is fetched. The source text is the key: changing even
// a space loses its translation until the translation file follows, and functions with the same
// source share one entry. Functions that take an argument fill a placeholder with it or choose a
// text by it.
QString WindowTexts::Caption() {
  return tr("桌上地主");
}

QString WindowTexts::Status() {
  return tr("自由软件");
}

QString WindowTexts::Credit() {
  return tr("桌上地主开发组");
}

// Both values go into one arg call, so a percent sign and digit inside the first could not be
// taken for a placeholder.
QString WindowTexts::CreditLine() {
  return tr("%1制作  %2").arg(Credit(), QStringLiteral("2026"));
}

QString WindowTexts::AboutCredit() {
  return tr("%1，按 GPL-3.0 或更高版本发布 [%2]").arg(Credit(), QStringLiteral("2026"));
}

QStringList WindowTexts::AboutLines() {
  return {tr("三人一桌，一位地主对两位农民。"),
          QString(),
          tr("按 F2 开始新游戏：左键选牌，右键选一串。"),
          tr("先出完手中牌者胜，炸弹和火箭让积分翻倍。"),
          QString(),
          tr("本程序是自由软件，欢迎复制与分享。"),
          tr("祝您玩得开心！")};
}

// A seat outside 1 to 3 gives an empty string, not a fallback name.
QString WindowTexts::SeatName(int seat) {
  switch (seat) {
    case 1:
      return tr("乐乐");
    case 2:
      return tr("笨笨");
    case 3:
      return tr("玩家");
    default:
      return {};
  }
}

// Seat 3 uses the same source text as SeatName, so one translation serves both; seats 1 and 2 have
// their own here.
QString WindowTexts::StartingPlate(int seat) {
  switch (seat) {
    case 1:
      return tr("电脑");
    case 2:
      return tr("青禾");
    case 3:
      return tr("玩家");
    default:
      return {};
  }
}

// Compares with the round driver's caption constants and picks the translated text. An unknown
// caption comes back unchanged, so a new one is shown untranslated until it gets a line here.
QString WindowTexts::ButtonCaption(const std::string& caption) {
  if (caption == kPlayCaption) return tr("出牌");
  if (caption == kPassCaption) return tr("Pass");
  if (caption == kTakeCaption) return tr("当地主");
  if (caption == kDeclineCaption) return tr("不当");
  return QString::fromStdString(caption);
}

QString WindowTexts::GameMenu() {
  return tr("游戏[&G]");
}

QString WindowTexts::NewGame() {
  // The trailing spaces belong to the lookup key, so a translation file must carry them too.
  return tr("开始新游戏    ");
}

QString WindowTexts::ShowScores() {
  return tr("查看积分表");
}

QString WindowTexts::SettingsMenu() {
  return tr("设置");
}

QString WindowTexts::ShowTitle() {
  return tr("显示桌面字样");
}

QString WindowTexts::ComputerLevelMenu() {
  return tr("电脑水平");
}

// The switch has no default, so a compiler that checks enum switches can point out a new
// PlayerKind; until it is handled, its name is empty.
QString WindowTexts::ComputerLevelName(PlayerKind kind) {
  switch (kind) {
    case PlayerKind::Classic:
      return tr("经典");
    case PlayerKind::Fair:
      return tr("公平");
    case PlayerKind::Expert:
      return tr("高手");
  }
  return {};
}

// Named in both languages: whoever cannot read the one shown finds the way back.
QString WindowTexts::LanguageMenu() {
  return tr("语言 / Language");
}

QString WindowTexts::SystemLanguage() {
  return tr("跟随系统");
}

QString WindowTexts::ChineseLanguage() {
  // Not passed to tr(), so the name stays the same whatever translation is loaded.
  return QStringLiteral("中文");
}

QString WindowTexts::EnglishLanguage() {
  return QStringLiteral("English");
}

QString WindowTexts::LanguageHint() {
  return tr("下次启动时生效");
}

QString WindowTexts::LanguageChanged() {
  return tr("所选语言将在下次启动游戏时生效。");
}

QString WindowTexts::LanguageNotStored() {
  return tr("无法保存语言设置：设置文件不可写。");
}

QString WindowTexts::Exit() {
  return tr("退出");
}

QString WindowTexts::AboutMenu() {
  return tr("关于[&A]");
}

QString WindowTexts::Help() {
  return tr("帮助");
}

QString WindowTexts::About() {
  return tr("关于");
}

QString WindowTexts::ScoreTitle() {
  return tr("积分表");
}

QString WindowTexts::ContinuePlaying() {
  return tr("继续玩");
}

QString WindowTexts::StopPlaying() {
  return tr("不玩了");
}

// ScoreTableModel::Cell calls it for the vertical headings: round 3 gives "第3局".
QString WindowTexts::RoundHeading(int round) {
  return tr("第%1局").arg(round);
}

QString WindowTexts::LandlordHeading() {
  return tr("地主");
}

QString WindowTexts::BombHeading() {
  return tr("炸弹数");
}

QString WindowTexts::AboutTitle() {
  return tr("关于《%1》").arg(Caption());
}

QString WindowTexts::ChooseDeal() {
  return tr("选择牌局...");
}

QString WindowTexts::RoundLog() {
  return tr("本局记录");
}

QString WindowTexts::ReplayRound() {
  return tr("重玩本局");
}

QString WindowTexts::DealPanel(const QString& number) {
  return tr("牌局 %1").arg(number);
}

QString WindowTexts::ChooseDealTitle() {
  return tr("选择牌局");
}

QString WindowTexts::ChooseDealPrompt(const QString& largest) {
  return tr("牌局编号（0 至 %1）：").arg(largest);
}

QString WindowTexts::Cancel() {
  return tr("取消");
}

// Same source text as RoundLog, so the two cannot be translated differently without a
// disambiguation.
QString WindowTexts::RoundLogTitle() {
  return tr("本局记录");
}

QString WindowTexts::ResumeQuestion() {
  return tr("继续上次的牌局?");
}

QString WindowTexts::ResumeScoresQuestion() {
  return tr("上次的牌局无法复原，积分表还在。带着积分表继续玩吗?");
}

QString WindowTexts::StateSetAside(const QString& path) {
  return tr("上次的牌局无法读取，已另存为 %1").arg(path);
}

QString WindowTexts::StateNotSaved() {
  return tr("牌局无法保存");
}

QString WindowTexts::Ok() {
  return tr("确  定");
}

QString WindowTexts::HomePageLabel() {
  return tr("更新主页：");
}

QString WindowTexts::EmailLabel() {
  return tr("联系邮箱：");
}

QString WindowTexts::HomePageHint() {
  return tr("点这里访问更新主页");
}

QString WindowTexts::EmailHint() {
  return tr("点这里给我来信");
}

// The numbers must stay in step with PlayAids::Aid. 6 has no case of its own and, like every
// number not listed, gives the default text.
QString WindowTexts::AidName(int aid) {
  switch (aid) {
    case 0:
      return tr("提示按钮");
    case 1:
      return tr("显示牌数");
    case 2:
      return tr("选牌提示");
    case 3:
      return tr("键盘出牌");
    case 4:
      return tr("标出轮到谁");
    case 5:
      return tr("局终小结");
    case 7:
      return tr("记牌器");
    case 8:
      return tr("显示底牌");
    case 9:
      return tr("桌面清晰");
    default:
      return tr("记录统计");
  }
}

// Takes 1 to 15. The jokers, 14 and 15, return before the table is read; the other values index it
// from 1, so 1 gives "3", 11 gives "K" and 13 gives "2". Values outside that range have no entry.
QString WindowTexts::CounterValue(int value) {
  if (value == 14) return tr("小王");
  if (value == 15) return tr("大王");
  static const char* const kNames[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
  return QString::fromLatin1(kNames[value - 1]);
}

QString WindowTexts::ConfirmNewGameSetting() {
  return tr("新游戏前询问");
}

QString WindowTexts::ConfirmNewGameQuestion() {
  return tr("放弃这一局，开始新游戏吗？");
}

QString WindowTexts::NewGameYes() {
  return tr("新游戏");
}

QString WindowTexts::NewGameNo() {
  return tr("接着玩");
}

QString WindowTexts::DoNotAskAgain() {
  return tr("不再询问");
}

QString WindowTexts::Multiple(int multiple) {
  return tr("倍数 ×%1").arg(multiple);
}

QString WindowTexts::RoundResult(bool won, int points, int multiple) {
  // Only a gain needs its sign added: 6 becomes "+6", while -6 and 0 are already complete as
  // numbers.
  const QString signedPoints = points > 0 ? QStringLiteral("+%1").arg(points) : QString::number(points);
  // Two whole sentences, not one with a changed word, so each can be translated freely. A win of 6
  // at multiple 2 gives "你赢了！本局 +6 分，倍数 ×2".
  return (won ? tr("你赢了！本局 %1 分，%2") : tr("你输了。本局 %1 分，%2"))
      .arg(signedPoints, Multiple(multiple));
}

QString WindowTexts::StatisticsMenu() {
  return tr("统计");
}

QString WindowTexts::StatisticsTitle() {
  return tr("统计");
}

QString WindowTexts::StatisticsLabel(int row) {
  switch (row) {
    case 0:
      return tr("已玩局数：");
    case 1:
      return tr("当地主赢：");
    case 2:
      return tr("当农民赢：");
    default:
      return tr("累计积分：");
  }
}

QString WindowTexts::StatisticsReset() {
  return tr("重新统计");
}

QString WindowTexts::PaceMenu() {
  return tr("节奏");
}

// 0 is fast and 1 normal; any other number gives slow.
QString WindowTexts::PaceName(int pace) {
  switch (pace) {
    case 0:
      return tr("快");
    case 1:
      return tr("正常");
    default:
      return tr("慢");
  }
}

QString WindowTexts::ZoomMenu() {
  return tr("缩放");
}

QString WindowTexts::ZoomName(int percent) {
  // The second percent sign has no digit after it, so arg leaves it: 150 gives "150 %".
  return tr("%1 %").arg(percent);
}

QString WindowTexts::ToBeat() {
  return tr("待压");
}

QString WindowTexts::HintCaption() {
  return tr("提示");
}

QString WindowTexts::CardCount(int count) {
  return tr("%1张").arg(count);
}

QString WindowTexts::NothingBeats() {
  return tr("没有牌大过上家");
}

QString WindowTexts::NotAPattern() {
  return tr("选的牌不成牌型");
}

QString WindowTexts::DoesNotBeat() {
  return tr("选的牌管不上");
}

QString WindowTexts::Playable() {
  return tr("可以出牌");
}

QString WindowTexts::HelpTitle() {
  return tr("帮助");
}

QString WindowTexts::HelpHowToPlay() {
  // One rich text under one key: a translation must repeat the tags as well as the words.
  return tr("<h3>怎样玩</h3><p>三人一桌，一副牌五十四张。每人发十七张，余下三张是底牌。</p><p><b>叫地主</b>：发牌后依次询问是否当地主。当地主的一方拿走三张底牌，底牌翻开给大家看；另两位是农民，联手对抗地主。</p><p><b>出牌</b>：地主先出。以后依次轮流，每人要么出一手同牌型、同张数而更大的牌，要么不出。两位都不出时，最后出牌的人重新任意出一手。</p><p><b>大小</b>：单牌从小到大为 3 4 5 6 7 8 9 10 J Q K A 2 小王 大王，花色不分大小。同牌型比主要部分的点数；顺子、连对、飞机还要张数相同。炸弹大过其他牌型，火箭最大。</p><p><b>胜负</b>：谁先出完手中的牌，谁的一方获胜。每出一个炸弹或火箭，本局的分数翻倍。</p>");
}

QString WindowTexts::HelpPatternsHeading() {
  return tr("<h3>牌型</h3>");
}

// The numbers are shared with HelpPatternRule: a pattern added or moved must change in both
// switches, or a name no longer matches its rule. Anything outside 0 to 11 gives the rocket.
QString WindowTexts::HelpPatternName(int pattern) {
  switch (pattern) {
    case 0:
      return tr("单张");
    case 1:
      return tr("对子");
    case 2:
      return tr("三张");
    case 3:
      return tr("三带一");
    case 4:
      return tr("三带一对");
    case 5:
      return tr("顺子");
    case 6:
      return tr("连对");
    case 7:
      return tr("飞机");
    case 8:
      return tr("飞机带单张");
    case 9:
      return tr("飞机带对子");
    case 10:
      return tr("四带二");
    case 11:
      return tr("炸弹");
    default:
      return tr("火箭");
  }
}

QString WindowTexts::HelpPatternRule(int pattern) {
  switch (pattern) {
    case 0:
      return tr("任意一张牌。");
    case 1:
      return tr("两张同点数的牌。");
    case 2:
      return tr("三张同点数的牌。");
    case 3:
      return tr("三张同点数的牌，带一张其他牌。");
    case 4:
      return tr("三张同点数的牌，带一对。");
    case 5:
      return tr("五张或更多点数相连的单牌，从3到A，不含2和王。");
    case 6:
      return tr("三对或更多点数相连的对子，不含2和王。");
    case 7:
      return tr("两个或更多点数相连的三张，不含2和王。");
    case 8:
      return tr("飞机，每个三张带一张单牌。");
    case 9:
      return tr("飞机，每个三张带一对。");
    case 10:
      return tr("四张同点数的牌，带两张单牌或两对。");
    case 11:
      return tr("四张同点数的牌。炸弹大过除火箭和更大的炸弹以外的一切牌。");
    default:
      return tr("小王和大王。火箭大过一切牌。");
  }
}

QString WindowTexts::HelpClose() {
  return tr("关闭");
}

}  // namespace landlord
