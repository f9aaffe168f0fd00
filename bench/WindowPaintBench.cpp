// SPDX-License-Identifier: GPL-3.0-or-later
// How long the main window takes to paint all of itself with a dealt table, at each zoom: the
// window's client drawn whole into a picture, as a full repaint on the screen draws it. Runs on
// the offscreen platform unless another is chosen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "game/CardTable.h"
#include "graphics/QtCardStage.h"
#include "rules/Random.h"
#include "window/MainWindow.h"
#include "window/WindowZoom.h"

namespace landlord {
namespace {

constexpr std::uint32_t kDealSeed = 7;
constexpr int kDealtToSeats = 51;

void Deal(MainWindow& window) {
  window.Stage().SetHurry([] { return true; });
  CardTable& table = window.Table();
  table.deck.CreateCards(&window.Stage());
  RandomSource().SetSeed(kDealSeed);
  table.Hand(1).SetFaceDown(true);
  table.Hand(2).SetFaceDown(true);
  table.deck.SetVisible(true);
  table.deck.Shuffle();
  for (int i = 0; i < kDealtToSeats; ++i)
    RunNow(table.Hand(i % kSeatCount + 1).AddCard(*table.deck.NextCard()));
  for (int k = 1; k <= kSeatCount; ++k)
    RunNow(table.Kept(k).AddCard(*table.deck.NextCard()));
  table.deck.SetVisible(false);
  RunNow(table.Hand(kHumanSeat).Arrange());
}

void BM_PaintWindow(benchmark::State& state) {
  MainWindow window;
  window.ActivateOnShow = false;
  Deal(window);
  window.windowZoom->SetPercent(static_cast<int>(state.range(0)));
  window.show();
  QCoreApplication::processEvents();
  QWidget* shown = window.centralWidget();
  for (auto _ : state)
    benchmark::DoNotOptimize(shown->grab());
}
BENCHMARK(BM_PaintWindow)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace landlord

// The run has a settings folder of its own: the zoom chosen here is not the user's.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
