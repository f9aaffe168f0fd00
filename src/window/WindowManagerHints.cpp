// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowManagerHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>

#ifdef LANDLORD_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace landlord {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1U << 0;
constexpr std::uint32_t kHintsDecorations = 1U << 1;
constexpr std::uint32_t kFunctionMove = 1U << 2;
constexpr std::uint32_t kFunctionMinimize = 1U << 3;
constexpr std::uint32_t kFunctionClose = 1U << 5;
constexpr std::uint32_t kDecorationBorder = 1U << 1;
constexpr std::uint32_t kDecorationTitle = 1U << 3;
constexpr std::uint32_t kDecorationMenu = 1U << 4;
constexpr std::uint32_t kDecorationMinimize = 1U << 5;

// Fills the five words of the property; the first marks functions and decorations as the valid
// ones. Move and Close give functions 4 + 32 = 36 and decorations 2 + 8 + 16 = 26, so the result
// is {3, 36, 26, 0, 0}. With no action at all, the border and title remain.
std::array<std::uint32_t, 5> MotifHints(FrameActions actions) {
  std::uint32_t functions = 0;
  std::uint32_t decorations = kDecorationBorder | kDecorationTitle;
  if (actions & FrameAction::Move) functions |= kFunctionMove;
  if (actions & FrameAction::Minimize) {
    functions |= kFunctionMinimize;
    decorations |= kDecorationMinimize;
  }
  if (actions & FrameAction::Close) {
    functions |= kFunctionClose;
    decorations |= kDecorationMenu;
  }
  return {kHintsFunctions | kHintsDecorations, functions, decorations, 0, 0};
}

void WriteHints(QWidget& window, FrameActions actions) {
#ifdef LANDLORD_WITH_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // The interface is null on another platform such as Wayland, and the window is then left as it
  // is.
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  // The 0 asks the server to create the atom if it does not exist; the call waits for the reply,
  // which the caller must free.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
  if (atom == nullptr) return;
  const std::array<std::uint32_t, 5> hints = MotifHints(actions);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                      atom->atom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
  std::free(atom);
  // Requests are buffered, so this sends the change without waiting for later traffic.
  xcb_flush(connection);
#else
  (void)window;
  (void)actions;
#endif
}

// Qt writes its own hints when it makes the native window and when the flags change; these are
// written over them as the window is shown, before it is mapped.
class HintWriter final : public QObject {
 public:
  HintWriter(QWidget& window, FrameActions actions) : QObject(&window), Window(window), Actions(actions) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &Window && event->type() == QEvent::Show) WriteHints(Window, Actions);
    return false;
  }

 private:
  QWidget& Window;
  FrameActions Actions;
};

}  // namespace

// Call it once per window: Qt runs the filter installed last first, so the hints of an earlier
// call would be written last and stay.
void OfferOnly(QWidget& window, FrameActions actions) {
  new HintWriter(window, actions);
}

}  // namespace landlord
