#include "teacher/SequencePanels.h"

#include "platform/ui/Form.h"
#include "teacher/DialogControls.h"
#include "teacher/PointsPanelControls.h"
#include "teacher/SequenceChecks.h"

namespace ard::teacher {

using namespace controls;

namespace {

int PickedValue(const ui::ComboBox& c, int fallback) {
  return c.ListIndex() < 0 ? fallback : c.ItemData(c.ListIndex());
}

}  // namespace

// --- counting sequence ------------------------------------------------------------------------

namespace {

// The sequence panel: where its four labels, three lists, box and refusal label stand.
constexpr LayoutRow kSequencePanelLayout[] = {
    {"lblCaption", 0, 400, 460, 3400, kLabelHeight, PlainText},
    {"CboArr", -1, 3900, 400, 1400, kRowHeight, DropList},
    {"lblCaption", 1, 400, 1060, 3400, kLabelHeight, PlainText},
    {"cboBuocNhay", -1, 3900, 1000, 1400, kRowHeight, DropList},
    {"lblCaption", 2, 400, 1660, 3400, kLabelHeight, PlainText},
    {"CboSoVTthieu", -1, 3900, 1600, 1400, kRowHeight, DropList},
    {"lblCaption", 3, 400, 2260, 3400, kLabelHeight, PlainText},
    {"TxtNoMin", -1, 3900, 2200, 1400, kBoxHeight, NumberBox},
    {"LblLoiDienSo", -1, 400, 3000, 6200, 900, RefusalText},
};

}  // namespace

SequencePanel::SequencePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicInputArr12"),
      lblCaption(&Pic, "lblCaption"),
      CboArr(&Pic, "CboArr"),
      cboBuocNhay(&Pic, "cboBuocNhay"),
      CboSoVTthieu(&Pic, "CboSoVTthieu"),
      TxtNoMin(&Pic, "TxtNoMin"),
      LblLoiDienSo(&Pic, "LblLoiDienSo") {
  lblCaption.Add(0).SetCaption("Số lượng số trong dãy:");
  AddEntries(CboArr, {{"10", 10}, {"12", 12}});
  lblCaption.Add(1).SetCaption("Bước nhảy của dãy số:");
  AddEntries(cboBuocNhay, {{"1", 1}, {"2", 2}, {"5", 5}});
  lblCaption.Add(2).SetCaption("Số ô trống:");
  AddNumbered(CboSoVTthieu, {"1", "2", "3", "4", "5"});
  lblCaption.Add(3).SetCaption("Số nhỏ nhất:");
  ApplyLayout(dialog, kSequencePanelLayout);
  TxtNoMin.SetMaxLength(2);
  NumberKeys(TxtNoMin, kTypedInk, ",.");  // a mark stays for the check to refuse, never dropped so that 2,5 reads 25
}

void SequencePanel::Load() {
  LblLoiDienSo.SetVisible(false);
  CboArr.SetListIndex(0);
  CboSoVTthieu.SetListIndex(0);
  cboBuocNhay.SetListIndex(0);
  TxtNoMin.SetText("");
}

bool SequencePanel::Check(ProblemRecord& record, std::string& message) {
  const SequenceEntry e{PickedValue(CboArr, 10), PickedValue(cboBuocNhay, 1), PickedValue(CboSoVTthieu, 1),
                        TxtNoMin.Text()};
  return CheckSequenceData(e, record, message);
}

void SequencePanel::ShowRefusal(const std::string& message) {
  LblLoiDienSo.SetCaption(message);
  LblLoiDienSo.SetVisible(true);
}

// --- Roman numerals ---------------------------------------------------------------------------

namespace {

// The roman panel: where its two options, label, box and refusal label stand.
constexpr LayoutRow kRomanPanelLayout[] = {
    {"Option1", 0, 200, 250, 5900, kRowHeight, DialogFont},
    {"Option1", 1, 200, 700, 5900, kRowHeight, DialogFont},
    {"lblSo", -1, 500, 1960, 2400, kLabelHeight, PlainText},
    {"TxtSo", -1, 2900, 1900, 1400, kBoxHeight, NumberBox},
    {"LblTb", -1, 500, 2700, 6000, 900, RefusalText},
};

}  // namespace

RomanPanel::RomanPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTP"),
      Frmchon(&Pic, "Frmchon"),
      Option1(&Frmchon, "Option1"),
      lblSo(&Pic, "lblSo"),
      TxtSo(&Pic, "TxtSo"),
      LblTb(&Pic, "LblTb") {
  CaptionedFrame(Frmchon, 300, 300, 6300, 1200, "");
  Option1.Add(0).SetCaption("Chuyển đổi từ số thập phân sang số La mã");
  Option1.Add(1).SetCaption("Chuyển đổi từ số La mã sang số thập phân");
  ApplyLayout(dialog, kRomanPanelLayout);
  lblSo.SetCaption("Chọn số đổi:");
  TxtSo.SetMaxLength(4);
  NumberKeys(TxtSo, std::nullopt, ",.");  // a mark stays for the check to refuse, never dropped so that 2,5 reads 25
}

void RomanPanel::Load() {
  LblTb.SetVisible(false);
  TxtSo.SetText("");
  Option1[0].SetValue(true);
}

bool RomanPanel::Check(ProblemRecord& record, std::string& message) {
  return CheckRomanData(Option1[1].Value() ? int16_t{1} : int16_t{0}, TxtSo.Text(), record, message);
}

void RomanPanel::ShowRefusal(const std::string& message) {
  LblTb.SetCaption(message);
  LblTb.SetVisible(true);
}

// --- comparison chain -------------------------------------------------------------------------

namespace {

// The chain panel: where its four labels, two boxes, list, six options and refusal label stand.
constexpr LayoutRow kChainPanelLayout[] = {
    {"lblCaption", 0, 200, 100, 3000, kLabelHeight, PlainText},
    {"lblCaption", 1, 400, 500, 2700, kLabelHeight, PlainText},
    {"txtPutNumCorr", 0, 3200, 440, 1200, kBoxHeight, NumberBox},
    {"lblCaption", 2, 400, 960, 2700, kLabelHeight, PlainText},
    {"txtPutNumCorr", 1, 3200, 900, 1200, kBoxHeight, NumberBox},
    {"lblCaption", 3, 4700, 500, 1500, kLabelHeight, PlainText},
    {"cboPviPutNumcorr", -1, 4700, 900, 1300, kRowHeight, DropList},
    {"OptDangPT", 0, 200, 300, 2400, kRowHeight, DialogFont},
    {"OptDangPT", 1, 2800, 300, 3400, kRowHeight, DialogFont},
    {"OptKieuBieuDien", 0, 200, 300, 2400, kRowHeight, DialogFont},
    {"OptKieuBieuDien", 1, 2800, 300, 3400, kRowHeight, DialogFont},
    {"OptKieuBieuDien", 2, 200, 680, 2400, kRowHeight, DialogFont},
    {"OptKieuBieuDien", 3, 2800, 680, 3600, kRowHeight, DialogFont},
    {"lblErrPutNumCorr", -1, 200, 3450, 6480, 900, RefusalText},
};

}  // namespace

ChainPanel::ChainPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicPutNumCorr"),
      lblCaption(&Pic, "lblCaption"),
      txtPutNumCorr(&Pic, "txtPutNumCorr"),
      cboPviPutNumcorr(&Pic, "cboPviPutNumcorr"),
      fraDangPT(&Pic, "fraDangPT"),
      OptDangPT(&fraDangPT, "OptDangPT"),
      fraKieuBieuDien(&Pic, "fraKieuBieuDien"),
      OptKieuBieuDien(&fraKieuBieuDien, "OptKieuBieuDien"),
      lblErrPutNumCorr(&Pic, "lblErrPutNumCorr") {
  lblCaption.Add(0).SetCaption("Chọn hai số gốc:");
  lblCaption.Add(1).SetCaption("Số thứ nhất (nhỏ hơn):");
  txtPutNumCorr.Add(0).SetMaxLength(5);
  lblCaption.Add(2).SetCaption("Số thứ hai (lớn hơn):");
  txtPutNumCorr.Add(1).SetMaxLength(5);
  for (int i : {0, 1}) NumberKeys(txtPutNumCorr[i], std::nullopt, ",.");  // a typed mark stays for the check
  lblCaption.Add(3).SetCaption("Phạm vi số:");
  AddEntries(cboPviPutNumcorr, {{"100", 100}, {"1000", 1000}});
  CaptionedFrame(fraDangPT, 200, 1450, 6480, 700, "Dạng phép tính cộng, trừ:");
  OptDangPT.Add(0).SetCaption("Không nhớ");
  OptDangPT.Add(1).SetCaption("Bất kỳ, có nhớ");
  CaptionedFrame(fraKieuBieuDien, 200, 2250, 6480, 1100, "Biểu diễn số trong các ô:");
  OptKieuBieuDien.Add(0).SetCaption("Một giá trị");
  OptKieuBieuDien.Add(1).SetCaption("Phép cộng");
  OptKieuBieuDien.Add(2).SetCaption("Phép trừ");
  OptKieuBieuDien.Add(3).SetCaption("Hỗn hợp phép cộng, trừ");
  ApplyLayout(dialog, kChainPanelLayout);
}

void ChainPanel::Load() {
  cboPviPutNumcorr.SetListIndex(0);
  for (int i : {0, 1}) txtPutNumCorr[i].SetText("");
  lblErrPutNumCorr.SetVisible(false);
  OptDangPT[0].SetValue(true);
  OptKieuBieuDien[0].SetValue(true);
}

bool ChainPanel::Check(ProblemRecord& record, std::string& message) {
  int16_t representation = 0;
  for (int i = 0; i < 4; ++i)
    if (OptKieuBieuDien[i].Value()) representation = static_cast<int16_t>(i);
  const ChainEntry e{txtPutNumCorr[0].Text(), txtPutNumCorr[1].Text(), PickedValue(cboPviPutNumcorr, 100),
                     OptDangPT[0].Value(), representation};
  return CheckChainData(e, record, message);
}

void ChainPanel::ShowRefusal(const std::string& message) {
  lblErrPutNumCorr.SetCaption(message);
  lblErrPutNumCorr.SetVisible(true);
}

}  // namespace ard::teacher
