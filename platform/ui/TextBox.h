#pragma once
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

namespace ard::ui {

// Editing state shared by text boxes and editable combo boxes. Positions count characters
// (code points), as SelStart did.
struct EditState {
  int anchor = 0;  // the fixed end of the selection
  int caret = 0;   // the moving end, where the caret stands
  int SelStart() const { return anchor < caret ? anchor : caret; }
  int SelLength() const { return anchor < caret ? caret - anchor : anchor - caret; }
};

// Helpers on UTF-8 text by character position.
int CharCount(std::string_view utf8);
size_t ByteOffset(std::string_view utf8, int charPos);  // clamped to the end

// One line of a text box as the renderer draws it: bytes [start, start + length) of the text,
// beginning at character `firstChar`.
struct TextLine {
  size_t start = 0;
  size_t length = 0;
  int firstChar = 0;
  int charCount = 0;
};

class TextBox : public Control {
  ARD_UI_CONTROL_KIND(TextBox)
 public:
  TextBox(Container* parent, std::string name);

  // Selection and caret (character positions).
  int SelStart() const { return edit_.SelStart(); }
  void SetSelStart(int v);  // also makes SelLength 0
  int SelLength() const { return edit_.SelLength(); }
  void SetSelLength(int v);
  std::string SelText() const;
  void SetSelText(std::string_view v);  // replaces the selection, honouring neither Locked nor MaxLength
  int CaretPosition() const { return edit_.caret; }

  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v);
  const std::string& PasswordChar() const { return passwordChar_; }  // "" or one character
  void SetPasswordChar(std::string_view v);
  int Alignment() const { return alignment_; }
  void SetAlignment(int v);

  // For drawing: the text as shown (password characters), its lines, where the text starts and
  // where the caret stands, in the control's twips; the horizontal scroll of a single line.
  std::string DisplayText() const;
  const std::vector<TextLine>& Lines() const;
  int TextInset() const;  // border plus margin
  int LineX(const TextLine& line) const;  // left of a line after alignment and scroll
  void CaretPoint(int& x, int& y) const;
  int ScrollX() const { return scrollX_; }
  // A multi-line box scrolls by lines: the first line shown and the lines that fit.
  int TopLine() const { return topLine_; }
  int VisibleLines() const;
  int LineY(int line) const;  // top of a line in the control's twips, after the scroll

  bool CanTakeFocus() const override { return true; }
  int DefaultPointer() const override { return kPointerIBeam; }
  void OnKeyDown(int keyCode, int shift) override;
  void OnKeyPress(int keyAscii) override;
  void OnMouseDown(int button, int shift, float x, float y) override;
  void OnGotFocus() override;
  void OnLostFocus() override;
  bool OnMouseWheel(int steps) override;

 protected:
  void OnTextChanged() override;
  void OnFontChanged() override;
  void OnGeometryChanged(bool sizeChanged) override;

 private:
  void Edited(std::string text, int caret);
  void CaretMoved();
  void PlaceCaret();
  void SetTopLine(int line);
  void Replace(std::string_view insert, bool typed);
  int CharAt(float x, float y) const;
  void Invalidate();

  EditState edit_;
  int maxLength_ = 0;
  bool locked_ = false;
  bool multiLine_ = false;
  std::string passwordChar_;
  int alignment_ = kAlignLeft;
  int scrollX_ = 0;
  int topLine_ = 0;
  mutable std::vector<TextLine> lines_;
  mutable bool linesValid_ = false;
};

}  // namespace ard::ui
