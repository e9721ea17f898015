/*
 * Builds a modal message box from a prompt and a flags word, and returns the button that was
 * chosen. The constructor picks the buttons, measures the wrapped prompt, sizes the form around it
 * and installs the handlers. A button's click or the close box stores the answer in result_, which
 * MsgBox reads once ShowModal returns.
 */
#include "platform/ui/MsgBox.h"

#include <algorithm>

#include "platform/ui/Fonts.h"

namespace ard::ui {

namespace {

// Results fill the array from the left; unused places stay 0, which no button gives.
struct ButtonSet {
  int count;
  int results[3];
  int cancel;  // what Escape and the close box give; 0: neither works
};

ButtonSet ButtonsFor(int flags) {
  // The low three bits choose the set: vbYesNo with vbQuestion is 4 + 32 = 36, and 36 & 7 is 4.
  // Other values get a lone OK, which Escape also gives.
  switch (flags & 7) {
    case vbOKCancel: return {2, {vbOK, vbCancel, 0}, vbCancel};
    case vbAbortRetryIgnore: return {3, {vbAbort, vbRetry, vbIgnore}, 0};
    case vbYesNoCancel: return {3, {vbYes, vbNo, vbCancel}, vbCancel};
    case vbYesNo: return {2, {vbYes, vbNo, 0}, 0};
    case vbRetryCancel: return {2, {vbRetry, vbCancel, 0}, vbCancel};
    default: return {1, {vbOK, 0, 0}, vbOK};
  }
}

const char* CaptionFor(int result) {
  switch (result) {
    // The program's users read Vietnamese, pupils of six among them.
    case vbOK: return "Đồng ý";
    case vbCancel: return "Hủy";
    case vbAbort: return "Dừng";
    case vbRetry: return "Thử lại";
    case vbIgnore: return "Bỏ qua";
    case vbYes: return "Có";
    case vbNo: return "Không";
    default: return "";
  }
}

// Metrics of the platform's message box at 96 dpi, in twips.
constexpr int kMargin = 180;
constexpr int kIconSize = 480;
constexpr int kButtonWidth = 1125;
constexpr int kButtonHeight = 345;
constexpr int kButtonGap = 90;
constexpr int kMaxTextWidth = kMessageBoxTextWidth;

}  // namespace

FontSpec MessageBoxFont() { return FontSpec{}; }

MsgBoxForm::MsgBoxForm(std::string_view prompt, int flags, std::string_view title)
    : Form(kName), lblPrompt(this, "lblPrompt"), cmdButton(this, "cmdButton"), flags_(flags) {
  SetCaption(title);
  SetBorderStyle(3);
  SetStartUpPosition(1);
  SetMinButton(false);
  SetMaxButton(false);
  ButtonSet set = ButtonsFor(flags);
  cancelResult_ = set.cancel;
  SetControlBox(true);

  // With an icon the text starts at 180 + 480 + 180 = 840 twips, otherwise at 180.
  int textLeft = kMargin + (IconKind() ? kIconSize + kMargin : 0);
  lblPrompt.SetBackStyle(0);
  lblPrompt.SetFont(MessageBoxFont());
  std::string text(prompt);
  int natural = TextWidthTwips(lblPrompt.Font(), text);
  lblPrompt.Move(textLeft, kMargin, std::min(std::max(natural, 1), kMaxTextWidth), 0);
  lblPrompt.SetWordWrap(true);
  lblPrompt.SetAutoSize(true);
  // Set last, after font, width, wrapping and auto-size, because the layout below reads the
  // label's height for the wrapped text.
  lblPrompt.SetCaption(text);

  int bodyHeight = std::max(lblPrompt.Height(), IconKind() ? kIconSize : 0);
  // Three buttons take 3 * 1125 + 2 * 90 = 3555 twips, so even a short prompt gives a client width
  // of at least 3915.
  int buttonsWidth = set.count * kButtonWidth + (set.count - 1) * kButtonGap;
  int clientWidth = std::max(lblPrompt.Left() + lblPrompt.Width() + kMargin, buttonsWidth + 2 * kMargin);
  int buttonsTop = kMargin + bodyHeight + kMargin;
  int clientHeight = buttonsTop + kButtonHeight + kMargin;
  // Bits 8 and 9 number the default button from 0: 256 means the second. A number beyond the set
  // falls back to its last button.
  int defaultIndex = std::min((flags >> 8) & 3, set.count - 1);
  int left = (clientWidth - buttonsWidth) / 2;
  for (int i = 0; i < set.count; ++i) {
    results_[i] = set.results[i];
    CommandButton& b = cmdButton.Add(i);
    b.SetCaption(CaptionFor(set.results[i]));
    b.Move(left + i * (kButtonWidth + kButtonGap), buttonsTop, kButtonWidth, kButtonHeight);
    if (i == defaultIndex) b.SetDefault(true);
    if (set.results[i] == set.cancel) b.SetCancel(true);
  }
  // The layout above measures the client area, while Move sets the outer size, so the frame is
  // added.
  FrameMetrics m = Frame();
  Move(0, 0, clientWidth + m.left + m.right, clientHeight + m.top + m.bottom);

  cmdButton.On(&CommandButton::Click, [this](int i) {
    // Stored before Unload, so that QueryUnload finds an answer and does not refuse the closing.
    result_ = results_[i];
    Unload();
  });
  // defaultIndex is captured by value, since the handler runs after the constructor has returned.
  Activate = [this, defaultIndex] { cmdButton[defaultIndex].SetFocus(); };
  QueryUnload = [this](int& cancel, int mode) {
    if (mode != kUnloadControlMenu || result_) return;
    if (cancelResult_)
      result_ = cancelResult_;
    else
      cancel = 1;  // a box without Cancel answers only through its buttons
  };
}

CommandButton* MsgBoxForm::ButtonFor(int result) {
  // Only buttons that exist are compared, so asking for 0 gives nullptr despite the unused zeros
  // in results_.
  for (int i = 0; i < cmdButton.Count(); ++i)
    if (results_[i] == result) return &cmdButton[i];
  return nullptr;
}

int MsgBox(std::string_view prompt, int flags, std::string_view title) {
  auto box = std::make_shared<MsgBoxForm>(prompt, flags, title.empty() ? std::string_view(App::Get().Title()) : title);
  box->ShowModal();
  if (box->Result()) return box->Result();
  // If the box ended without an answer, the caller gets the cancel result or else the first
  // button's, never 0.
  return box->cancelResult() ? box->cancelResult() : box->ButtonResult(0);
}

}  // namespace ard::ui
