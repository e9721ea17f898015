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

SequencePanel::SequencePanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicInputArr12"),
      lblCaption(&Pic, "lblCaption"),
      CboArr(&Pic, "CboArr"),
      cboBuocNhay(&Pic, "cboBuocNhay"),
      CboSoVTthieu(&Pic, "CboSoVTthieu"),
      TxtNoMin(&Pic, "TxtNoMin"),
      LblLoiDienSo(&Pic, "LblLoiDienSo") {
  PlainLabel(lblCaption.Add(0), 400, 460, 3400, "Số lượng số trong dãy:");
  NumberedList(CboArr, 3900, 400, 1400, {{"10", 10}, {"12", 12}});
  PlainLabel(lblCaption.Add(1), 400, 1060, 3400, "Bước nhảy của dãy số:");
  NumberedList(cboBuocNhay, 3900, 1000, 1400, {{"1", 1}, {"2", 2}, {"5", 5}});
  PlainLabel(lblCaption.Add(2), 400, 1660, 3400, "Số ô trống:");
  List(CboSoVTthieu, 3900, 1600, 1400, {"1", "2", "3", "4", "5"});
  PlainLabel(lblCaption.Add(3), 400, 2260, 3400, "Số nhỏ nhất:");
  Box(TxtNoMin, 3900, 2200, 1400, 2);
  NumberKeys(TxtNoMin, kTypedInk);
  RefusalLabel(LblLoiDienSo, 400, 3000, 6200, 900);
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

RomanPanel::RomanPanel(ui::Form& dialog)
    : BoxPanel(dialog, "PicTP"),
      Frmchon(&Pic, "Frmchon"),
      Option1(&Frmchon, "Option1"),
      lblSo(&Pic, "lblSo"),
      TxtSo(&Pic, "TxtSo"),
      LblTb(&Pic, "LblTb") {
  CaptionedFrame(Frmchon, 300, 300, 6300, 1200, "");
  Option(Option1.Add(0), 200, 250, 5900, "Chuyển đổi từ số thập phân sang số La mã");
  Option(Option1.Add(1), 200, 700, 5900, "Chuyển đổi từ số La mã sang số thập phân");
  PlainLabel(lblSo, 500, 1960, 2400, "Chọn số đổi:");
  Box(TxtSo, 2900, 1900, 1400, 4);
  NumberKeys(TxtSo, std::nullopt);
  RefusalLabel(LblTb, 500, 2700, 6000, 900);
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
  PlainLabel(lblCaption.Add(0), 200, 100, 3000, "Chọn hai số gốc:");
  PlainLabel(lblCaption.Add(1), 400, 500, 2700, "Số thứ nhất (nhỏ hơn):");
  Box(txtPutNumCorr.Add(0), 3200, 440, 1200, 5);
  PlainLabel(lblCaption.Add(2), 400, 960, 2700, "Số thứ hai (lớn hơn):");
  Box(txtPutNumCorr.Add(1), 3200, 900, 1200, 5);
  for (int i : {0, 1}) NumberKeys(txtPutNumCorr[i], std::nullopt);
  PlainLabel(lblCaption.Add(3), 4700, 500, 1500, "Phạm vi số:");
  NumberedList(cboPviPutNumcorr, 4700, 900, 1300, {{"100", 100}, {"1000", 1000}});
  CaptionedFrame(fraDangPT, 200, 1450, 6480, 700, "Dạng phép tính cộng, trừ:");
  Option(OptDangPT.Add(0), 200, 300, 2400, "Không nhớ");
  Option(OptDangPT.Add(1), 2800, 300, 3400, "Bất kỳ, có nhớ");
  CaptionedFrame(fraKieuBieuDien, 200, 2250, 6480, 1100, "Biểu diễn số trong các ô:");
  Option(OptKieuBieuDien.Add(0), 200, 300, 2400, "Một giá trị");
  Option(OptKieuBieuDien.Add(1), 2800, 300, 3400, "Phép cộng");
  Option(OptKieuBieuDien.Add(2), 200, 680, 2400, "Phép trừ");
  Option(OptKieuBieuDien.Add(3), 2800, 680, 3600, "Hỗn hợp phép cộng, trừ");
  RefusalLabel(lblErrPutNumCorr, 200, 3450, 6480, 900);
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
