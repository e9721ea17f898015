#pragma once
// The black division board that the four written-division screens share (frmChiaKRG, frmChiaRG,
// frmChia0, frmChiaRuRG): the dividend and the divisor with their bars, the row of quotient
// boxes under the divisor, the worksheet of one-character boxes under the dividend built from a
// DivisionSheet, the green solution panel beside it, the underline caret, the typing order, the
// arrow keys, the pad and the hint, the check and the reset. A screen gives its form of the
// written method, its instruction, its pad, its teacher-data code and the few rules that differ.
#include <array>
#include <string>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/frame/ExerciseForm.h"
#include "worksheets/Division.h"

namespace ard::arith {

struct DivisionBoardConfig {
  DivisionForm form = DivisionForm::Short;
  std::string instruction;  // the words of imgText over the worksheet
  int instructionWidth = 6000;
  std::string padMovie = "mangsoBe.swf";
  std::string teacherCode;  // InputDataCode of frmInputData
  // Check with nothing typed: the focus still goes back to the current quotient box (the full
  // form and the final-zeros screen) or nothing happens at all.
  bool focusAfterEmptyCheck = false;
  // The decimal screen: "," in the quotient boxes, the pad's clear key, a centred comma.
  bool commaKeys = false;
  // Typing stays locked from a check until Reset or the next problem (while the pad is hidden),
  // whether or not the feedback shows a picture.
  bool lockKeysAfterCheck = false;
};

// Board geometry in twips (inside PicTable unless said otherwise).
constexpr int kBoardLeft = 800, kBoardTop = 1350, kBoardWidth = 10380, kBoardHeight = 5600;
constexpr int kPanelTop = 720, kPanelHeight = 4780;  // picPT and picKq
constexpr int kDigitWidth = 210;                      // one digit of the board's font
constexpr int kQuotientTop = 525;
constexpr uint32_t kBoardWhite = 0xFFFFFF;
constexpr uint32_t kPanelGreen = 0x00C000;
constexpr uint32_t kWrongBox = 8421631;  // &H8080FF

class DivisionBoard : public ExerciseForm {
 public:
  ui::PictureBox PicTable{this, "PicTable"};
  ui::Label imgText{&PicTable, "imgText"};  // the instruction over the worksheet
  // The solution panel, green on black: what the pupil should have written.
  ui::PictureBox picKq{&PicTable, "picKq"};
  ui::Label lblTH1DA{&picKq, "lblTH1DA"};
  ui::Label lblTH2DA{&picKq, "lblTH2DA"};
  ui::Label lblKQDA{&picKq, "lblKQDA"};
  ui::ControlArray<ui::Label> lblCHIA{&picKq, "lblCHIA"};    // partial dividends and remainders
  ui::ControlArray<ui::Label> lblXX{&picKq, "lblXX"};        // products (full form)
  ui::ControlArray<ui::PictureBox> PicGach{&picKq, "PicGach"};  // lines under them
  // The worksheet panel.
  ui::PictureBox picPT{&PicTable, "picPT"};
  ui::Label lblTH1{&picPT, "lblTH1"};  // dividend
  ui::Label lblTH2{&picPT, "lblTH2"};  // divisor
  ui::ControlArray<ui::PictureBox> PicDoc{&picPT, "PicDoc"};      // 0 on the worksheet, 1 in the panel
  ui::ControlArray<ui::PictureBox> PicNgang{&picPT, "PicNgang"};  // likewise
  ui::ControlArray<ui::PictureBox> PicGachT{&picPT, "PicGachT"};  // full form: lines under the products
  ui::ControlArray<ui::TextBox> txtKetQua{&picPT, "txtKetQua"};   // quotient boxes
  ui::ControlArray<ui::TextBox> txtChia{&picPT, "txtChia"};       // worksheet boxes
  ui::PictureBox picWR{&PicTable, "picWR"};        // holds the feedback movie and picture
  ui::PictureBox picDayso{&PicTable, "picDayso"};  // holds the number pad
  ui::PictureBox PicCusor{this, "PicCusor"};       // hidden: its picture is the caret

  // The current box: the pad, the hint and the caret repair act on it.
  int CurrentWorkBox = 0;
  int CurrentQuotientBox = 0;
  bool CaretInWorksheet = false;
  BoardBox Current() const {
    return CaretInWorksheet ? WorksheetBox(CurrentWorkBox) : QuotientBox(CurrentQuotientBox);
  }

  const DivisionSheet& Sheet() const { return sheet_; }
  ui::TextBox* BoxOf(BoardBox b) const { return b.worksheet ? txtChia.Find(b.index) : txtKetQua.Find(b.index); }

  // The board's operations.
  bool HasAnswer() const;
  // Pad entry (the text of the key) or hint (hint set: the box's expected character).
  void FillCurrentBox(bool hint, std::string text);
  void ShowSolutionPanel(bool showPanel, bool showFeedback);
  void RemoveAnswerBoxes();

  // The frame's operations as the board does them.
  void CheckRefused() override;
  void CheckFinished(bool right) override;
  void ResetScreen() override;
  void PadKey(const std::string& text) override;
  bool IsAnswered() const override { return HasAnswer(); }

 protected:
  DivisionBoard(std::string name, DivisionBoardConfig config);
  // A wrong check with ShowSolutionFlag shows the solution panel.
  void ShowSolution() override;

  // The sheet of the current problem, from the current-problem record.
  virtual DivisionSheet MakeSheet() const;
  // The zero labels of the final-zeros screen, placed by the board layout when set: after the
  // dividend and the divisor on the worksheet, and their copies in the panel.
  std::array<ui::Label*, 4> zeroLabels_{};  // lblTH11, lblTH22, lblTH11DA, lblTH22DA

  void PrepareScreen() override;
  void DrawProblem() override;
  bool CompareAnswers() override;
  void RevealHint() override;
  TeacherDialog TeacherDataDialog() const override;

 private:
  void LayoutBoard();
  void FillFullPanel(int dividendRight);
  void FillShortPanel(int dividendRight);
  void FillDecimalPanel(int panelBarLeft);
  void FillDecimalDividendPanel(int dividendRight);
  void BuildBoxes(int dividendRight);
  void FitBoard();
  void ShowHolders();
  void FocusCurrentQuotientBox();
  void ClearPanelRows();
  ui::Label& PanelLabel(ui::ControlArray<ui::Label>& array, int i);
  ui::PictureBox& PanelLine(ui::ControlArray<ui::PictureBox>& array, int i);

  void Box_KeyPress(BoardBox box, int& keyAscii);
  void Box_KeyDown(BoardBox box, int& keyCode);
  void Box_GotFocus(BoardBox box);
  void Box_LostFocus(BoardBox box);
  void Box_MouseUp(BoardBox box);
  void Board_MouseUp();
  void Form_Paint();

  void SetCurrent(BoardBox box);
  void FocusOn(BoardBox box);
  void MoveOn(BoardBox filled);
  void PlaceCaret(BoardBox box);
  bool IsEmpty(BoardBox box) const;

  const DivisionBoardConfig config_;
  DivisionSheet sheet_;
};

}  // namespace ard::arith
