/*
 * Lets a teacher set a one-step addition or subtraction about pictured objects, either by typing
 * two numbers or by drawing a whole story. RandomStory draws the numbers, an object and a
 * template, shows the finished text and keeps what identifies it in story_, with storyShown_
 * telling whether that story still holds. Changing the kind or operation drops it through
 * ChooseStoryKind. Nothing drawn reaches a problem record until Check copies it in at OK.
 */
#include "teacher/PictureStoryPanel.h"

#include <array>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/text/Strings.h"
#include "problems/arithmetic/Grade1.h"
#include "problems/arithmetic/Grade2.h"
#include "problems/draw/Random.h"
#include "shell/services/Records.h"
#include "teacher/ClockChecks.h"
#include "teacher/DialogControls.h"

namespace ard::teacher {

using namespace controls;

namespace {

// The object kinds of each picture kind (1 animals, 2 toys, 3 school things, 4 food) and the
// category mask of its stories.
std::vector<int16_t> StoryObjects(int pictureKind) {
  switch (pictureKind) {
    case 1: return {60, 41, 42, 44, 68, 315, 219, 223};
    case 2: return {43, 57, 49, 410, 141, 142, 143, 144, 145, 146, 147, 148};
    case 3: return {412, 413, 414, 420, 321, 224, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135};
    case 4: return {46, 411, 217, 218, 222, 136, 137, 138, 139, 140, 255};
    default: return {};
  }
}

// The mask has one digit per picture kind, counted from the right: kind 1 is "0001" and kind 3 is
// "0100".
std::string StoryMask(int pictureKind) {
  static constexpr std::array<std::string_view, 4> kMasks = {"0001", "0010", "0100", "1000"};
  return pictureKind >= 1 && pictureKind <= 4 ? std::string(kMasks[static_cast<size_t>(pictureKind - 1)]) : "";
}

// Both ends are included, so 8 entries give 0 to 7. The count must not be 0; RandomStory leaves on
// empty lists before calling this.
int RandomIndex(size_t count) { return static_cast<int>(RandomNumber(0, static_cast<double>(count) - 1)); }


// The picture story panel: where its three labels, list, two options, three boxes, button and refusal label
// stand.
constexpr LayoutRow kPictureStoryPanelLayout[] = {
    {"lblKieuAnh", -1, 200, 260, 2300, 300, PlainText},
    {"CboKieuAnh", -1, 2500, 200, 2700, kRowHeight, DropList},
    {"OptOp", 0, 2500, 700, 1300, kRowHeight, DialogFont},
    {"OptOp", 1, 4000, 700, 1300, kRowHeight, DialogFont},
    {"lblSoHang", 0, 200, 1260, 2300, 300, PlainText},
    {"TxtSoHang", 0, 2500, 1200, 900, kBoxHeight, NumberBox},
    {"lblSoHang", 1, 200, 1760, 2300, 300, PlainText},
    {"TxtSoHang", 1, 2500, 1700, 900, kBoxHeight, NumberBox},
    {"CmdSinhDL", -1, 4000, 1200, 2500, 450, DialogFont},
    {"TxtDe", -1, 200, 2250, 6400, 1300},
    {"LblErrTQType1", -1, 200, 3650, 6400, 700, RefusalText},
};

}  // namespace

PictureStoryPanel::PictureStoryPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTQType_HS"),
      lblKieuAnh(&Pic, "lblKieuAnh"),
      CboKieuAnh(&Pic, "CboKieuAnh"),
      OptOp(&Pic, "OptOp"),
      lblSoHang(&Pic, "lblSoHang"),
      TxtSoHang(&Pic, "TxtSoHang"),
      CmdSinhDL(&Pic, "CmdSinhDL"),
      TxtDe(&Pic, "TxtDe"),
      LblErrTQType1(&Pic, "LblErrTQType1") {
  lblKieuAnh.SetCaption("Chọn loại hình ảnh:");
  AddNumbered(CboKieuAnh, {"Các con vật", "Đồ chơi", "Đồ dùng học tập", "Thực phẩm,đồ ăn"});
  OptOp.Add(0).SetCaption("Cộng");
  OptOp.Add(1).SetCaption("Trừ");
  lblSoHang.Add(0);
  TxtSoHang.Add(0).SetMaxLength(2);
  lblSoHang.Add(1);
  TxtSoHang.Add(1).SetMaxLength(2);
  ApplyLayout(dialog, kPictureStoryPanelLayout);
  for (int i : {0, 1}) DigitsOnly(TxtSoHang[i], ",.");  // a typed mark stays for the check to refuse
  CmdSinhDL.SetCaption("Đề bài ngẫu nhiên");
  TxtDe.SetMultiLine(true);
  TxtDe.SetLocked(true);
  TxtDe.SetFontSize(11);

  OptOp.On(&ui::OptionButton::Click, [this](int i) {
    // Only the option now switched on may set the operation; 0 is addition and 1 subtraction, and
    // the two captions change to match.
    if (!OptOp[i].Value()) return;
    operation_ = static_cast<int16_t>(i);
    lblSoHang[0].SetCaption(i == 0 ? "Số hạng thứ nhất:" : "Số bị trừ:");
    lblSoHang[1].SetCaption(i == 0 ? "Số hạng thứ hai:" : "Số trừ:");
    ChooseStoryKind();
  });
  CboKieuAnh.Click = [this](int) { ChooseStoryKind(); };
  CmdSinhDL.Click = [this](int) { RandomStory(); };
}

void PictureStoryPanel::Load() {
  TxtSoHang[0].SetText("");
  TxtSoHang[1].SetText("");
  TxtDe.SetText("");
  TxtDe.SetVisible(false);
  LblErrTQType1.SetVisible(false);
  CboKieuAnh.SetListIndex(0);
  OptOp[0].SetValue(true);
  lblSoHang[0].SetCaption("Số hạng thứ nhất:");
  lblSoHang[1].SetCaption("Số hạng thứ hai:");
  storyShown_ = false;
}

// With no story shown this does nothing, so typed numbers survive a change of kind or operation.
void PictureStoryPanel::ChooseStoryKind() {
  // A new kind or operation drops the drawn story: its object kind and template belong to the
  // choice it was drawn for, and the screen would look them up under the new one.
  if (!storyShown_) return;
  storyShown_ = false;
  TxtDe.SetVisible(false);
  // RandomStory had disabled the boxes; they open again empty, since their numbers belonged to the
  // dropped story.
  for (int i : {0, 1}) {
    TxtSoHang[i].SetEnabled(true);
    TxtSoHang[i].SetText("");
  }
}

void PictureStoryPanel::RandomStory() {
  const int kind = ChosenNumber(CboKieuAnh);
  int32_t first = 0, second = 0, result = 0;
  // The current problem's type picks the number generators: type 1 uses the first of each pair
  // below, other types the second.
  const bool gradeOne = gProblem.ProblemType == 1;
  if (operation_ == 1)
    gradeOne ? Random1204(first, second, result) : Random2104(first, second, result);
  else
    gradeOne ? Random1203(first, second, result) : Random2103(first, second, result);
  const std::vector<int16_t> objects = StoryObjects(kind);
  if (objects.empty()) return;
  const int16_t object = objects[static_cast<size_t>(RandomIndex(objects.size()))];
  DataSource source;
  source.Init(files::AppPath() + std::string(templates::kOneStep), 1);
  // The stories are taken before the same source is pointed at the object file.
  const RecordList<Datastructure1> stories = source.SearchTQhs(operation_, StoryMask(kind));
  source.Init(files::AppPath() + std::string(templates::kObjects), 0);
  const RecordList<DataStructure> names = source.Search(object, static_cast<int16_t>(kind));
  if (stories.empty() || names.empty()) return;  // a damaged installation: the typed numbers stay
  // This index counts within the stories matching the operation and mask, not within the file, so
  // it finds the template again only with the same two values.
  const int index = RandomIndex(stories.size());
  const std::string name = text::Trim(names.front()->Name);
  std::string story = text::Replace(stories[static_cast<size_t>(index)]->Content, "+", ",");
  // The placeholders take the drawn values: with 7 and 5, <X> becomes 7 and <Y> becomes 5, while
  // <Ob> takes the trimmed object name.
  story = text::Replace(text::Replace(story, "<X>", std::to_string(first)), "<Y>", std::to_string(second));
  story = text::Replace(story, "<Ob>", name);

  // Starting from an empty record clears what an earlier story left. Only the four fields set here
  // are used, and Check copies the same four.
  story_ = ProblemRecord{};
  story_.ProblemVariant = object;
  story_.ProblemData.v = static_cast<double>(object);
  story_.ProblemSize = static_cast<int16_t>(index);
  story_.UnitText = name;
  storyShown_ = true;
  TxtDe.SetText(story);
  TxtDe.SetVisible(true);
  TxtSoHang[0].SetText(std::to_string(first));
  TxtSoHang[1].SetText(std::to_string(second));
  // The story text already contains both numbers, so the boxes are closed to keep them in
  // agreement with it.
  for (int i : {0, 1}) TxtSoHang[i].SetEnabled(false);
  LblErrTQType1.SetVisible(false);
}

// Drawn and typed numbers pass through the same check, read from the boxes in both cases.
bool PictureStoryPanel::Check(ProblemRecord& record, std::string& message) {
  const auto kind = static_cast<int16_t>(ChosenNumber(CboKieuAnh));
  if (!CheckWordProblemData({operation_, kind, TxtSoHang[0].Text(), TxtSoHang[1].Text()}, record, message))
    return false;
  // Set either way, so a flag left in the record by an earlier story is cleared when the numbers
  // were typed. The story's fields go in after the check, so they replace whatever it put in those
  // four.
  record.AltUnitNames = storyShown_ ? 1 : 0;
  if (storyShown_) {
    record.ProblemVariant = story_.ProblemVariant;
    record.ProblemData = story_.ProblemData;
    record.ProblemSize = story_.ProblemSize;
    record.UnitText = story_.UnitText;
  }
  return true;
}

// The message stays up until Load or RandomStory hides the label.
void PictureStoryPanel::ShowRefusal(const std::string& message) {
  LblErrTQType1.SetCaption(message);
  LblErrTQType1.SetVisible(true);
}

}  // namespace ard::teacher
