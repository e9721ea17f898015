#include "exercises/wordproblems/frmFind2number.h"

#include <algorithm>
#include <string>

#include "exercises/wordproblems/WordLook.h"
#include "platform/files/Paths.h"
#include "platform/movie/Palette.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Keys.h"
#include "problems/NewProblem.h"
#include "problems/draw/Random.h"
#include "shell/frame/ScreenLook.h"
#include "shell/services/DialogCom.h"
#include "shell/services/Records.h"
#include "shell/services/frmAnh.h"
#include "state/AppState.h"
#include "state/DispatchState.h"
#include "state/ProblemRecord.h"

namespace ard {

using namespace wordproblems;

namespace {

constexpr uint32_t kDesignText = 12640511;  // &HC0E0FF: the boxes' text at design and after a hint
constexpr uint32_t kTyped = 16777215;       // white
constexpr uint32_t kWrong = 12632256;       // &HC0C0C0
constexpr uint32_t kWorked = 65535;         // yellow
constexpr uint32_t kDiagramLabel = 0x80C0FF;  // light orange
constexpr uint32_t kWhite = 16777215;

// The board and its panels (twips; the panels inside the board, within the frame its picture
// draws, clear of the frame's rounded corners).
constexpr int kPicLeft = 600, kPicTop = 1460, kPicWidth = 10950, kPicHeight = 5940;
constexpr int kPanelLeft = 440, kPanelTop = 1650, kPanelWidth = 10060, kPanelHeight = 4010;
constexpr int kBoxHeight = 420, kBoxWidth = 1035, kDivisorWidth = 585;
constexpr int kDiagramTop = 260, kDiagramHeight = 795, kRatioDiagramWidth = 5295;
constexpr double kFontSize = 13.5;

// The brace beside the two rows: a curly bracket opening to the left.
ui::PicturePtr BracePicture() {
  return ui::Picture::FromMemory(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"43\" viewBox=\"0 0 12 43\">"
      "<path d=\"M2 2 Q6 2 6 8 L6 17 Q6 21.5 10 21.5 Q6 21.5 6 26 L6 35 Q6 41 2 41\" fill=\"none\" "
      "stroke=\"#FFFFFF\" stroke-width=\"2\" stroke-linecap=\"round\"/></svg>");
}

// A green answer box of the panels, centred text in the design colour.
constexpr TextStyle kEntry = TypedBox(kFontSize, kDesignText);

// The smallest face a caption or a worked line of the panels takes.
constexpr double kLeastFontSize = 10.5;

// A caption of a line that must end within `width`: whole on one row in the panels' size, else
// on one row down to 12 points, else on two rows in the largest size whose two rows stand within
// the line's height `room`, as narrow as two rows allow; last, on one row down to the least size.
// Whether it found a way.
bool FitCaption(ui::Label& caption, int width, int room) {
  ui::FontSpec f{kScreenFace, kFontSize, true};
  const auto oneRow = [&](double from, double to) {
    caption.SetWordWrap(false);
    for (f.Size = from; f.Size >= to; f.Size -= 0.5) {
      caption.SetFont(f);
      if (caption.Width() <= width) return true;
    }
    return false;
  };
  if (oneRow(kFontSize, 12)) return true;
  const std::string& text = caption.Caption();
  for (f.Size = kFontSize; f.Size >= kLeastFontSize; f.Size -= 0.5) {
    if (2 * ui::TextHeightTwips(f) > room || width < 1 || ui::WrapText(f, text, width).size() > 2) continue;
    // The narrowest width that keeps two rows, and the wider of the rows at it.
    int lo = ui::TextWidthTwips(f, text) / 2, hi = width;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (ui::WrapText(f, text, mid).size() <= 2) hi = mid;
      else lo = mid + 1;
    }
    int wide = 0;
    for (const std::string& row : ui::WrapText(f, text, hi)) wide = std::max(wide, ui::TextWidthTwips(f, row));
    caption.SetFont(f);
    caption.SetWordWrap(true);
    caption.SetWidth(wide);
    return true;
  }
  return oneRow(11.5, kLeastFontSize);
}

// The pad and the feedback stand in the panel in use, in its lower right corner; the check
// hides the pad when the feedback comes, so they may share the corner.
constexpr int kFeedbackLeft = kPanelWidth - 60 - 1800;

// The design: the heading and the story on the board, the two panels (one for each kind of
// problem) in the same place, each with its diagram board and brace; the boxes of the panels'
// lines (placed when a problem is drawn), the pad and the feedback.
constexpr LayoutRow kLayout[] = {
    {"Pic", -1, kPicLeft, kPicTop, kPicWidth, kPicHeight, kBorderless},
    {"lblcauhoi", 0, 600, 290, kKeep, kKeep, Look::Label, 16, movie::palette::kInk},
    {"LblDe", -1, 600, 900, 9840, 450, WrappedLook, 13, movie::palette::kInk},
    {"pic1", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Look::DarkBoard},
    {"Pic2", -1, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Look::DarkBoard},
    {"Picnen", -1, 0, kDiagramTop, twonum::kDiagramWidth, kDiagramHeight, Look::DarkBoard},
    {"Img", -1, 0, 0, twonum::kBraceWidth, twonum::kBraceHeight, Look::Stretched},
    {"Picnen2", -1, 0, kDiagramTop, kRatioDiagramWidth, kDiagramHeight, Look::DarkBoard},
    {"Img2", -1, 0, 0, twonum::kBraceWidth, twonum::kBraceHeight, Look::Stretched},
    {"TxtNum", Indices(0, 3), 0, 0, kBoxWidth, kBoxHeight, kEntry},
    {"TxtNum", 4, 0, 0, kDivisorWidth, kBoxHeight, kEntry},  // the fixed divisor
    {"TxtNum", Indices(5, 10), 0, 0, kBoxWidth, kBoxHeight, kEntry},
    {"TxtNum_2", Indices(0, 11), 0, 0, kBoxWidth, kBoxHeight, kEntry},
    // The texts of the panels' lines and their diagrams' pattern label, placed when drawn.
    {"lblgiai", Indices(0, 8), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblgiai2", Indices(0, 9), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblda", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblda2", Indices(0, 2), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lbldonvi", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lbldonvi2", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lbldapandung", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWorked},
    {"lbldaD", Indices(0, 4), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWorked},
    {"lblSolut", 2, 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblSolut2", 2, 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblchuthich", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lblchuthich2", Indices(0, 1), 0, 0, kKeep, kKeep, Look::Label, kFontSize, kWhite},
    {"lb", 0, 0, 0, kKeep, kKeep, Look::Label, kFontSize, kDiagramLabel},
    {"lb_2", 0, 0, 0, kKeep, kKeep, Look::Label, kFontSize, kDiagramLabel},
    {"swfdayso", -1, kPanelWidth - 60 - 2250, 3000, 2250, 900},
    {"imgWR", -1, kFeedbackLeft, 2780, 1800, 1150},
    {"swfWR", -1, kFeedbackLeft - 60 - 1300, 2710, 1300, 1300},
};

// The pieces of one panel, so that the two panels share their layout code.
struct Panel {
  ui::PictureBox& panel;
  ui::ControlArray<ui::TextBox>& boxes;
  ui::ControlArray<ui::Label>& signs;
  ui::ControlArray<ui::Label>& answers;
  ui::ControlArray<ui::Label>& units;
  ui::ControlArray<ui::Label>& worked;
  ui::Label& heading;
  ui::ControlArray<ui::Label>& rows;
  ui::PictureBox& diagram;
};

}  // namespace

frmFind2number::frmFind2number()
    : ExerciseForm(std::string(kWindowName), {.padMovie = "mangso.swf", .pictureSet = 2, .wrongColor = kWrong}) {
  lblcauhoi.Add(0);
  for (int i = 0; i <= 10; ++i) TxtNum.Add(i);
  for (int i = 0; i <= 11; ++i) TxtNum_2.Add(i);
  for (int i = 0; i <= 8; ++i) lblgiai.Add(i);
  for (int i = 0; i <= 9; ++i) lblgiai2.Add(i);
  for (auto* a : {&lblda, &lblda2})
    for (int i = 0; i <= 2; ++i) a->Add(i);
  for (auto* a : {&lbldonvi, &lbldonvi2, &lbldapandung, &lbldaD})
    for (int i = 0; i <= 4; ++i) a->Add(i);
  lblSolut.Add(2);
  lblSolut2.Add(2);
  for (auto* a : {&lblchuthich, &lblchuthich2})
    for (int i = 0; i <= 1; ++i) a->Add(i);
  for (auto* lines : {&Line1, &Line2, &Line1_2, &Line2_2}) lines->Add(0);
  for (auto* marks : {&lb, &lb_2}) marks->Add(0);
  LayOut(kLayout);
  lblcauhoi[0].SetCaption(kStoryTitle);
  for (ui::Image* brace : {&Img, &Img2}) {
    brace->SetPicture(BracePicture());
    brace->SetVisible(false);
  }
  for (ui::TextBox& box : TxtNum) box.SetMaxLength(6);
  for (ui::TextBox& box : TxtNum_2) box.SetMaxLength(6);
  TxtNum[4].SetMaxLength(7);
  TxtNum[4].SetText("2");
  TxtNum[4].SetLocked(true);  // the fixed divisor
  lblda[0].SetCaption("Đáp số:");
  lblda2[0].SetCaption("Đáp số:");
  for (auto* a : {&lbldapandung, &lbldaD})
    for (ui::Label& l : *a) l.SetVisible(false);
  // Hidden patterns of the diagrams' lines and labels.
  for (auto* lines : {&Line1, &Line2, &Line1_2, &Line2_2}) {
    ui::Line& l = (*lines)[0];
    l.SetBorderColor(kWhite);
    l.SetBorderWidth(2);
    l.SetVisible(false);
  }
  lb[0].SetVisible(false);
  lb_2[0].SetVisible(false);

  TxtNum.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum_2.On(&ui::TextBox::GotFocus, [this](int i) { CurrentBox = i; });
  TxtNum.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  TxtNum_2.On(&ui::TextBox::KeyDown, [this](int i, int& k, int) { KeyDownIn(i, k); });
  AnswerForeColor = kDesignText;
  pic1.SetVisible(false);
  Pic2.SetVisible(false);
}

ui::TextBox& frmFind2number::BoxAt(int box) const {
  return problem_.kind == 1 ? TxtNum[std::clamp(box, 0, 10)] : TxtNum_2[std::clamp(box, 0, 11)];
}

bool frmFind2number::BoxShown(int box) const { return problem_.Shown(box); }

twonum::Boxes frmFind2number::Typed() const {
  twonum::Boxes t;
  for (int k = 0; k < problem_.BoxCount(); ++k) t[static_cast<size_t>(k)] = BoxAt(k).Text();
  return t;
}

// --- the problem -------------------------------------------------------------------------------

void frmFind2number::MakeProblem() {
  // The reviews draw a new kind for every problem after the first.
  const std::string& action = gDispatch.CurrentAction;
  if (made_) {
    if (action == "GT5104")
      gDispatch.CurrentSubCode = static_cast<int>(RandomNumber(1, 2)) == 1 ? "FF2N4201b_1" : "FF2N4201a_1";
    else if (action == "GT5105")
      gDispatch.CurrentSubCode = static_cast<int>(RandomNumber(1, 2)) == 1 ? "FF2N4202b_2" : "FF2N4202a_2";
    else if (action == "GT5103") {
      static const char* const kCodes[] = {"FF2N4101a_1", "FF2N4101a_2", "FF2N4101a_0"};
      gDispatch.CurrentSubCode = kCodes[static_cast<int>(RandomNumber(1, 3)) - 1];
    }
  }
  made_ = true;
  NewProblem(gDispatch.CurrentSubCode);
  ProblemRecord& r = gProblem;
  const int kind = r.ProblemType;
  r.QuestionKind = static_cast<int16_t>(RandomNumber(1, 2));
  r.ProblemLevel = 1;
  if (kind == 2 || kind == 3) r.UnitLevel = 1;
  story_.reset();
  twonum::Ranges ranges = twonum::BuiltInRanges(r.ProblemLevel);
  if (r.QuestionKind == 2) {
    const std::string_view file = kind == 1   ? templates::kSumDifference
                                  : kind == 2 ? templates::kSumRatio
                                              : templates::kDifferenceRatio;
    DataSource source;
    const std::string path = files::AppPath() + std::string(file);
    source.Init(path, kind == 1 ? 5 : 6);
    std::vector<std::pair<const Find2Number*, int16_t>> records;
    const RecordList<Find2Number> plain = kind == 1 ? source.Search5() : RecordList<Find2Number>{};
    const RecordList<Find2NumberB> withType = kind == 1 ? RecordList<Find2NumberB>{} : source.Search6();
    for (const auto& p : plain) records.push_back({p.get(), int16_t{0}});
    for (const auto& p : withType) records.push_back({p.get(), p->Ftype});
    if (records.empty()) {
      // A template file with no record is a damaged installation: say so once and go back.
      broken_ = true;
      ShowTemplateFileMessage(path, kind == 1 ? 5 : 6);
      return;
    }
    const auto index = static_cast<size_t>(RandomNumber(0, static_cast<double>(records.size()) - 1));
    const Find2Number& t = *records[index].first;
    story_ = twonum::Story{t.Content, t.X_unit, t.Y_unit, t.Unit};
    ranges = twonum::RangesOf(t, records[index].second);
  }
  twonum::MakeNumbers(kind, story_.has_value(), kind == 1 ? 0 : r.UnitLevel, ranges, r);
}

void frmFind2number::PrepareScreen() {
  Pic.SetAutoRedraw(true);
  Pic.Surface().PaintPicture(Anh().picbang[1].Picture(), 0, 0, static_cast<float>(Pic.ScaleWidth()),
                             static_cast<float>(Pic.ScaleHeight()));
}

void frmFind2number::TeacherDialogDone(bool) {
  if (Loaded()) FocusFirstBox();
}

void frmFind2number::DrawProblem() {
  if (broken_) {
    gDispatch.StayInForm = false;
    Unload();
    return;
  }
  const ProblemRecord& r = gProblem;
  const int kind = std::clamp<int>(r.ProblemType, 1, 3);
  const int size = std::clamp<int>(r.ProblemSize, 1, 3);
  if (Round().FromTeacher()) {
    // The teacher's numbers; a template record is the one the dialog drew from the set it loaded.
    story_.reset();
    if (r.QuestionKind == 2) {
      DataSource source;
      const auto index = static_cast<size_t>(std::max<int>(0, r.ProblemOption));
      if (kind == 1) {
        const RecordList<Find2Number> list = source.Search5();
        if (index < list.size()) story_ = twonum::Story{list[index]->Content, list[index]->X_unit, list[index]->Y_unit, list[index]->Unit};
      } else {
        const RecordList<Find2NumberB> list = source.Search6();
        if (index < list.size()) story_ = twonum::Story{list[index]->Content, list[index]->X_unit, list[index]->Y_unit, list[index]->Unit};
      }
    }
  }
  const int diagramOption = kind == 1 ? 0 : r.UnitLevel;
  problem_ = twonum::FromRecord(r, kind, size, diagramOption, story_, r.ProblemVariant, problem_.lastLineForm);

  pic1.SetVisible(kind == 1);
  Pic2.SetVisible(kind != 1);
  ui::PictureBox& panel = kind == 1 ? pic1 : Pic2;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&swfdayso, &swfWR, &imgWR}) c->SetContainer(&panel);
  swfdayso.SetVisible(true);
  AnswerBoxes.clear();
  for (int k = 0; k < problem_.BoxCount(); ++k) AnswerBoxes.push_back(&BoxAt(k));
  // Digits while the pad shows, typed in their own colour; a full box hands on.
  AnswerKinds.assign(AnswerBoxes.size(), BoxKind::Digits(0, KeyWait::AfterCheck).TypedIn(kTyped).WalkingToEnd());

  LblDe.SetCaption(problem_.Text());
  // A story takes up to three lines under the heading; the last ends above the panel.
  const int textTop = story_ ? 690 : 900;
  LblDe.Move(LblDe.Left(), textTop, LblDe.Width(), kPanelTop - 20 - textTop);
  UnloadDiagram();
  LayOutLines();
  if (problem_.DiagramShown()) DrawDiagramOf();
  if (!Loaded()) return;
  CurrentBox = FirstBox();
}

// Captions, what shows, and every line laid out from left to right.
void frmFind2number::LayOutLines() {
  const twonum::Problem& p = problem_;
  const bool one = p.kind == 1;
  Panel pn{one ? pic1 : Pic2, one ? TxtNum : TxtNum_2, one ? lblgiai : lblgiai2, one ? lblda : lblda2,
           one ? lbldonvi : lbldonvi2, one ? lbldapandung : lbldaD, one ? lblSolut[2] : lblSolut2[2],
           one ? lblchuthich : lblchuthich2, one ? Picnen : Picnen2};
  const std::vector<std::string> captions = p.LineCaptions();
  for (size_t i = 0; i < captions.size(); ++i) pn.signs[static_cast<int>(i)].SetCaption(captions[i]);
  const auto answers = p.AnswerCaptions();
  pn.answers[1].SetCaption(answers[0]);
  pn.answers[2].SetCaption(answers[1]);
  const auto rows = p.RowCaptions();
  pn.rows[0].SetCaption(rows[0]);
  pn.rows[1].SetCaption(rows[1]);
  const auto units = p.Units();
  for (int i = 0; i < 5; ++i) pn.units[i].SetCaption(units[static_cast<size_t>(i)]);
  // Each box as wide as the number it expects (the divisor keeps its own width); on a line that
  // is short of room, with less margin about the number.
  const auto sizeBox = [&](int k, bool narrow) {
    ui::TextBox& b = pn.boxes[k];
    const int digits = static_cast<int>(p.Expected(k, {}).size());
    if (!one && (k == 5 || k == 6))
      b.SetWidth(std::max(450, narrow ? 200 * p.MaxLength(k) + 150 : 300 * p.MaxLength(k)));
    else if (!(one && k == 4))
      b.SetWidth(std::max(600, 200 * digits + (narrow ? 150 : 300)));
  };
  for (int k = 0; k < p.BoxCount(); ++k) {
    pn.boxes[k].SetMaxLength(p.MaxLength(k));
    sizeBox(k, false);
  }

  const bool lines = p.LinesShown(), diagram = p.DiagramShown();
  // Tops of the three lines (first box, caption), "Đáp số:", and the two answers (caption, box).
  struct Tops {
    int box[3], caption[3], answersHeading, answerCaption[2], answerBox[2];
  };
  const Tops full{{1215, 1765, 2285}, {1230, 1795, 2315}, 2790, {3030, 3560}, {3000, 3530}};
  const Tops shortTops{{500, 1080, 1680}, {540, 1110, 1710}, 2170, {2740, 3380}, {2710, 3350}};
  const Tops onlyAnswers{{0, 0, 0}, {0, 0, 0}, 0, {900, 1440}, {870, 1410}};
  const Tops& t = !lines ? onlyAnswers : diagram ? full : shortTops;
  // The height a caption may take on two rows, level with its box: its line's share of the space
  // between the boxes, and above "Đáp số:".
  const int lineRoom =
      std::min({t.box[1] - t.box[0], t.box[2] - t.box[1], 2 * (t.answersHeading - t.box[2] - kBoxHeight / 2)}) - 10;
  const int answerRoom = t.answerBox[1] - t.answerBox[0] - 10;

  pn.heading.SetCaption(lines ? "Giải:" : "Đáp số:");
  pn.heading.Move(200, lines ? 30 : 250);
  pn.diagram.SetVisible(diagram);
  for (int i = 0; i < 2; ++i) pn.rows[i].SetVisible(diagram);
  pn.answers[0].SetVisible(lines);
  pn.answers[0].Move(200, t.answersHeading);

  // A wrong check writes the worked line after a line's unit: the line keeps room for it, in the
  // worked lines' own face or, where that is too wide, in the least one.
  const twonum::Verdict worked = twonum::Judge(p, twonum::Boxes{});
  const auto workedWidth = [&](int i, double size) {
    const std::string& w = worked.worked[static_cast<size_t>(i)];
    return w.empty() ? 0 : 50 + ui::TextWidthTwips({kScreenFace, size, true}, w);
  };
  // A caption that leaves too little room for the rest of its line (`rest` wide) takes a smaller
  // face or two rows; it stands level with the line's box when it does.
  const auto fitCaption = [&](ui::Label& caption, int left, int right, int rest, int workedLine, int room) {
    return FitCaption(caption, right - left - rest - workedWidth(workedLine, kFontSize), room) ||
           FitCaption(caption, right - left - rest - workedWidth(workedLine, kLeastFontSize), room);
  };
  const auto levelWith = [](ui::Label& caption, int boxTop, int designTop) {
    const bool own = caption.Font().Size == kFontSize && !caption.WordWrap();
    caption.SetTop(own ? designTop : boxTop + kBoxHeight / 2 - caption.Height() / 2);
  };
  const int panelRight = kPanelWidth - 40;

  const int captionLeft = one ? (p.story ? 200 : 1100) : (p.story ? 250 : 1200);
  // A story's answers start right of "Đáp số:".
  const int answerLeft = p.story ? 1400 : 2100;
  // The elements of each line after its caption, in their order; box ids are >= 0, labels -1 - i.
  const std::vector<std::vector<int>> order =
      one ? std::vector<std::vector<int>>{{0, -2, 1, -3, 2}, {3, -5, 4, -6, 5}, {6, -8, 7, -9, 8}}
          : std::vector<std::vector<int>>{{0, -2, 1, -3, 2}, {3, -5, 4, -6, 5, -7, 6}, {7, -9, 8, -10, 9}};
  const int firstCaption[3] = {0, 3, one ? 6 : 7};
  const auto element = [&](int id) -> ui::Control& {
    return id >= 0 ? static_cast<ui::Control&>(pn.boxes[id]) : pn.signs[-1 - id];
  };
  for (int line = 0; line < 3; ++line) {
    ui::Label& caption = pn.signs[firstCaption[line]];
    ui::Label& unit = pn.units[line];
    caption.Move(captionLeft, t.caption[line]);
    for (bool narrow : {false, true}) {
      int rest = 50 + unit.Width();
      for (int id : order[static_cast<size_t>(line)]) {
        if (id >= 0) sizeBox(id, narrow);
        rest += 50 + element(id).Width();
      }
      if (fitCaption(caption, captionLeft, panelRight, rest, line, lineRoom)) break;
    }
    levelWith(caption, t.box[line], t.caption[line]);
    caption.SetVisible(lines);
    const ui::Control* previous = &caption;
    for (int id : order[static_cast<size_t>(line)]) {
      ui::Control& c = element(id);
      c.Move(previous->Right() + 50, id >= 0 ? t.box[line] : t.caption[line]);
      c.SetVisible(lines);
      previous = &c;
    }
    unit.Move(previous->Right() + 50, t.caption[line]);
    unit.SetVisible(lines);
    // The worked line after the unit (under the line there is no room between the rows).
    pn.worked[line].SetTop(unit.Top());
    PutWordAfter(pn.worked[line], unit);
  }
  // The answers: each box after its caption, both at the larger of the two lefts; they end before
  // the pad and the feedback where those stand beside them.
  const int first = p.FirstAnswerBox();
  int answersRight = panelRight;
  for (const ui::Control* c : std::initializer_list<const ui::Control*>{&swfdayso, &swfWR, &imgWR})
    if (c->Top() < t.answerBox[1] + kBoxHeight && t.answerBox[0] < c->Top() + c->Height())
      answersRight = std::min(answersRight, c->Left() - 50);
  int rest = 0, widest = 1;
  for (int i = 0; i < 2; ++i) {
    rest = std::max(rest, 50 + pn.boxes[first + i].Width() + 50 + pn.units[3 + i].Width());
    pn.answers[i + 1].SetWordWrap(false);
    pn.answers[i + 1].SetFont({kScreenFace, kFontSize, true});
  }
  if (pn.answers[2].Width() > pn.answers[1].Width()) widest = 2;
  // The wider caption sets the face of both.
  ui::Label& wide = pn.answers[widest];
  ui::Label& other = pn.answers[3 - widest];
  fitCaption(wide, answerLeft, answersRight, rest, 2 + widest, answerRoom);
  other.SetFont(wide.Font());
  if (other.Width() > wide.Width()) {
    // The other on as many rows in the same width, as far as its row's height allows.
    other.SetWordWrap(true);
    other.SetWidth(wide.Width());
    if (other.Height() > answerRoom) fitCaption(other, answerLeft, answersRight, rest, 5 - widest, answerRoom);
  }
  int left = 0;
  for (int i = 0; i < 2; ++i) {
    pn.answers[i + 1].SetLeft(answerLeft);
    levelWith(pn.answers[i + 1], t.answerBox[i], t.answerCaption[i]);
    pn.answers[i + 1].SetVisible(true);
    left = std::max(left, pn.answers[i + 1].Right() + 50);
  }
  for (int i = 0; i < 2; ++i) {
    ui::TextBox& b = pn.boxes[first + i];
    b.Move(left, t.answerBox[i]);
    b.SetVisible(true);
    pn.units[3 + i].Move(b.Right() + 50, t.answerCaption[i]);
    pn.units[3 + i].SetVisible(true);
    pn.worked[3 + i].SetTop(t.answerCaption[i]);
    PutWordAfter(pn.worked[3 + i], pn.units[3 + i]);
  }
  // The diagram right of its row captions, the captions level with the rows.
  pn.rows[0].Move(captionLeft, kDiagramTop + 300 - pn.rows[0].Height() / 2);
  pn.rows[1].Move(captionLeft, kDiagramTop + 700 - pn.rows[1].Height() / 2);
  const int captionsRight = std::max(pn.rows[0].Right(), pn.rows[1].Right());
  // Long row captions leave the diagram less than its width: it narrows to end inside the panel,
  // its total beside the brace included.
  const int diagramLeft = captionsRight + (one ? 50 : 200);
  pn.diagram.Move(diagramLeft, kDiagramTop,
                  std::min(one ? twonum::kDiagramWidth : kRatioDiagramWidth, kPanelWidth - 80 - diagramLeft),
                  kDiagramHeight);
  pn.panel.SetVisible(true);
}

void frmFind2number::UnloadDiagram() {
  for (auto* lines : {&Line1, &Line2, &Line1_2, &Line2_2})
    for (int i = lines->UBound(); i >= 1; --i) lines->Unload(i);
  for (auto* marks : {&lb, &lb_2})
    for (int i = marks->UBound(); i >= 1; --i) marks->Unload(i);
  Img.SetVisible(false);
  Img2.SetVisible(false);
}

// Rows and markers are members of Line1, ticks and connectors of Line2, labels of lb (the ratio
// panel: Line1_2, Line2_2, lb_2); member 0 of each stays the hidden pattern.
void frmFind2number::DrawDiagramOf() {
  const bool one = problem_.kind == 1;
  // The parts are measured on the sum-and-difference board's width, or on less where the board
  // has narrowed.
  const twonum::Diagram d = twonum::DrawDiagram(problem_, std::min(twonum::kDiagramWidth, (one ? Picnen : Picnen2).Width()));
  ui::ControlArray<ui::Line>& rows = one ? Line1 : Line1_2;
  ui::ControlArray<ui::Line>& ticks = one ? Line2 : Line2_2;
  ui::ControlArray<ui::Label>& marks = one ? lb : lb_2;
  ui::Image& brace = one ? Img : Img2;
  for (const twonum::Segment& s : d.segments) {
    ui::ControlArray<ui::Line>& into = s.y1 == s.y2 ? rows : ticks;
    ui::Line& l = into.Load(into.UBound() + 1);
    l.SetPoints(s.x1, s.y1, s.x2, s.y2);
    l.SetBorderWidth(s.width);
    l.SetBorderStyle(s.dotted ? 3 : 1);
    l.SetVisible(true);
  }
  brace.SetVisible(d.brace);
  brace.Move(d.braceLeft, d.braceTop);
  for (const twonum::Mark& m : d.marks) {
    ui::Label& l = marks.Load(marks.UBound() + 1);
    l.SetCaption(m.text);
    // On the board's own night ground: a line of the diagram stops at the label's box, as at a
    // measure written on its line.
    l.SetBackStyle(1);
    l.SetBackColor(movie::palette::kNight);
    if (m.besideBrace)
      l.Move(brace.Left() + brace.Width(), brace.Top() + brace.Height() / 5);
    else
      l.Move(m.centreX - l.Width() / 2, m.top);
    l.SetVisible(true);
  }
}

// --- check, solution, reset ---------------------------------------------------------------------

bool frmFind2number::IsAnswered() const {
  for (int k = 0; k < problem_.BoxCount(); ++k) {
    if (problem_.kind == 1 && k == 4) continue;
    if (BoxShown(k) && !BoxAt(k).Text().empty()) return true;
  }
  return false;
}

bool frmFind2number::CompareAnswers() {
  const twonum::Verdict v = twonum::Judge(problem_, Typed());
  for (int k = 0; k < problem_.BoxCount(); ++k)
    if (v.wrong[static_cast<size_t>(k)]) BoxAt(k).SetForeColor(kWrong);
  ui::ControlArray<ui::Label>& worked = Worked();
  for (int i = 0; i < 5; ++i) {
    worked[i].SetVisible(false);
    // A worked line that would pass the panel's edge (the answers': the feedback) takes a smaller
    // face, down to the least the layout keeps room for.
    worked[i].SetFont({kScreenFace, kFontSize, true});
    worked[i].SetCaption(v.worked[static_cast<size_t>(i)]);
    FitWidth(worked[i], i < 3 ? kPanelWidth - 40 : swfWR.Left() - 50, kLeastFontSize);
  }
  return v.right;
}

void frmFind2number::ShowSolution() {
  for (ui::Label& l : Worked())
    if (!l.Caption().empty()) l.SetVisible(true);
}

void frmFind2number::ClearScreen() {
  // A new problem starts with every box in its design colour: a mark of the last check would
  // otherwise stand on boxes nobody has typed into yet.
  for (auto* boxes : {&TxtNum, &TxtNum_2})
    for (ui::TextBox& b : *boxes) {
      if (&b != &TxtNum[4]) b.SetText("");
      b.SetForeColor(kDesignText);
    }
  for (auto* labels : {&lbldapandung, &lbldaD})
    for (ui::Label& l : *labels) {
      l.SetCaption("");
      l.SetVisible(false);
    }
}

void frmFind2number::ResetScreen() {
  // The colours, the check count and the score stay.
  for (int k = 0; k < problem_.BoxCount(); ++k)
    if (!(problem_.kind == 1 && k == 4)) BoxAt(k).SetText("");
  for (ui::Label& l : Worked()) l.SetVisible(false);
  swfdayso.SetVisible(true);
  FocusFirstBox();
}

void frmFind2number::NextProblem() {
  ExerciseForm::NextProblem();
  if (Loaded()) FocusFirstBox();
}

void frmFind2number::FocusFirstBox() { MoveTo(FirstBox()); }

// --- typing, pad, arrows, hint -----------------------------------------------------------------

bool frmFind2number::Full(int box) const { return wordproblems::Full(BoxAt(box)); }

void frmFind2number::MoveTo(int box) {
  if (!BoxShown(box)) return;
  CurrentBox = box;
  ui::TextBox& b = BoxAt(box);
  FocusBox(box);
  CaretToEnd(b);
}

void frmFind2number::MoveOn() {
  if (CurrentBox < problem_.BoxCount() - 1) MoveTo(CurrentBox + 1);
}

int frmFind2number::NextInputBox(int box) const {
  return box < problem_.BoxCount() - 1 && BoxShown(box + 1) ? box + 1 : -1;
}

void frmFind2number::KeyDownIn(int box, int& keyCode) {
  const ui::TextBox& b = BoxAt(box);
  const int last = problem_.BoxCount() - 1, firstAnswer = problem_.FirstAnswerBox();
  int to = -1;
  switch (keyCode) {
    case ui::VK_LEFT:
    case ui::VK_UP:
      if (box > 0 && (keyCode == ui::VK_UP || b.SelStart() == 0))
        to = box == firstAnswer && !BoxShown(box - 1) ? box : box - 1;
      break;
    case ui::VK_RIGHT:
    case ui::VK_DOWN:
      if (box < last && b.SelStart() >= ui::CharCount(b.Text())) to = box + 1;
      break;
    default:
      return;
  }
  if (to < 0) return;
  keyCode = 0;
  MoveTo(to);
}

// In kind 1 the pad does not type box 4: its key moves on.
void frmFind2number::PadKey(const std::string& text) {
  if (problem_.kind == 1 && CurrentBox == 4 && BoxShown(4)) {
    MoveOn();
    return;
  }
  ExerciseForm::PadKey(text);
}

// The frame has charged the hint's point.
void frmFind2number::RevealHint() {
  if (!BoxShown(CurrentBox)) return;
  ui::TextBox& b = BoxAt(CurrentBox);
  b.SetForeColor(kDesignText);
  const std::string value = problem_.Expected(CurrentBox, Typed());
  if (!value.empty()) b.SetText(value);
  if (CurrentBox < problem_.BoxCount() - 1) CurrentBox += 1;
  MoveTo(CurrentBox);
}

}  // namespace ard
