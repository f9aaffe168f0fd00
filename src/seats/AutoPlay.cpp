// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/ComputerPlayer.h"

#include "seats/MulCard.h"

namespace landlord {

void TComputerPlayer::AutoPlay(const TCardArray& tablePlay) { Table = &tablePlay; }

}  // namespace landlord
