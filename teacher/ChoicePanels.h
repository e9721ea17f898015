#pragma once
// The choice panels of the points, figures and measures data dialog: the teacher sets up the next
// problem of a figure, point or picture screen by picking list entries and options, nothing is
// typed. Each panel turns its picks into a few small numbers or a colour word of the record;
// three of them refuse OK while a list without a default is still unpicked, and the picture
// panels (25, 26, 28) write the record at every pick.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// ---- what the picks mean, without the panels --------------------------------------------------

// The counts offered for a figure to join (1 triangles, 2 squares, 3 rectangles, 4 rhombuses).
const std::vector<std::string>& JoinCountTexts(int figure);
// The colour word of a colour entry: 1 "đỏ", 2 "xanh", 3 "vàng"; "" otherwise.
std::string_view ColourWord(int entry);
// The segment counts offered for a point count (3 to 8), in list order; empty otherwise.
const std::vector<int>& SegmentCountsFor(int points);
// The picture with that many points and segments; 0 for a pair no picture has. Where two
// pictures fit, one is drawn at random.
int PointPictureFor(int points, int segments);
// The question of a shape to count (1 rectangles, 2 squares, 3 triangles, 4 circles).
std::string_view CountShapeQuestion(int shape);
// The question of the sample figure n (1 to 10) to add lines to, and the figure and sub-figure
// the screen draws for it (the sub-figure is 0 except for n = 2 and 3).
std::string_view AddLineQuestion(int n);
int16_t AddLineFigure(int n);
int16_t AddLineSubFigure(int n);
// The example of a colouring question kind (1 to 8).
std::string_view ColourExample(int kind);
// The captions of the four question options of a solid (1 cylinder, 2 sphere, 3 both); an
// empty caption is an option not shown.
const std::vector<std::string>& SolidQuestionCaptions(int figure);

// ---- the panels -------------------------------------------------------------------------------

// Selector 1: the kind of figure to join and how many.
class JoinFigurePanel : public BoxPanel {
 public:
  explicit JoinFigurePanel(ui::Form& dialog);
  ui::Label lblHinh, lblSoH;
  ui::ComboBox CboHinh, CboSoH;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t figure_ = 0, count_ = 0;
};

// Selector 2: how many segments to join.
class JoinSegmentsPanel : public BoxPanel {
 public:
  explicit JoinSegmentsPanel(ui::Form& dialog);
  ui::Label lblNosegment;
  ui::ComboBox cboNosegment;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
};

// Selector 6: the figure and the points to draw inside and outside it.
class PointsInOutPanel : public BoxPanel {
 public:
  explicit PointsInOutPanel(ui::Form& dialog);
  ui::Label lblHinh2, lblDiemtrong, lblDiemngoai, LblError;
  ui::ComboBox CboHinh2, CboDiemtrong, CboDiemngoai;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  int16_t figure_ = 0, inside_ = 0, outside_ = 0;
};

// Selector 7: the figure of the true/false statements (the figure row of the ruler panel).
class InOutFigurePanel : public BoxPanel {
 public:
  explicit InOutFigurePanel(ui::Form& dialog);
  ui::Label lblInOutHinh, lblLoi;
  ui::ComboBox CboInOutHinh;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t figure_ = 0;
};

// Selector 8: colouring or naming the longer and shorter of two segments.
class SegmentColourPanel : public BoxPanel {
 public:
  explicit SegmentColourPanel(ui::Form& dialog);
  ui::Label lblyc, lblSegment, lblmau, lblVidu, lblerr1;
  ui::ComboBox Cboyc, CboSegment, Cbomau;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  void ChooseKind();
  int16_t kind_ = 0, orientation_ = 0;
  std::string colour_;
};

// Selector 9: the drawing of points and segments to count.
class PointCountPanel : public BoxPanel {
 public:
  explicit PointCountPanel(ui::Form& dialog);
  ui::Label lbldiem, LblSoH, LblErr;
  ui::ComboBox Cbodiem, Cbodt;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;
  int Picture() const { return picture_; }

 private:
  void ChoosePoints();
  int16_t points_ = 0, picture_ = 0;
};

// Selector 10: the shape to count.
class CountShapePanel : public BoxPanel {
 public:
  explicit CountShapePanel(ui::Form& dialog);
  ui::Label lblloaihinh, lblquesex, lblsai;
  ui::ComboBox Cboloaihinh;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

 private:
  int32_t shape_ = 0;
};

// Selector 11: the outline to add lines to, with a small drawing of each.
class AddLinePanel : public BoxPanel {
 public:
  explicit AddLinePanel(ui::Form& dialog);
  ui::Label lblHinhKeThem, LblHoi;
  ui::ComboBox CboHinhKeThem;
  ui::ControlArray<ui::Image> mau;  // the sample drawings 1 to 10

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int figure_ = 0;
  int16_t subFigure_ = 0;
};

// Selector 14: the colouring question and its colour.
class ColourQuestionPanel : public BoxPanel {
 public:
  explicit ColourQuestionPanel(ui::Form& dialog);
  ui::Label lblidq, lblcolors, Lblexameple, Lblerrcolor;
  ui::ComboBox Cboidq, Cbocolors;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t kind_ = 0;
  std::string colour_;
};

// Selector 16: the solid and the question about it.
class SolidsPanel : public BoxPanel {
 public:
  explicit SolidsPanel(ui::Form& dialog);
  ui::Label lblchonhinh;
  ui::ComboBox Cmbchonhinh;
  ui::Frame fraTypeQuest;
  ui::ControlArray<ui::OptionButton> OptTypeQuest;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;

 private:
  int16_t figure_ = 0;
};

// Selector 25: the shape to find among the cards and how many of it.
class ClickImagePanel : public BoxPanel {
 public:
  explicit ClickImagePanel(ui::Form& dialog);
  ui::Label lblChonHinh, lblSoLuongHinh, lblErrPhanLoaiHinh;
  ui::ComboBox CboChonHinh, CboSoLuongHinh;

  void Load() override;
};

// Selector 26: the composite drawing and the shape to count in it, with a preview of the drawing.
class GroupImagePanel : public BoxPanel {
 public:
  explicit GroupImagePanel(ui::Form& dialog);
  ui::Label lblGroupIMG, lblGroupIMG1, lblErrGroupIMG;
  ui::ComboBox cboGroupIMG, cboGroupIMG1;
  ui::Image imgGroupIMG;

  void Load() override;

 private:
  void ShowDrawing();
};

// Selector 28: a line or a segment, and the points on it or not on it.
class PointOnLinePanel : public BoxPanel {
 public:
  explicit PointOnLinePanel(ui::Form& dialog);
  ui::Label lblDuongThang, lblDiemTrenNgoai;
  ui::ComboBox CboDuongThangDoanThang, CboDiemTrenNgoai;

  void Load() override;
};

}  // namespace ard::teacher
