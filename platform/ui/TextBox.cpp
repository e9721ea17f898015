#include "platform/ui/TextBox.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Tcvn3.h"
#include "platform/text/Utf8.h"
#include "platform/ui/App.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"

namespace ard::ui {

int CharCount(std::string_view utf8) { return static_cast<int>(ard::text::CodePointCount(utf8)); }

size_t ByteOffset(std::string_view utf8, int charPos) {
  if (charPos <= 0) return 0;
  return ard::text::AdvanceCodePoints(utf8, 0, static_cast<size_t>(charPos));
}

TextBox::TextBox(Container* parent, std::string name) : Control(parent, std::move(name)) {
  SetBorderStyle(1);
  SetBackColor(0x80000005u);  // window background
  SetForeColor(0x80000008u);  // window text
}

void TextBox::SetSelStart(int v) {
  v = std::clamp(v, 0, CharCount(text_));
  if (edit_.anchor == v && edit_.caret == v) return;
  edit_.anchor = edit_.caret = v;
  CaretMoved();
}

void TextBox::SetSelLength(int v) {
  int start = edit_.SelStart();
  v = std::clamp(v, 0, CharCount(text_) - start);
  if (edit_.anchor == start && edit_.caret == start + v) return;
  edit_.anchor = start;
  edit_.caret = start + v;
  CaretMoved();
}

std::string TextBox::SelText() const {
  size_t a = ByteOffset(text_, edit_.SelStart());
  size_t b = ByteOffset(text_, edit_.SelStart() + edit_.SelLength());
  return text_.substr(a, b - a);
}

void TextBox::SetSelText(std::string_view v) { Replace(v, false); }

void TextBox::SetMaxLength(int v) { maxLength_ = std::max(v, 0); }

// A locked box takes no typing, so it shows no caret; unlocked, its caret comes back.
void TextBox::SetLocked(bool v) {
  if (v == locked_) return;
  locked_ = v;
  App& app = App::Get();
  if (app.Caret().owner != this) return;
  if (v) app.HideCaret();
  else app.ShowCaret();
}

void TextBox::SetMultiLine(bool v) {
  if (v == multiLine_) return;
  multiLine_ = v;
  Invalidate();
}

void TextBox::SetPasswordChar(std::string_view v) {
  std::string c(v.substr(0, ByteOffset(v, 1)));
  if (c == passwordChar_) return;
  passwordChar_ = c;
  Invalidate();
}

void TextBox::SetAlignment(int v) {
  if (v == alignment_) return;
  alignment_ = v;
  Invalidate();
}

void TextBox::Invalidate() {
  linesValid_ = false;
  MarkDirty(kDirtyContent);
  CaretMoved();
}

void TextBox::OnTextChanged() {
  // Text set in code: the caret goes to the start, as the platform's edit box did.
  edit_.anchor = edit_.caret = 0;
  scrollX_ = 0;
  topLine_ = 0;
  Invalidate();
  RaiseChange();
}

void TextBox::OnFontChanged() { Invalidate(); }

void TextBox::OnGeometryChanged(bool sizeChanged) {
  if (sizeChanged) Invalidate();
}

void TextBox::Replace(std::string_view insert, bool typed) {
  int len = CharCount(text_);
  int start = edit_.SelStart(), count = edit_.SelLength();
  int add = CharCount(insert);
  if (typed && maxLength_ > 0 && len - count + add > maxLength_) {
    int room = maxLength_ - (len - count);
    if (room <= 0) return;  // the platform beeps and keeps the text
    insert = insert.substr(0, ByteOffset(insert, room));
    add = room;
  }
  size_t a = ByteOffset(text_, start), b = ByteOffset(text_, start + count);
  std::string next;
  next.reserve(text_.size() - (b - a) + insert.size());
  next.append(text_, 0, a).append(insert).append(text_, b, std::string::npos);
  Edited(std::move(next), start + add);
}

void TextBox::Edited(std::string text, int caret) {
  bool changed = text != text_;
  text_ = std::move(text);
  edit_.anchor = edit_.caret = caret;
  linesValid_ = false;
  MarkDirty(kDirtyContent);
  CaretMoved();
  if (changed) RaiseChange();
}

void TextBox::OnKeyPress(int keyAscii) {
  if (keyAscii == 8) {
    if (locked_) return;
    if (edit_.SelLength() == 0) {
      if (edit_.caret == 0) return;
      edit_.anchor = edit_.caret - 1;
    }
    Replace("", false);
    return;
  }
  if (keyAscii == 13) {
    if (multiLine_ && !locked_) Replace("\r\n", true);
    return;
  }
  if (keyAscii < 32 || locked_) return;
  char byte = static_cast<char>(keyAscii);
  Replace(ard::text::Tcvn3ToUtf8(std::string_view(&byte, 1)), true);
}

void TextBox::OnKeyDown(int keyCode, int shift) {
  bool extend = (shift & kShiftMask) != 0;
  int len = CharCount(text_);
  int caret = edit_.caret;
  auto moveTo = [&](int pos) {
    pos = std::clamp(pos, 0, len);
    edit_.caret = pos;
    if (!extend) edit_.anchor = pos;
    CaretMoved();
  };
  const auto& lines = Lines();
  auto lineOf = [&](int pos) {
    size_t i = 0;
    while (i + 1 < lines.size() && lines[i + 1].firstChar <= pos) ++i;
    return i;
  };
  switch (keyCode) {
    case VK_LEFT:
      if (!extend && edit_.SelLength() > 0)
        moveTo(edit_.SelStart());
      else
        moveTo(caret - 1);
      break;
    case VK_RIGHT:
      if (!extend && edit_.SelLength() > 0)
        moveTo(edit_.SelStart() + edit_.SelLength());
      else
        moveTo(caret + 1);
      break;
    case VK_HOME:
      moveTo(multiLine_ ? lines[lineOf(caret)].firstChar : 0);
      break;
    case VK_END:
      if (multiLine_) {
        const TextLine& l = lines[lineOf(caret)];
        moveTo(l.firstChar + l.charCount);
      } else {
        moveTo(len);
      }
      break;
    case VK_UP:
    case VK_DOWN: {
      if (!multiLine_) break;
      size_t li = lineOf(caret);
      if ((keyCode == VK_UP && li == 0) || (keyCode == VK_DOWN && li + 1 >= lines.size())) break;
      int x, y;
      CaretPoint(x, y);
      int lineH = TextHeightTwips(Font());
      moveTo(CharAt(static_cast<float>(x), static_cast<float>(y + (keyCode == VK_UP ? -lineH : lineH) + lineH / 2)));
      break;
    }
    case VK_DELETE:
      if (locked_) break;
      if (edit_.SelLength() == 0) {
        if (caret >= len) break;
        edit_.anchor = caret + 1;
      }
      Replace("", false);
      break;
    default:
      break;
  }
}

void TextBox::OnMouseDown(int button, int shift, float x, float y) {
  if (button != kLeftButton) return;
  edit_.caret = CharAt(x, y);
  if (!(shift & kShiftMask)) edit_.anchor = edit_.caret;
  CaretMoved();
}

void TextBox::OnGotFocus() {
  App& app = App::Get();
  app.CreateCaret(*this, nullptr, kTwipsPerPixel, TextHeightTwips(Font()));
  PlaceCaret();  // where it was: a box scrolled by the wheel keeps its scroll
  if (!locked_) app.ShowCaret();
}

void TextBox::OnLostFocus() {
  App& app = App::Get();
  if (app.Caret().owner == this) app.DestroyCaret();
}

std::string TextBox::DisplayText() const {
  if (passwordChar_.empty()) return text_;
  std::string shown;
  int n = CharCount(text_);
  shown.reserve(static_cast<size_t>(n) * passwordChar_.size());
  for (int i = 0; i < n; ++i) shown += passwordChar_;
  return shown;
}

int TextBox::TextInset() const {
  // A 2-pixel sunken border and a 1-pixel margin.
  return (BorderStyle() == 1 ? 2 * kTwipsPerPixel : 0) + kTwipsPerPixel;
}

const std::vector<TextLine>& TextBox::Lines() const {
  if (linesValid_) return lines_;
  lines_.clear();
  std::string shown = DisplayText();
  std::string_view s = shown;
  if (!multiLine_ || !passwordChar_.empty()) {
    lines_.push_back({0, s.size(), 0, CharCount(s)});
    linesValid_ = true;
    return lines_;
  }
  int width = std::max(Width() - 2 * TextInset(), kTwipsPerPixel);
  size_t pos = 0;
  int chars = 0;
  for (;;) {
    // One paragraph, up to a line break.
    size_t end = s.find('\n', pos);
    size_t paraEnd = end == std::string_view::npos ? s.size() : end;
    size_t textEnd = paraEnd > pos && s[paraEnd - 1] == '\r' ? paraEnd - 1 : paraEnd;
    size_t lineStart = pos;
    int lineFirst = chars;
    while (true) {
      // Greedy fill: take words while they fit; a word wider than the line is split.
      size_t fit = lineStart, cursor = lineStart;
      while (cursor < textEnd) {
        size_t wordEnd = s.find(' ', cursor);
        if (wordEnd == std::string_view::npos || wordEnd > textEnd) wordEnd = textEnd;
        size_t next = wordEnd < textEnd ? wordEnd + 1 : wordEnd;
        if (TextWidthTwips(Font(), s.substr(lineStart, wordEnd - lineStart)) <= width) {
          fit = next;
          cursor = next;
          continue;
        }
        if (fit == lineStart) {
          // Not even one word: as many characters as fit, at least one.
          size_t p = lineStart;
          size_t q = ard::text::AdvanceCodePoints(s, p, 1);
          fit = q;
          while (q < wordEnd) {
            size_t r = ard::text::AdvanceCodePoints(s, q, 1);
            if (TextWidthTwips(Font(), s.substr(lineStart, r - lineStart)) > width) break;
            fit = q = r;
          }
        }
        break;
      }
      if (cursor >= textEnd && fit >= textEnd) fit = textEnd;
      int n = CharCount(s.substr(lineStart, fit - lineStart));
      lines_.push_back({lineStart, fit - lineStart, lineFirst, n});
      lineFirst += n;
      lineStart = fit;
      if (lineStart >= textEnd) break;
    }
    chars = lineFirst + CharCount(s.substr(textEnd, (end == std::string_view::npos ? paraEnd : paraEnd + 1) - textEnd));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  if (lines_.empty()) lines_.push_back({0, 0, 0, 0});
  linesValid_ = true;
  return lines_;
}

int TextBox::LineX(const TextLine& line) const {
  int inset = TextInset();
  int clientW = Width() - 2 * inset;
  std::string shown = DisplayText();
  int w = TextWidthTwips(Font(), std::string_view(shown).substr(line.start, line.length));
  switch (alignment_) {
    case kAlignRight: return inset + clientW - w;
    case kAlignCenter: return inset + (clientW - w) / 2;
    default: return inset - scrollX_;
  }
}

void TextBox::CaretPoint(int& x, int& y) const {
  const auto& lines = Lines();
  size_t li = 0;
  while (li + 1 < lines.size() && lines[li + 1].firstChar <= edit_.caret) ++li;
  const TextLine& line = lines[li];
  std::string shown = DisplayText();
  std::string_view s = shown;
  int inLine = std::clamp(edit_.caret - line.firstChar, 0, line.charCount);
  size_t bytes = ard::text::AdvanceCodePoints(s, line.start, static_cast<size_t>(inLine)) - line.start;
  x = LineX(line) + TextWidthTwips(Font(), s.substr(line.start, bytes));
  y = LineY(static_cast<int>(li));
}

int TextBox::VisibleLines() const {
  return std::max((Height() - 2 * TextInset()) / std::max(TextHeightTwips(Font()), 1), 1);
}

int TextBox::LineY(int line) const { return TextInset() + (line - topLine_) * TextHeightTwips(Font()); }

void TextBox::SetTopLine(int line) {
  line = std::clamp(line, 0, std::max(static_cast<int>(Lines().size()) - VisibleLines(), 0));
  if (line == topLine_) return;
  topLine_ = line;
  MarkDirty(kDirtyContent);
}

bool TextBox::OnMouseWheel(int steps) {
  if (!multiLine_) return false;
  SetTopLine(topLine_ - 3 * steps);
  PlaceCaret();
  return true;
}

void TextBox::CaretMoved() {
  if (!multiLine_ && alignment_ == kAlignLeft) {
    // Keep the caret inside a single line that is wider than the box.
    std::string shown = DisplayText();
    int caretX = TextWidthTwips(Font(), std::string_view(shown).substr(0, ByteOffset(shown, edit_.caret)));
    int clientW = std::max(Width() - 2 * TextInset(), 0);
    if (caretX - scrollX_ > clientW) scrollX_ = caretX - clientW;
    if (caretX < scrollX_) scrollX_ = caretX;
  } else {
    scrollX_ = 0;
  }
  if (multiLine_) {
    // Keep the caret's line in view, and no empty space below the last line.
    const auto& lines = Lines();
    int li = 0;
    while (li + 1 < static_cast<int>(lines.size()) && lines[static_cast<size_t>(li) + 1].firstChar <= edit_.caret) ++li;
    int top = topLine_;
    if (li < top) top = li;
    if (li >= top + VisibleLines()) top = li - VisibleLines() + 1;
    SetTopLine(top);
  } else {
    topLine_ = 0;
  }
  MarkDirty(kDirtyContent);
  PlaceCaret();
}

void TextBox::PlaceCaret() {
  App& app = App::Get();
  if (app.Caret().owner == this) {
    int x, y;
    CaretPoint(x, y);
    app.SetCaretPos(x, y);
  }
}

int TextBox::CharAt(float x, float y) const {
  const auto& lines = Lines();
  int lineH = std::max(TextHeightTwips(Font()), 1);
  int li = std::clamp(topLine_ + static_cast<int>(std::floor((y - static_cast<float>(TextInset())) / static_cast<float>(lineH))), 0,
                      static_cast<int>(lines.size()) - 1);
  const TextLine& line = lines[static_cast<size_t>(li)];
  std::string shown = DisplayText();
  std::string_view s = shown;
  float left = static_cast<float>(LineX(line));
  size_t p = line.start;
  int prevW = 0;
  for (int i = 0; i < line.charCount; ++i) {
    size_t q = ard::text::AdvanceCodePoints(s, p, 1);
    int w = TextWidthTwips(Font(), s.substr(line.start, q - line.start));
    if (x < left + static_cast<float>(prevW + w) / 2.0f) return line.firstChar + i;
    prevW = w;
    p = q;
  }
  return line.firstChar + line.charCount;
}

}  // namespace ard::ui
