// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowTexts.h"

#include <QStringList>

#include "game/RoundDriver.h"
#include "game/RoundScreen.h"

namespace landlord {

QString WindowTexts::Caption() {
  return tr("桌上地主");
}

QString WindowTexts::Status() {
  return tr("自由软件");
}

QString WindowTexts::Credit() {
  return tr("桌上地主开发组");
}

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

}  // namespace landlord
