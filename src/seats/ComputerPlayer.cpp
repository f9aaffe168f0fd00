// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/ComputerPlayer.h"

#include "seats/MulCard.h"

namespace landlord {

TComputerPlayer::TComputerPlayer(TMulCard& seat) : Seat(seat) {}

}  // namespace landlord
