// SPDX-License-Identifier: GPL-3.0-or-later
// TTurnChoice: what a seat does in its turn, decided before any card moves.
#pragma once

#include "rules/CardArray.h"

namespace landlord {

struct TTurnChoice {
  enum class TKind : unsigned char { Nothing, Pass, Play };
  TKind Kind = TKind::Nothing;
  TCardArray Cards;  // the play, for Play

  static TTurnChoice Pass() { return {TKind::Pass, {}}; }
  static TTurnChoice Play(const TCardArray& cards) { return {TKind::Play, cards}; }
};

}  // namespace landlord
