#pragma once
// The map-scale panel (mode 1) and the chart panel (mode 4) of the multi-panel data dialog. Their
// checks are plain functions of what the teacher typed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "shell/services/Records.h"
#include "state/ProblemRecord.h"
#include "teacher/PanelDialog.h"

namespace ard::teacher {

// Kind 1: the ground distance is asked (the map distance typed), kind 2: the map distance is
// asked (the ground distance typed). Units are powers of ten of a millimetre: map 0, 1, 2 (mm,
// cm, dm), ground 3 or 6 (m, km).
struct MapScaleEntry {
  int kind = 1, mapUnit = 0, groundUnit = 3;
  std::string scale, map, ground;
};
// What a passing check worked out: the map distance is mantissa / 10^decimals.
struct MapScaleNumbers {
  int32_t scale = 0, ground = 0, mantissa = 0;
  int16_t decimals = 0;
};
bool CheckMapScaleData(const MapScaleEntry& e, MapScaleNumbers& out, std::string& message);

class MapScalePanel : public DialogPanel {
 public:
  explicit MapScalePanel(ui::Form& dialog);

  ui::PictureBox PicTQMapScale;
  ui::ControlArray<ui::Label> lblCaption;
  // Each option group stands in a borderless box of its own.
  ui::PictureBox picKieuTinhKc, picChuDeChHet, picKieuLoiGiai;
  ui::ControlArray<ui::OptionButton> OptKieuTinhKc;
  ui::ControlArray<ui::OptionButton> OptChuDeChHet;
  ui::ControlArray<ui::OptionButton> OptKieuLoiGiai;
  ui::ComboBox cboDviMap;
  ui::ComboBox cboDviThuc;
  ui::TextBox TxtTyle;
  ui::TextBox TxtKcBando;
  ui::Label lblDviBando;
  ui::TextBox TxtKcThuc;
  ui::Label lblDviThuc;
  ui::CommandButton CmdKiemTraDLMap;
  ui::CommandButton cmdSinhDLMapScale;
  ui::Label LblLoiTQMap;

  void Load() override;
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  bool Passed() const { return passed_; }
  int PlaceIndex() const { return place_; }

 private:
  MapScaleEntry Entry() const;
  void ChooseKind(int kind);
  void ChooseSource(int source);
  void EnableDistances();
  void EmptyBoxes();
  bool RunCheck();
  void Generate();

  int kind_ = 1, source_ = 0, form_ = 0, mapUnit_ = 0, groundUnit_ = 3;
  int place_ = 0;                 // the drawn record of the place table (0 none)
  std::vector<MapRecord> places_;  // the place table as read on its pick
  MapScaleNumbers numbers_;       // of the last passing check
  bool passed_ = false;
  bool filling_ = false;          // the panel writes the boxes itself
};

// The chart's values as typed: `type` 1 bar, 2 pie; only the first `count` boxes are read.
// `total` gets the pie chart's sum once its values are there.
using ChartTexts = std::array<std::string, 5>;
bool CheckChartData(int type, bool chosen, int count, const ChartTexts& values, int32_t& total, std::string& message);

class ChartPanel : public DialogPanel {
 public:
  explicit ChartPanel(ui::Form& dialog);

  ui::PictureBox PicChart;
  ui::Frame fraTypeChart;
  ui::ControlArray<ui::OptionButton> OptTypeChart;
  ui::Frame fraTypeCalculator;
  ui::ControlArray<ui::OptionButton> optTypeCalculator;
  ui::CommandButton CmdRnd;
  ui::CommandButton CmdPrivious;
  ui::CommandButton CmdNext;
  ui::Frame fraDe;
  ui::Label LbldeChart;
  ui::Label lblValues;
  ui::ControlArray<ui::Label> LblChart;
  ui::ControlArray<ui::TextBox> txtValueChart;
  ui::CommandButton CmdAuto;
  ui::CommandButton CmdCheckData;
  ui::Label LblErrInpChart;

  void Load() override;
  void Focus();
  void Activate() override { Focus(); }
  bool Check(ProblemRecord& record, std::string& message) override;
  void ShowRefusal(const std::string& message) override;

  int Index() const { return index_; }
  int Count() const;
  const std::vector<ChartRecord>& Templates() const { return templates_; }

 private:
  void ChooseType(int type);
  void HideBoxes();
  void ShowTemplate();
  void Generate();
  bool RunCheck(std::string& message);
  ChartTexts Values() const;

  int type_ = 1, question_ = 1;
  std::vector<ChartRecord> templates_;  // the records of the type, from 1
  int index_ = 0;                       // the chosen template (0 none)
  int32_t total_ = 0;                   // of the last pie-chart check
};

}  // namespace ard::teacher
