// SPDX-License-Identifier: GPL-3.0-or-later
// TurnChoice: what a seat does in its turn, decided before any card moves.
#pragma once

#include "rules/CardTally.h"

namespace landlord {

struct TurnChoice {
  enum class Action : unsigned char { Nothing, Pass, Play };
  Action Kind = Action::Nothing;
  CardTally Cards;  // the play, for Play

  static TurnChoice Pass() { return {Action::Pass, {}}; }
  static TurnChoice Play(const CardTally& cards) { return {Action::Play, cards}; }
};

}  // namespace landlord
