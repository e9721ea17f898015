/*
 * Builds the choice panels as rows of a caption and a list, and turns the picked entries into
 * small numbers or colour words. A constructor places the controls and attaches the Click
 * handlers; Load then makes the default picks, where a panel has any, and those picks run the
 * handlers. The handlers keep the result in private fields, which Check copies into the record it
 * is given. The last three panels have no Check of their own: their handlers write the shared
 * gProblem directly. What a number means is decided by free functions that the handlers and Check
 * call.
 */
#include "teacher/ChoicePanels.h"

#include <algorithm>
#include <array>

#include "platform/ui/App.h"
#include "platform/ui/Form.h"
#include "problems/draw/Random.h"
#include "shell/services/Layout.h"
#include "state/ProblemRecord.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// Where a row's caption and its list stand.
constexpr int kCaptionLeft = 200, kListLeft = 3950, kListWidth = 2700;
// The low byte carries red here, so 0x0000FF is red and not blue.
constexpr uint32_t kRedInk = 0x0000FF;  // red

// A larger listLeft widens the caption and narrows the list by the same amount, so the right edge
// stays at 6650. With the default 3950 the caption is 3700 wide and the list 2700; with 4450 they
// are 4200 and 2200.
void Row(ui::Label& caption, ui::ComboBox& list, int top, std::string_view text, int listLeft = kListLeft) {
  // The caption stands 60 lower than the list.
  PlainLabel(caption, kCaptionLeft, top + 60, listLeft - kCaptionLeft - 50, text);
  list.Move(listLeft, top, kListLeft + kListWidth - listLeft, kRowHeight);
  list.SetFontSize(11);
  list.SetStyle(2);
}

// A list whose entries carry the numbers 1, 2, ... (or start at `first`).
void Fill(ui::ComboBox& c, std::initializer_list<std::string_view> items, int first = 1) {
  // The number goes on the entry just added, so it must be set before the next AddItem.
  // PickedNumber reads it back. Lists filled with plain AddItem get no number and are read through
  // TextNumber instead.
  for (std::string_view item : items) {
    c.AddItem(item);
    c.SetItemData(c.NewIndex(), first++);
  }
}

// The number of the picked entry, 0 while none is picked.
int16_t PickedNumber(const ui::ComboBox& c) {
  // ListIndex is negative while nothing is picked, so it is tested before ItemData is asked for an
  // entry.
  return static_cast<int16_t>(c.ListIndex() < 0 ? 0 : c.ItemData(c.ListIndex()));
}

// The number an entry's text reads as: blanks, then digits.
int16_t TextNumber(std::string_view text) {
  // Entries are padded with blanks to indent them in the list, so the padding is skipped first. "
  // 12" gives 1, then 1 * 10 + 2 = 12. An empty or all-blank text, or one that starts with another
  // character, gives 0.
  int value = 0;
  size_t i = text.find_first_not_of(' ');
  // The cap of 9999 is applied at every digit, so value cannot overflow however long the text is,
  // and the cast to int16_t below keeps it whole.
  for (; i != std::string_view::npos && i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min(value * 10 + (text[i] - '0'), 9999);
  return static_cast<int16_t>(value);
}

// Picks entry `i`, running the pick even when it is picked already (a refilled list).
void Pick(ui::ComboBox& c, int i) {
  // The handlers fill the panels' fields, so a pick that ran no handler would leave them stale.
  // When the index already matches, the handler is called by hand; an unset handler is skipped.
  if (c.ListIndex() == i && c.Click)
    c.Click(c.Index());
  else
    c.SetListIndex(i);
}

// The caption is set before the label is shown, so an old message does not appear first.
void ShowIn(ui::Label& label, const std::string& message) {
  label.SetCaption(message);
  label.SetVisible(true);
}

// The label that a panel which never refuses keeps hidden.
void HiddenLabel(ui::Label& l, int top) { RefusalLabel(l, kCaptionLeft, top, 6400, 400); }

}  // namespace

// ---- what the picks mean ----------------------------------------------------------------------

const std::vector<std::string>& JoinCountTexts(int figure) {
  // The tables are function statics, so the returned reference stays valid after the call and a
  // handler may hold it while it fills a list. The empty table serves any other figure, including
  // 0 for no pick.
  static const std::vector<std::string> triangles = {"1", "2", "3", "4", "5", "8"},
                                        squares = {"1", "2", "3", "4", "5", "6"},
                                        rectangles = {"1", "2", "3", "5", "9"},
                                        rhombuses = {"1", "2", "3", "4", "5", "6", "7"}, none;
  switch (figure) {
    case 1: return triangles;
    case 2: return squares;
    case 3: return rectangles;
    case 4: return rhombuses;
    default: return none;
  }
}

// The words end up in the record's data text, so they are values as well as display text. An
// unpicked list (0) gives an empty word.
std::string_view ColourWord(int entry) {
  switch (entry) {
    case 1: return "đỏ";
    case 2: return "xanh";
    case 3: return "vàng";
    default: return {};
  }
}

// Row 0 belongs to 3 points, so 5 points reads counts[2]. The range test must come before the
// subtraction is used as an index. The order within a row is the order shown, and the first count
// becomes the default pick.
const std::vector<int>& SegmentCountsFor(int points) {
  static const std::vector<int> counts[] = {{3}, {4, 5, 6}, {6, 7, 9, 10, 12}, {8, 11, 12}, {10, 14, 12}, {14}};
  static const std::vector<int> none;
  return points >= 3 && points <= 8 ? counts[points - 3] : none;
}

// Every count that SegmentCountsFor offers has a case here, so a pick from that list never gives
// 0. A count added there needs a case here too, or PointCountPanel will refuse it.
int PointPictureFor(int points, int segments) {
  // Either of two pictures with the same count, at random.
  auto either = [](int a, int b) { return RandomNumber(0, 1) < 1 ? a : b; };
  // Points and segments are joined into one key: 6 points and 11 segments give 611, which is
  // picture 3. Keys stay distinct as long as the segment count is below 100.
  switch (points * 100 + segments) {
    case 303: return 1;
    case 404: return either(1, 4);
    case 405: return 2;
    case 406: return 3;
    // Two pictures with neighbouring numbers fit this pair, so the number itself can be drawn.
    case 506: return static_cast<int>(RandomNumber(5, 6));
    case 507: return 2;
    case 509: return 4;
    case 510: return 1;
    case 512: return 3;
    case 608: return 1;
    case 611: return 3;
    // Pictures 2 and 4 have twelve segments; picture 3 has eleven.
    case 612: return either(2, 4);
    case 710: return 1;
    case 712: return 3;
    case 714: return 2;
    case 814: return 1;
    default: return 0;
  }
}

// The shape numbers follow the entry order of the list in CountShapePanel; reordering one without
// the other would pair a shape with the wrong question.
std::string_view CountShapeQuestion(int shape) {
  switch (shape) {
    case 1: return "Hãy đếm xem có bao nhiêu hình chữ nhật?";
    case 2: return "Hãy đếm xem có bao nhiêu hình vuông?";
    case 3: return "Hãy đếm xem có bao nhiêu hình tam giác?";
    case 4: return "Hãy đếm xem có bao nhiêu hình tam tròn?";
    default: return {};
  }
}

// Entry n of the panel's list, its sample drawing n and question n belong together, so the three
// must keep the same order.
std::string_view AddLineQuestion(int n) {
  static constexpr std::array<std::string_view, 10> questions = {
      "Kẻ thêm hai đoạn thẳng để có ba hình vuông.",
      "Kẻ thêm một đoạn thẳng để có hai hình tam giác.",
      "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình vuông.",
      "Kẻ thêm hai đoạn thẳng để có một hình chữ nhật và hai hình tam giác.",
      "Kẻ thêm hai đoạn thẳng để có một hình vuông và hai hình tam giác.",
      "Kẻ thêm một đoạn thẳng để có một hình tam giác và một hình chữ nhật.",
      "Kẻ thêm hai đường thẳng để có hai hình tam giác và một hình chữ nhật.",
      "Kẻ thêm một đoạn thẳng để có một tam giác và một hình bình hanh.",
      "Kẻ thêm một đoạn thẳng để có hai hình vuông.",
      "Kẻ thêm một đoạn thẳng để có hai hình chữ nhật.",
  };
  // The range is tested before n - 1 is converted to size_t, because 0 would otherwise become a
  // huge index.
  return n >= 1 && n <= 10 ? questions[static_cast<size_t>(n - 1)] : std::string_view{};
}

// Ten samples map to nine figures, since samples 2 and 3 share figure 2.
int16_t AddLineFigure(int n) {
  if (n < 1 || n > 10) return 0;
  // Samples 1 and 2 keep their number, 3 joins 2, and the later ones move down by one: 4 gives 3
  // and 10 gives 9.
  return static_cast<int16_t>(n <= 2 ? n : n == 3 ? 2 : n - 1);
}

// Tells apart the two samples that share figure 2: n = 2 gives 1 and n = 3 gives 2. The 0
// elsewhere means that the figure alone identifies the sample.
int16_t AddLineSubFigure(int n) { return static_cast<int16_t>(n == 2 ? 1 : n == 3 ? 2 : 0); }

// The example depends on the question kind alone, so the colour named in it does not follow the
// colour picked in the panel.
std::string_view ColourExample(int kind) {
  static constexpr std::array<std::string_view, 8> examples = {
      "Hãy tô màu đỏ cho cột đèn cao hơn",     "Hãy tô màu đỏ cho cột đèn thấp hơn",
      "Hãy tô màu xanh cho bút chì dài hơn",   "Hãy tô màu xanh cho bút chì ngắn hơn",
      "Hãy tô màu vàng cho cột đèn cao nhất ", "Hãy tô màu vàng cho cột đèn thấp nhất ",
      "Hãy tô màu vàng cho bút chì dài nhất",  "Hãy tô màu vàng cho bút chì ngắn nhất",
  };
  return kind >= 1 && kind <= 8 ? examples[static_cast<size_t>(kind - 1)] : std::string_view{};
}

// Each table for a selectable solid must have exactly four entries, because SolidsPanel indexes 0
// to 3 without looking at the size. That is why the third table is padded with empty captions.
const std::vector<std::string>& SolidQuestionCaptions(int figure) {
  static const std::vector<std::string> cylinder = {"Hình nào là hình trụ", "Hình nào không là hình trụ",
                                                    "Đồ vật nào có dạng hình trụ",
                                                    "Đồ vật nào không có dạng hình trụ"},
                                        sphere = {"Hình nào là hình cầu", "Hình nào không là hình cầu",
                                                  "Đồ vật nào có dạng hình cầu", "Đồ vật nào không có dạng hình cầu"},
                                        both = {"Đếm hình trụ, hình cầu", "", "", ""}, none;
  switch (figure) {
    case 1: return cylinder;
    case 2: return sphere;
    case 3: return both;
    default: return none;
  }
}

// ---- 1: figures to join -----------------------------------------------------------------------

JoinFigurePanel::JoinFigurePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicNoiHinhYC"),
      lblHinh(&Pic, "lblHinh"),
      lblSoH(&Pic, "lblSoH"),
      CboHinh(&Pic, "CboHinh"),
      CboSoH(&Pic, "CboSoH") {
  Row(lblHinh, CboHinh, 400, "Nối hình:");
  // Entry order fixes the figure numbers 1 to 4 that JoinCountTexts switches on.
  Fill(CboHinh, {"Tam giác", "Hình vuông", "Chữ nhật", "Hình thoi"});
  Row(lblSoH, CboSoH, 1000, "Số hình: ");
  // Picking a figure rebuilds the count list and then picks its first count, which runs the
  // handler below and replaces count_. A count chosen for the previous figure is therefore not
  // carried over.
  CboHinh.Click = [this](int) {
    figure_ = PickedNumber(CboHinh);
    CboSoH.Clear();
    const std::vector<std::string>& counts = JoinCountTexts(figure_);
    // The rectangles' last count comes after the first is picked, as it always has.
    for (size_t i = 0; i < counts.size(); ++i) {
      // For rectangles the pick happens at i = 4, when "1", "2", "3" and "5" are in the list and
      // "9" is about to be added.
      if (figure_ == 3 && i + 1 == counts.size()) Pick(CboSoH, 0);
      CboSoH.AddItem(counts[i]);
    }
    // The other figures pick only after the whole list is filled; rectangles have already picked
    // inside the loop.
    if (figure_ != 3) Pick(CboSoH, 0);
  };
  // These entries carry no item numbers, so the count is read from the text: "8" for triangles
  // gives 8, although it is the sixth entry.
  CboSoH.Click = [this](int) { count_ = TextNumber(CboSoH.Text()); };
}

// One pick is enough, since the figure's handler also picks a count.
void JoinFigurePanel::Load() { Pick(CboHinh, 0); }

// Load has already picked both lists, so there is nothing to refuse.
bool JoinFigurePanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = figure_;
  record.ProblemOption = count_;
  return true;
}

// ---- 2: segments to join ----------------------------------------------------------------------

JoinSegmentsPanel::JoinSegmentsPanel(ui::Form& dialog)
    : BoxPanel(dialog, "picNoidiem"), lblNosegment(&Pic, "lblNosegment"), cboNosegment(&Pic, "cboNosegment") {
  Row(lblNosegment, cboNosegment, 400, "Số đoạn thẳng: ");
  // Nine blanks indent each digit; TextNumber skips them when Check reads the entry.
  for (const char* n : {"1", "2", "3", "4", "5"}) cboNosegment.AddItem(std::string(9, ' ') + n);
}

void JoinSegmentsPanel::Load() { Pick(cboNosegment, 0); }

// This panel has no field and no handler: the list itself holds the choice until OK, and its text
// is read only here.
bool JoinSegmentsPanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = TextNumber(cboNosegment.Text());
  return true;
}

// ---- 6: points inside and outside -------------------------------------------------------------

namespace {

// The points in out panel: where its refusal label stands.
constexpr LayoutRow kPointsInOutPanelLayout[] = {
    {"LblError", -1, kCaptionLeft, 2400, 6400, 400, RefusalText},
};

}  // namespace

// The figure list has no default, while the two point lists get theirs in Load.
PointsInOutPanel::PointsInOutPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicPointIn_Out"),
      lblHinh2(&Pic, "lblHinh2"),
      lblDiemtrong(&Pic, "lblDiemtrong"),
      lblDiemngoai(&Pic, "lblDiemngoai"),
      LblError(&Pic, "LblError"),
      CboHinh2(&Pic, "CboHinh2"),
      CboDiemtrong(&Pic, "CboDiemtrong"),
      CboDiemngoai(&Pic, "CboDiemngoai") {
  ApplyLayout(dialog, kPointsInOutPanelLayout);
  Row(lblHinh2, CboHinh2, 400, "Chọn hình:");
  Fill(CboHinh2, {"Hình tam giác", "Hình vuông", "Hình tròn"});
  Row(lblDiemtrong, CboDiemtrong, 1000, "Chọn số điểm trong: ");
  Row(lblDiemngoai, CboDiemngoai, 1600, "Chọn số điểm ngoài: ");
  // Both point lists hold the same entries, and their item numbers 1 to 5 equal the counts shown.
  for (ui::ComboBox* c : {&CboDiemtrong, &CboDiemngoai}) Fill(*c, {"1", "2", "3", "4", "5"});
  CboHinh2.Click = [this](int) { figure_ = PickedNumber(CboHinh2); };
  CboDiemtrong.Click = [this](int) { inside_ = PickedNumber(CboDiemtrong); };
  CboDiemngoai.Click = [this](int) { outside_ = PickedNumber(CboDiemngoai); };
}

// The figure list is left out on purpose of the default picks: figure_ stays 0 until the teacher
// picks, and Check relies on that to refuse.
void PointsInOutPanel::Load() {
  Pick(CboDiemtrong, 0);
  Pick(CboDiemngoai, 0);
}

bool PointsInOutPanel::Check(ProblemRecord& record, std::string& message) {
  // The test comes before any write, so a refused OK leaves the record as it was. Only the figure
  // needs it, because Load gives both counts a value.
  if (figure_ == 0) {
    message = "Bạn chưa chọn hình";
    return false;
  }
  record.ProblemType = figure_;
  record.Operator1 = inside_;
  record.Operator2 = outside_;
  return true;
}

void PointsInOutPanel::ShowRefusal(const std::string& message) {
  ShowIn(LblError, message);
}

// ---- 7: the figure of the statements ----------------------------------------------------------

InOutFigurePanel::InOutFigurePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicThuoc"), lblInOutHinh(&Pic, "lblInOutHinh"), lblLoi(&Pic, "lblLoi"), CboInOutHinh(&Pic, "CboInOutHinh") {
  Row(lblInOutHinh, CboInOutHinh, 400, "Chọn hình");
  Fill(CboInOutHinh, {"Hình tam giác", "Hình vuông", "Hình tròn"});
  HiddenLabel(lblLoi, 2400);
  CboInOutHinh.Click = [this](int) { figure_ = PickedNumber(CboInOutHinh); };
}

// After this pick figure_ is 1, so Check has a figure even when the teacher touches nothing.
void InOutFigurePanel::Load() { Pick(CboInOutHinh, 0); }

bool InOutFigurePanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = figure_;
  return true;
}

// ---- 8: colouring segments --------------------------------------------------------------------

namespace {

// The segment colour panel: where its label stands.
constexpr LayoutRow kSegmentColourPanelLayout[] = {
    {"lblVidu", -1, 1200, 2400, 5600, 600, PlainText},
};

}  // namespace

// The example label and the colour row start hidden; ChooseKind decides what is shown once a kind
// is picked.
SegmentColourPanel::SegmentColourPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicSegmentColor"),
      lblyc(&Pic, "lblyc"),
      lblSegment(&Pic, "lblSegment"),
      lblmau(&Pic, "lblmau"),
      lblVidu(&Pic, "lblVidu"),
      lblerr1(&Pic, "lblerr1"),
      Cboyc(&Pic, "Cboyc"),
      CboSegment(&Pic, "CboSegment"),
      Cbomau(&Pic, "Cbomau") {
  ApplyLayout(dialog, kSegmentColourPanelLayout);
  Row(lblyc, Cboyc, 400, "Chọn kiểu bài:");
  Fill(Cboyc, {"          1", "          2"});
  Row(lblSegment, CboSegment, 1000, "Đoạn thẳng:");
  Fill(CboSegment, {"  Nằm ngang", "  Thẳng đứng"});
  Row(lblmau, Cbomau, 1600, "Chọn màu:");
  Fill(Cbomau, {"   Màu đỏ", "   Màu xanh", "   Màu vàng"});
  lblVidu.SetWordWrap(true);
  lblVidu.SetForeColor(kRedInk);
  lblVidu.SetVisible(false);
  lblmau.SetVisible(false);
  Cbomau.SetVisible(false);
  HiddenLabel(lblerr1, 3400);
  // The kind goes through a method because it also changes which controls are visible; the other
  // two lists only store a value.
  Cboyc.Click = [this](int) { ChooseKind(); };
  CboSegment.Click = [this](int) { orientation_ = PickedNumber(CboSegment); };
  Cbomau.Click = [this](int) { colour_ = ColourWord(PickedNumber(Cbomau)); };
}

// Kind 1 asks for colouring and needs a colour; kind 2 asks for naming the segments, so its colour
// row is hidden.
void SegmentColourPanel::ChooseKind() {
  kind_ = PickedNumber(Cboyc);
  const bool colouring = kind_ == 1;
  lblVidu.SetCaption(colouring ? "VD: Hãy tô màu cho đoạn thẳng dài hơn (ngắn hơn)?"
                               : "VD: Đoạn thẳng nào dài hơn, đoạn thẳng nào ngắn hơn?");
  lblVidu.SetLeft(colouring ? 1200 : 800);
  lblmau.SetVisible(colouring);
  Cbomau.SetVisible(colouring);
  // Each switch to the colouring kind starts again at the first colour, so a colour picked earlier
  // is replaced by "đỏ".
  if (colouring) Pick(Cbomau, 0);
  lblVidu.SetVisible(true);
}

// Picking the first kind also picks the first colour through ChooseKind, so only the orientation
// is left to set.
void SegmentColourPanel::Load() {
  Pick(Cboyc, 0);
  Pick(CboSegment, 0);
}

bool SegmentColourPanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = orientation_;
  // The list offers two kinds, but the record knows three: colouring splits at random into 1 or 2,
  // and naming is 3. The draw is made at OK, so the teacher does not choose between longer and
  // shorter.
  if (kind_ == 1) {
    record.QuestionKind = static_cast<int16_t>(RandomNumber(1, 2));  // the longer or the shorter
    record.ProblemData.v = colour_;
  } else {
    // The colour text of the record is left untouched here, as this question uses none.
    record.QuestionKind = 3;  // name the longer and the shorter
  }
  return true;
}

// ---- 9: points and segments to count ----------------------------------------------------------

namespace {

// The point count panel: where its refusal label stands.
constexpr LayoutRow kPointCountPanelLayout[] = {
    {"LblErr", -1, kCaptionLeft, 2000, 6400, 400, RefusalText},
};

}  // namespace

PointCountPanel::PointCountPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicDiemDt"),
      lbldiem(&Pic, "lbldiem"),
      LblSoH(&Pic, "LblSoH"),
      LblErr(&Pic, "LblErr"),
      Cbodiem(&Pic, "Cbodiem"),
      Cbodt(&Pic, "Cbodt") {
  ApplyLayout(dialog, kPointCountPanelLayout);
  Row(lbldiem, Cbodiem, 400, "Chọn số điểm:");
  // Numbering starts at 3, so the item number equals the point count shown: the first entry
  // carries 3 and the last 8.
  Fill(Cbodiem, {"   3", "   4", "   5", "   6", "   7", "   8"}, 3);
  Row(LblSoH, Cbodt, 1000, "Số đoạn thẳng: ");
  Cbodiem.Click = [this](int) { ChoosePoints(); };
  // The picture is chosen at the moment of the pick, not at OK. Where two pictures fit, the one
  // drawn stays in picture_ until a segment count is picked again.
  Cbodt.Click = [this](int) { picture_ = static_cast<int16_t>(PointPictureFor(points_, TextNumber(Cbodt.Text()))); };
}

void PointCountPanel::ChoosePoints() {
  // points_ must be set before the pick at the end, because the segment list's handler combines it
  // with the segment count to find the picture.
  points_ = PickedNumber(Cbodiem);
  Cbodt.Clear();
  for (int n : SegmentCountsFor(points_)) Cbodt.AddItem(std::string(13, ' ') + std::to_string(n));
  Cbodt.SetForeColor(kRedInk);
  // Picking the first count fills picture_ at once. For 4 points the list is 4, 5, 6, so the pick
  // reads 4 and the key 404 gives picture 1 or 4.
  Pick(Cbodt, 0);
}

void PointCountPanel::Load() {
  // Zero marks both as unpicked, and Check refuses until a point count is picked. That single pick
  // sets both fields, through ChoosePoints and the segment handler.
  points_ = picture_ = 0;
  LblSoH.SetVisible(true);
}

bool PointCountPanel::Check(ProblemRecord& record, std::string& message) {
  // Both values are tested before the record is touched, so a refusal changes nothing in it.
  if (picture_ == 0 || points_ == 0) {
    message = "Bạn chưa chọn đủ dữ liệu!";
    return false;
  }
  // The record receives the picture number, not the segment count.
  record.ProblemOption = picture_;
  record.ProblemMax = points_;
  return true;
}

void PointCountPanel::ShowRefusal(const std::string& message) {
  ShowIn(LblErr, message);
}

// ---- 10: the shape to count -------------------------------------------------------------------

namespace {

// The count shape panel: where its label and refusal label stand.
constexpr LayoutRow kCountShapePanelLayout[] = {
    {"lblquesex", -1, kCaptionLeft, 1200, 6400, 400, PlainText},
    {"lblsai", -1, kCaptionLeft, 2000, 6400, 400, RefusalText},
};

}  // namespace

CountShapePanel::CountShapePanel(ui::Form& dialog)
    : BoxPanel(dialog, "Picdemhinh"),
      lblloaihinh(&Pic, "lblloaihinh"),
      lblquesex(&Pic, "lblquesex"),
      lblsai(&Pic, "lblsai"),
      Cboloaihinh(&Pic, "Cboloaihinh") {
  ApplyLayout(dialog, kCountShapePanelLayout);
  Row(lblloaihinh, Cboloaihinh, 400, "Chọn hình đếm: ");
  Fill(Cboloaihinh, {"Chữ nhật", "Vuông", "Tam giác", "Tròn"});
  lblquesex.SetForeColor(kRedInk);
  lblquesex.SetVisible(false);
  // The question appears only with the first pick, since the constructor hides its label and Load
  // picks nothing.
  Cboloaihinh.Click = [this](int) {
    shape_ = PickedNumber(Cboloaihinh);
    lblquesex.SetCaption(CountShapeQuestion(shape_));
    lblquesex.SetVisible(true);
  };
}

// No entry is picked here, so 0 stays in place and Check refuses until the teacher chooses a
// shape.
void CountShapePanel::Load() { shape_ = 0; }

bool CountShapePanel::Check(ProblemRecord& record, std::string& message) {
  if (shape_ == 0) {
    message = "Bạn chưa chọn hình!";
    return false;
  }
  // The shape number travels in the Denominator field of the record.
  record.Denominator = shape_;
  return true;
}

void CountShapePanel::ShowRefusal(const std::string& message) {
  ShowIn(lblsai, message);
}

// ---- 11: lines to add -------------------------------------------------------------------------

namespace {

// The add line panel: where its label stands.
constexpr LayoutRow kAddLinePanelLayout[] = {
    {"LblHoi", -1, kCaptionLeft, 3500, 6400, 700, PlainText},
};

}  // namespace

AddLinePanel::AddLinePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicKeThem"),
      lblHinhKeThem(&Pic, "lblHinhKeThem"),
      LblHoi(&Pic, "LblHoi"),
      CboHinhKeThem(&Pic, "CboHinhKeThem"),
      mau(&Pic, "mau") {
  ApplyLayout(dialog, kAddLinePanelLayout);
  Row(lblHinhKeThem, CboHinhKeThem, 100, "Chọn hình để nối thêm đường:");
  Fill(CboHinhKeThem, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  // All ten drawings are stacked at the same spot and hidden; the handler shows one at a time.
  // Their array indices run from 1, so they match the item numbers of the list directly.
  for (int n = 1; n <= 10; ++n) {
    ui::Image& frame = mau.Add(n);
    frame.SetPicture(CommonPicture("Khac\\KeThem\\mau" + std::to_string(n) + ".svg"));
    frame.Move(990, 570);
    frame.SetVisible(false);
  }
  LblHoi.SetWordWrap(true);
  LblHoi.SetForeColor(kRedInk);
  CboHinhKeThem.Click = [this](int) {
    figure_ = PickedNumber(CboHinhKeThem);
    // Setting every frame, not just the new one, also hides the drawing of the previous pick.
    for (int n = 1; n <= 10; ++n) mau[n].SetVisible(n == figure_);
    LblHoi.SetCaption(AddLineQuestion(figure_));
    // For samples without a sub-figure the old value is kept. It does no harm, because Check
    // writes it only for figure 2, and both samples that give figure 2 set it here.
    if (const int16_t sub = AddLineSubFigure(figure_); sub != 0) subFigure_ = sub;
  };
}

void AddLinePanel::Load() { Pick(CboHinhKeThem, 0); }

bool AddLinePanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = AddLineFigure(figure_);
  // ProblemOption is written only for the figure that has two samples: sample 3 gives type 2 with
  // option 2, while sample 4 gives type 3 and leaves the option alone.
  if (record.ProblemType == 2) record.ProblemOption = subFigure_;
  return true;
}

// ---- 14: colouring questions ------------------------------------------------------------------

namespace {

// The colour question panel: where its label stands.
constexpr LayoutRow kColourQuestionPanelLayout[] = {
    {"Lblexameple", -1, kCaptionLeft, 1800, 6400, 400, PlainText},
};

}  // namespace

ColourQuestionPanel::ColourQuestionPanel(ui::Form& dialog)
    : BoxPanel(dialog, "Piccolor"),
      lblidq(&Pic, "lblidq"),
      lblcolors(&Pic, "lblcolors"),
      Lblexameple(&Pic, "Lblexameple"),
      Lblerrcolor(&Pic, "Lblerrcolor"),
      Cboidq(&Pic, "Cboidq"),
      Cbocolors(&Pic, "Cbocolors") {
  ApplyLayout(dialog, kColourQuestionPanelLayout);
  Row(lblidq, Cboidq, 400, "Chọn dạng câu hỏi:");
  // The eight entries number the kinds 1 to 8 that ColourExample accepts.
  Fill(Cboidq, {"Dạng 1", "Dạng 2", "Dạng 3", "Dạng 4", "Dạng 5", "Dạng 6", "Dạng 7", "Dạng 8"});
  Row(lblcolors, Cbocolors, 1000, "Chọn màu:");
  Fill(Cbocolors, {"Màu đỏ", "Màu xanh", "Màu vàng"});
  Lblexameple.SetForeColor(kRedInk);
  HiddenLabel(Lblerrcolor, 2600);
  Cboidq.Click = [this](int) {
    kind_ = PickedNumber(Cboidq);
    Lblexameple.SetCaption(ColourExample(kind_));
  };
  Cbocolors.Click = [this](int) { colour_ = ColourWord(PickedNumber(Cbocolors)); };
}

// Both lists get a default, so kind_ is 1 and colour_ is "đỏ" before the teacher changes anything,
// and Check never refuses.
void ColourQuestionPanel::Load() {
  Pick(Cboidq, 0);
  Pick(Cbocolors, 0);
}

bool ColourQuestionPanel::Check(ProblemRecord& record, std::string&) {
  record.QuestionKind = kind_;
  record.ProblemData.v = colour_;
  return true;
}

// ---- 16: cylinders and spheres ----------------------------------------------------------------

namespace {

// The solids panel: where its frame and four options stand.
constexpr LayoutRow kSolidsPanelLayout[] = {
    {"fraTypeQuest", -1, 600, 1100, 6000, 2000},
    {"OptTypeQuest", 0, 0, 0, 6000, kRowHeight, DialogFont},
    {"OptTypeQuest", 1, 0, 480, 6000, kRowHeight, DialogFont},
    {"OptTypeQuest", 2, 0, 960, 6000, kRowHeight, DialogFont},
    {"OptTypeQuest", 3, 0, 1440, 6000, kRowHeight, DialogFont},
};

}  // namespace

SolidsPanel::SolidsPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTru_Cau"),
      lblchonhinh(&Pic, "lblchonhinh"),
      Cmbchonhinh(&Pic, "Cmbchonhinh"),
      fraTypeQuest(&Pic, "fraTypeQuest"),
      OptTypeQuest(&fraTypeQuest, "OptTypeQuest") {
  Row(lblchonhinh, Cmbchonhinh, 400, "Chọn hình:");
  Fill(Cmbchonhinh, {"Hình trụ", "Hình cầu", "Cả hai hình"});
  fraTypeQuest.SetBorderStyle(0);
  // The options must exist before ApplyLayout runs, since the layout table has a row for each
  // index 0 to 3. Their positions there are relative to the frame, which is their parent.
  for (int i = 0; i < 4; ++i) OptTypeQuest.Add(i);
  ApplyLayout(dialog, kSolidsPanelLayout);
  Cmbchonhinh.Click = [this](int) {
    figure_ = PickedNumber(Cmbchonhinh);
    const std::vector<std::string>& captions = SolidQuestionCaptions(figure_);
    for (int i = 0; i < 4; ++i) {
      const std::string& caption = captions[static_cast<size_t>(i)];
      // An empty caption only hides the option; its old text stays until a solid that uses the
      // option is picked again.
      if (!caption.empty()) OptTypeQuest[i].SetCaption(caption);
      OptTypeQuest[i].SetVisible(!caption.empty());
    }
    // Every new solid starts at the first option. That option has a caption for all three solids,
    // so a hidden option does not remain the chosen one.
    OptTypeQuest[0].SetValue(true);
  };
}

void SolidsPanel::Load() { Pick(Cmbchonhinh, 0); }

bool SolidsPanel::Check(ProblemRecord& record, std::string&) {
  record.ProblemType = figure_;
  // With both solids there is a single visible option, so its index says nothing; the question
  // number is drawn from 5 and 6, apart from the 1 to 4 used for one solid.
  if (figure_ == 3) {
    record.ProblemOption = static_cast<int16_t>(RandomNumber(5, 6));
  } else {
    // Option index 0 becomes question 1 and index 3 becomes question 4; with no option set the
    // first question is taken.
    int16_t option = 1;
    for (int i = 0; i < 4; ++i)
      if (OptTypeQuest[i].Value()) option = static_cast<int16_t>(i + 1);
    record.ProblemOption = option;
  }
  return true;
}

// ---- 25: shapes to find among the cards (written at every pick) -------------------------------

ClickImagePanel::ClickImagePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicClickIMG"),
      lblChonHinh(&Pic, "lblChonHinh"),
      lblSoLuongHinh(&Pic, "lblSoLuongHinh"),
      lblErrPhanLoaiHinh(&Pic, "lblErrPhanLoaiHinh"),
      CboChonHinh(&Pic, "CboChonHinh"),
      CboSoLuongHinh(&Pic, "CboSoLuongHinh") {
  Row(lblChonHinh, CboChonHinh, 400, "Chọn hình cần tìm:");
  Fill(CboChonHinh, {"Hình tròn", "Hình vuông", "Hình chữ nhật", "Hình tam giác"});
  Row(lblSoLuongHinh, CboSoLuongHinh, 1000, "Chọn số lượng hình phải tìm:");
  Fill(CboSoLuongHinh, {"3", "4", "5"});
  HiddenLabel(lblErrPhanLoaiHinh, 2000);
  lblErrPhanLoaiHinh.SetCaption("Chú ý");
  // Entry order gives the shape number directly: index 0 is stored as 1.
  CboChonHinh.Click = [this](int) { gProblem.ProblemOption = static_cast<int16_t>(CboChonHinh.ListIndex() + 1); };
  // The list starts at "3", so the index plus 3 is the count shown: index 2 is the entry "5" and
  // stores 5.
  CboSoLuongHinh.Click = [this](int) { gProblem.ProblemMax = static_cast<int16_t>(CboSoLuongHinh.ListIndex() + 3); };
}

// These picks also write the defaults into gProblem. Pick runs the handler even when entry 0 is
// already picked, so loading again writes them again.
void ClickImagePanel::Load() {
  Pick(CboChonHinh, 0);
  Pick(CboSoLuongHinh, 0);
}

// ---- 26: composite drawings (written at every pick) -------------------------------------------

namespace {

// The group image panel: where its picture stands.
constexpr LayoutRow kGroupImagePanelLayout[] = {
    {"imgGroupIMG", -1, 1400, 1200, 4056, 2344},
};

}  // namespace

GroupImagePanel::GroupImagePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicGroupIMG"),
      lblGroupIMG(&Pic, "lblGroupIMG"),
      lblGroupIMG1(&Pic, "lblGroupIMG1"),
      lblErrGroupIMG(&Pic, "lblErrGroupIMG"),
      cboGroupIMG(&Pic, "cboGroupIMG"),
      cboGroupIMG1(&Pic, "cboGroupIMG1"),
      imgGroupIMG(&Pic, "imgGroupIMG") {
  ApplyLayout(dialog, kGroupImagePanelLayout);
  Row(lblGroupIMG, cboGroupIMG, 200, "Chọn hình cần đếm:");
  Fill(cboGroupIMG, {"Hình vuông", "Hình tròn", "Hình chữ nhật", "Hình tam giác"});
  Row(lblGroupIMG1, cboGroupIMG1, 700, "Chọn hình:");
  Fill(cboGroupIMG1, {"Hình 1", "Hình 2", "Hình 3", "Hình 4", "Hình 5"});
  imgGroupIMG.SetStretch(true);
  HiddenLabel(lblErrGroupIMG, 3700);
  lblErrGroupIMG.SetCaption("Chú ý");
  // The shape is stored counting from 0, unlike the drawing below, which counts from 1: "Hình
  // tròn" stores 1 here, while "Hình 2" stores 2.
  cboGroupIMG.Click = [this](int) { gProblem.Operand1 = cboGroupIMG.ListIndex(); };
  cboGroupIMG1.Click = [this](int) {
    gProblem.ProblemOption = static_cast<int16_t>(cboGroupIMG1.ListIndex() + 1);
    // The preview depends only on the drawing list, so the shape list does not refresh it.
    ShowDrawing();
  };
}

// The drawing is the screen's own picture under the dialog.
void GroupImagePanel::ShowDrawing() {
  // The old preview is cleared first, so nothing outdated stays visible when no form or picture
  // box matches below.
  imgGroupIMG.SetPicture({});
  for (ui::Form* f : ui::App::Get().Forms())
    if (f->Name() == "frmGroupIMG")
      if (const ui::PictureBox* drawing = f->Find<ui::PictureBox>("picHome", std::max(0, cboGroupIMG1.ListIndex())))
        imgGroupIMG.SetPicture(drawing->Picture());
}

// The second pick also draws the preview for the first drawing.
void GroupImagePanel::Load() {
  Pick(cboGroupIMG, 0);
  Pick(cboGroupIMG1, 0);
}

// ---- 28: points on a line or a segment (written at every pick) --------------------------------

PointOnLinePanel::PointOnLinePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicDiemTrenDuongDoanThang"),
      lblDuongThang(&Pic, "lblDuongThang"),
      lblDiemTrenNgoai(&Pic, "lblDiemTrenNgoai"),
      CboDuongThangDoanThang(&Pic, "CboDuongThangDoanThang"),
      CboDiemTrenNgoai(&Pic, "CboDiemTrenNgoai") {
  // The long caption needs more room, so both lists of this panel start at 4450 to stay in line
  // with each other.
  Row(lblDuongThang, CboDuongThangDoanThang, 400, "Chọn đường thẳng hoặc đoạn thẳng:", 4450);
  Fill(CboDuongThangDoanThang, {"Đường thẳng", "Đoạn thẳng"});
  Row(lblDiemTrenNgoai, CboDiemTrenNgoai, 1000, "Chọn vị trí:", 4450);
  Fill(CboDiemTrenNgoai, {"Nằm trên", "Không nằm trên"});
  CboDuongThangDoanThang.Click = [this](int) {
    gProblem.ProblemType = static_cast<int16_t>(CboDuongThangDoanThang.ListIndex() + 1);
  };
  CboDiemTrenNgoai.Click = [this](int) { gProblem.ProblemVariant = static_cast<int16_t>(CboDiemTrenNgoai.ListIndex() + 1); };
}

// Both picks write the record at once, so type 1 and variant 1 are in gProblem even if the teacher
// changes nothing.
void PointOnLinePanel::Load() {
  Pick(CboDuongThangDoanThang, 0);
  Pick(CboDiemTrenNgoai, 0);
}

}  // namespace ard::teacher
