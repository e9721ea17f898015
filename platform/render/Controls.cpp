// The built-in kinds: how each control of the model looks. Every function paints one control
// into a pixmap of its size at the target's resolution; the renderer places it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/movie/Movie.h"
#include "platform/render/Controls.h"
#include "platform/render/Kinds.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Color.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Lists.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/RowsControl.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBox.h"

namespace ard::render {

// Turns a caption with access-key marks into the text to show. A single '&' is dropped, a doubled
// one becomes one literal '&', and one at the very end vanishes: "Save &As" gives "Save As", "Cut
// && Paste" gives "Cut & Paste". Callers must measure or wrap the result, not the raw caption, or
// widths come out too large.
std::string WithoutMnemonic(std::string_view caption) {
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // The extra ++i steps over the second '&' of the pair, so it is not taken as the start of
      // another mark: "&&&X" gives "&X".
      if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += caption[i];
  }
  return out;
}

namespace {

using ui::kTwipsPerPixel;

// A form background at least this large is not kept as a picture raster besides the texture.
constexpr int kReleasedPixels = 400 * 300;

float W(const Pixmap& pm) { return static_cast<float>(pm.Width()); }
float H(const Pixmap& pm) { return static_cast<float>(pm.Height()); }

Rgba Back(const ui::Control& c) { return FromWin(c.BackColor()); }

// The weights add up to 1, so the result runs from 0 for black to 255 for white; alpha plays no
// part. PaintCommandButton compares it with 200 and 128 to decide whether a face counts as light.
float Luma(Rgba c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
Rgba Darker(Rgba c, float t) { return Mix(c, Rgba{0, 0, 0, c.a}, t); }
Rgba Lighter(Rgba c, float t) { return Mix(c, Rgba{255, 255, 255, c.a}, t); }

// A 1-pixel (scaled) border just inside the pixmap.
void Border(Pixmap& pm, const PaintContext& ctx, Rgba c, float r = 0) {
  pm.StrokeRoundRect(0, 0, W(pm), H(pm), r, ctx.Hair(), c);
}

// The picture at a pixel size, blended at (x, y).
void DrawPicture(Pixmap& pm, const ui::PicturePtr& p, float x, float y, float w, float h, float opacity = 1) {
  if (!p) return;
  // Size and position are rounded to whole pixels, the size to at least 1 x 1. NoteDrawingsToCome
  // rounds the same way, so a drawing prepared ahead is asked for here at exactly the size it was
  // prepared at.
  const int pw = std::max(1, static_cast<int>(std::lround(w))), ph = std::max(1, static_cast<int>(std::lround(h)));
  const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
  // Runs are preferred when the picture offers them for this size; otherwise its raster is
  // blended. If it has neither, nothing is drawn and no error is reported.
  if (const std::vector<uint32_t>* runs = p->RunsToDraw(pw, ph)) {
    pm.BlendRuns(*runs, pw, ph, px, py, opacity);
  } else if (SDL_Surface* s = p->Raster(pw, ph)) {
    pm.Blend(s, px, py, opacity);
    // A big vector drawing gives its rasters back once used. This has to come after the blend,
    // because s is one of the picture's own rasters.
    if (p->IsVector() && static_cast<long>(pw) * ph >= ui::kReleasedDrawingPixels) p->ReleaseRasters(pw, ph);
  }
}

void DrawPictureNatural(Pixmap& pm, const PaintContext& ctx, const ui::PicturePtr& p, float x, float y, float opacity = 1) {
  if (p) DrawPicture(pm, p, x, y, ctx.Px(p->WidthTwips()), ctx.Px(p->HeightTwips()), opacity);
}

// Splits at line feeds and drops one carriage return before each break, so "a\r\nb\n" gives "a",
// "b" and "". The result is never empty: empty text gives one empty line, and a trailing line feed
// adds one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

// --- buttons ---------------------------------------------------------------------------------------

void PaintCommandButton(Pixmap& pm, const PaintContext& ctx) {
  // The unchecked cast relies on RegisterBuiltinPainters pairing this function with the
  // "CommandButton" kind. The other painters here lean on their registered names in the same way,
  // so a wrong pairing there would read the control as the wrong type.
  auto& b = static_cast<ui::CommandButton&>(ctx.control);
  const float hair = ctx.Hair();
  const float r = std::min(ctx.Px(look::kRadius * kTwipsPerPixel), H(pm) / 2);
  Rgba face = Back(b);
  // The order sets the precedence: disabled beats pressed, and pressed beats hovered. On hover a
  // nearly white face is tinted with the accent, since lightening it further would hardly show;
  // darker faces are lightened.
  if (!ctx.state.enabled) {
    face = Mix(face, Rgba{244, 244, 244, 255}, 0.5f);
  } else if (b.Pressed()) {
    face = Darker(face, 0.14f);
  } else if (ctx.state.hovered) {
    face = Luma(face) > 200 ? Mix(face, look::kAccent, 0.10f) : Lighter(face, 0.12f);
  }
  // Taken from the face after the state change, so the border keeps its contrast while the button
  // is pressed or hovered. A disabled button gets the soft border in place of this colour.
  Rgba edge = Luma(face) > 128 ? Darker(face, 0.32f) : Lighter(face, 0.35f);
  if (!ctx.state.enabled) edge = look::kBorderSoft;
  const bool ring = ctx.state.enabled && (ctx.state.focused || ctx.state.defaultLook);
  pm.FillRoundRect(0, 0, W(pm), H(pm), r, face);
  if (ring) {
    // Focus is drawn twice as thick as the plain default-button look: at scale 1 it is 2 pixels
    // against 1, at scale 2 it is 4 against 2.
    const float width = ctx.state.focused ? std::max(2.0f, 2 * hair) : hair;
    pm.StrokeRoundRect(0, 0, W(pm), H(pm), r, width, look::kAccent);
  } else {
    pm.StrokeRoundRect(0, 0, W(pm), H(pm), r, hair, edge);
  }
  const float push = b.Pressed() ? hair : 0;
  const Rgba text = look::TextColor(ctx);
  const float pad = ctx.Px(4 * kTwipsPerPixel);
  float textTop = 0, textH = H(pm);
  if (b.Style() == 1 && b.Picture()) {
    const float pw = ctx.Px(b.Picture()->WidthTwips()), ph = ctx.Px(b.Picture()->HeightTwips());
    const float lineH = static_cast<float>(LineHeightPx(b.Font(), ctx.scale));
    const bool caption = !b.Caption().empty();
    // Picture and caption are centred as one stack, but the picture never starts closer than pad /
    // 2 to the top. With a height of 60, a 13-pixel line and a 32-pixel picture at scale 1, py is
    // (60 - 13 - 32) / 2 = 7.5, and the caption starts at 60 - 13 - 2 = 45.
    const float py = caption ? std::max(pad / 2, (H(pm) - lineH - ph) / 2) : (H(pm) - ph) / 2;
    DrawPicture(pm, b.Picture(), (W(pm) - pw) / 2 + push, py + push, pw, ph, ctx.state.enabled ? 1.0f : 0.45f);
    if (caption) {
      textTop = H(pm) - lineH - pad / 2;
      textH = lineH;
    }
  }
  if (b.Caption().empty()) return;
  // The 8 pixels are pad on both sides, expressed in twips. They must match the W(pm) - 2 * pad
  // given to DrawTextBlock below, or lines would be broken for a different width than they are
  // drawn in.
  const int widthTwips = std::max(1, b.Width() - 8 * kTwipsPerPixel);
  const auto lines = ui::WrapText(b.Font(), WithoutMnemonic(b.Caption()), widthTwips);
  // Text that is too tall or wide is cut inside the border rather than drawn over it. The clip
  // stays on the pixmap until ResetClip.
  pm.SetClip(static_cast<int>(hair), static_cast<int>(hair), pm.Width() - 2 * static_cast<int>(hair),
             pm.Height() - 2 * static_cast<int>(hair));
  DrawTextBlock(pm, ctx, lines, pad + push, textTop + push, W(pm) - 2 * pad, textH, ui::kAlignCenter, VAlign::Middle, text);
  pm.ResetClip();
}

// The box or circle and the caption beside it, shared by check boxes and option buttons.
struct Mark {
  float x, y, size;
  float textX, textW;
};
// Places the mark and the caption area in pixels. At scale 1 and a width of 100 the mark is 13
// wide: alignment 1 puts it at x = 86 with text from 0 to 81, any other value puts it at x = 1
// with text from 19 to 100. Either way the caption gets 81 pixels.
Mark LayOutMark(const Pixmap& pm, const PaintContext& ctx, int alignment) {
  Mark m{};
  m.size = std::round(ctx.Px(13 * kTwipsPerPixel));
  m.y = std::round((H(pm) - m.size) / 2);
  const float gap = ctx.Px(5 * kTwipsPerPixel);
  if (alignment == 1) {
    m.x = W(pm) - m.size - ctx.Px(kTwipsPerPixel);
    m.textX = 0;
    m.textW = m.x - gap;
  } else {
    m.x = std::round(ctx.Px(kTwipsPerPixel));
    m.textX = m.x + m.size + gap;
    m.textW = W(pm) - m.textX;
  }
  return m;
}

void CaptionBeside(Pixmap& pm, const PaintContext& ctx, const Mark& m, int alignment) {
  const ui::Control& c = ctx.control;
  if (c.Caption().empty()) return;
  // Turns the pixel width back into twips, as WrapText measures in those. The floor of 1 covers
  // controls narrower than their own mark, where textW is zero or negative.
  const int widthTwips = std::max(1, static_cast<int>(m.textW / ctx.scale * kTwipsPerPixel));
  const auto lines = ui::WrapText(c.Font(), WithoutMnemonic(c.Caption()), widthTwips);
  DrawTextBlock(pm, ctx, lines, m.textX, 0, m.textW, H(pm), alignment == 1 ? ui::kAlignRight : ui::kAlignLeft,
                VAlign::Middle, look::TextColor(ctx));
  if (ctx.state.focused) {
    // A soft ring around the caption shows the focus without a dotted frame.
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, TextWidthPx(c.Font(), ctx.scale, l));
    const float wide = static_cast<float>(widest);
    const float lh = static_cast<float>(LineHeightPx(c.Font(), ctx.scale) * static_cast<int>(lines.size()));
    const float pad = ctx.Px(2 * kTwipsPerPixel);
    // The ring hugs the text itself, not the whole caption area, so for right-aligned captions it
    // starts where the widest line starts.
    const float tx = alignment == 1 ? m.textX + m.textW - wide : m.textX;
    // Start and size are both held inside the pixmap, so a long or tall caption still gets a
    // closed ring at the edge instead of one cut off.
    const float x0 = std::max(0.0f, tx - pad), y0 = std::max(0.0f, (H(pm) - lh) / 2 - pad / 2);
    pm.StrokeRoundRect(x0, y0, std::min(W(pm) - x0, wide + 2 * pad), std::min(H(pm) - y0, lh + pad), pad,
                       ctx.Hair(), WithAlpha(look::kAccent, 200));
  }
}

void PaintCheckBox(Pixmap& pm, const PaintContext& ctx) {
  auto& c = static_cast<ui::CheckBox&>(ctx.control);
  // With BackStyle 0 the pixmap is left as it came, so whatever lies under the control shows
  // around the mark and the caption.
  if (c.BackStyle() != 0) pm.Clear(Back(c));
  const Mark m = LayOutMark(pm, ctx, c.Alignment());
  const float r = ctx.Px(2.5 * kTwipsPerPixel), hair = ctx.Hair();
  const bool on = c.Value() != 0;
  // Value 0 is an empty white box, 2 a muted blue-grey fill and any other value the accent fill.
  // The tick below is drawn for every non-zero value, so only the fill sets 2 apart from 1.
  Rgba fill = on ? (c.Value() == 2 ? Rgba{150, 170, 195, 255} : look::kAccent) : look::kWhite;
  Rgba edge = on ? fill : (ctx.state.hovered ? look::kAccent : Rgba{118, 118, 118, 255});
  if (!ctx.state.enabled) {
    fill = on ? Rgba{190, 190, 190, 255} : Rgba{245, 245, 245, 255};
    edge = on ? fill : look::kBorderSoft;
  }
  pm.FillRoundRect(m.x, m.y, m.size, m.size, r, fill);
  pm.StrokeRoundRect(m.x, m.y, m.size, m.size, r, hair, edge);
  if (on) {
    const float s = m.size;
    const std::vector<Pt> tick = {{m.x + 0.22f * s, m.y + 0.52f * s}, {m.x + 0.42f * s, m.y + 0.72f * s},
                                  {m.x + 0.78f * s, m.y + 0.30f * s}};
    pm.StrokePolyline(tick, std::max(1.5f, 0.13f * s), look::kWhite);
  }
  CaptionBeside(pm, ctx, m, c.Alignment());
}

void PaintOptionButton(Pixmap& pm, const PaintContext& ctx) {
  auto& o = static_cast<ui::OptionButton&>(ctx.control);
  if (o.BackStyle() != 0) pm.Clear(Back(o));
  const Mark m = LayOutMark(pm, ctx, o.Alignment());
  const float c = m.size / 2, cx = m.x + c, cy = m.y + c;
  Rgba edge = o.Value() || ctx.state.hovered ? look::kAccent : Rgba{118, 118, 118, 255};
  Rgba dot = look::kAccent;
  if (!ctx.state.enabled) edge = dot = look::kBorderSoft;
  // Painted from the back forward: disc, then ring, then dot. The ring grows from a hairline to a
  // tenth of the mark when the option is set; for a mark of 13 that is 1.3 pixels, with a dot of
  // radius 3.38.
  pm.FillEllipse(cx, cy, c, c, ctx.state.enabled ? look::kWhite : Rgba{245, 245, 245, 255});
  pm.FillPath(Path::EllipseRing(cx, cy, c, c, o.Value() ? std::max(ctx.Hair(), m.size * 0.1f) : ctx.Hair()), edge);
  if (o.Value()) pm.FillEllipse(cx, cy, m.size * 0.26f, m.size * 0.26f, dot);
  CaptionBeside(pm, ctx, m, o.Alignment());
}

// --- text --------------------------------------------------------------------------------------------

void PaintLabel(Pixmap& pm, const PaintContext& ctx) {
  auto& l = static_cast<ui::Label&>(ctx.control);
  if (l.BackStyle() != 0) pm.Clear(Back(l));
  float inset = 0;
  if (l.BorderStyle() == 1) {
    Border(pm, ctx, Rgba{100, 100, 100, 255});
    inset = ctx.Hair();
  }
  if (l.Caption().empty()) return;
  // As the platform did: a fixed-size label wraps its words at its width; only an auto-sized
  // one without WordWrap keeps each line whole.
  const int border = l.BorderStyle() == 1 ? 2 * kTwipsPerPixel : 0;
  const auto lines = l.AutoSize() && !l.WordWrap() ? SplitLines(l.Caption())
                                                   : ui::WrapText(l.Font(), l.Caption(), std::max(1, l.Width() - border));
  // A positive boxWidth or boxHeight replaces the pixmap's size for placing the text, so alignment
  // follows the label's box even where the pixmap has another size.
  const float w = ctx.boxWidth > 0 ? ctx.boxWidth : W(pm), h = ctx.boxHeight > 0 ? ctx.boxHeight : H(pm);
  DrawTextBlock(pm, ctx, lines, inset, inset, w - 2 * inset, h - 2 * inset, l.Alignment(), VAlign::Top,
                look::TextColor(ctx));
}

void EditFrame(Pixmap& pm, const PaintContext& ctx, bool bordered, bool emphasised) {
  const ui::Control& c = ctx.control;
  Rgba back = Back(c);
  if (!ctx.state.enabled) back = Mix(back, Rgba{240, 240, 240, 255}, 0.6f);
  // Clears the whole pixmap, so EditFrame has to run before any text or rows are drawn. The back
  // colour is painted even for a box without a border.
  pm.Clear(back);
  if (!bordered) return;
  const Rgba edge = !ctx.state.enabled ? look::kBorderSoft
                    : emphasised       ? look::kAccent
                    : ctx.state.hovered ? Rgba{90, 90, 90, 255}
                                        : look::kBorder;
  Border(pm, ctx, edge);
  if (emphasised && ctx.state.enabled) {
    // A second, fainter line inside makes the focused box stand out without a heavy frame.
    const float h = ctx.Hair();
    pm.StrokeRoundRect(h, h, W(pm) - 2 * h, H(pm) - 2 * h, 0, h, WithAlpha(look::kAccent, 90));
  }
}

void PaintTextBox(Pixmap& pm, const PaintContext& ctx) {
  auto& t = static_cast<ui::TextBox&>(ctx.control);
  EditFrame(pm, ctx, t.BorderStyle() == 1, ctx.state.focused);
  const int edge = t.BorderStyle() == 1 ? static_cast<int>(std::ceil(ctx.Hair())) : 0;
  pm.SetClip(edge, edge, pm.Width() - 2 * edge, pm.Height() - 2 * edge);
  // Kept in a local because s, and every line's content cut from it, only view this string. Each
  // line's start and length are byte positions in it, while firstChar and charCount count code
  // points, as the selection does.
  const std::string shown = t.DisplayText();
  const std::string_view s = shown;
  const auto& lines = t.Lines();
  const int lineH = ui::TextHeightTwips(t.Font());
  const Rgba text = look::TextColor(ctx);
  const int selStart = t.SelStart(), selEnd = t.SelStart() + t.SelLength();
  const bool showSel = ctx.state.focused && t.SelLength() > 0;
  for (size_t i = static_cast<size_t>(std::max(t.TopLine(), 0)); i < lines.size(); ++i) {
    const ui::TextLine& line = lines[i];
    const float x = ctx.Px(t.LineX(line)), y = ctx.Px(t.LineY(static_cast<int>(i)));
    // Lines run downwards, so the first one below the bottom edge ends the loop; long texts cost
    // only what is visible.
    if (y > H(pm)) break;
    const std::string_view content = s.substr(line.start, line.length);
    pm.DrawText(t.Font(), ctx.scale, content, x, y, text);
    if (!showSel) continue;
    // The selection is cut down to this line. With characters 3 to 8 selected and a line that
    // starts at character 5 and holds 10, a is 0 and b is 3. A line outside the selection gets a
    // == b and is skipped.
    const int a = std::clamp(selStart - line.firstChar, 0, line.charCount);
    const int b = std::clamp(selEnd - line.firstChar, 0, line.charCount);
    if (a >= b) continue;
    // Characters become byte offsets here, since substr works in bytes and a multi-byte character
    // must not be split.
    const size_t ba = text::AdvanceCodePoints(content, 0, static_cast<size_t>(a));
    const size_t bb = text::AdvanceCodePoints(content, 0, static_cast<size_t>(b));
    // Both edges are measured as the width of the text from the line's start, so the band lines up
    // with the glyphs already drawn.
    const float xa = x + static_cast<float>(TextWidthPx(t.Font(), ctx.scale, content.substr(0, ba)));
    const float xb = x + static_cast<float>(TextWidthPx(t.Font(), ctx.scale, content.substr(0, bb)));
    // The line was first drawn whole in the normal colour. The band now covers the selected part,
    // and that part is drawn again on top in the highlight colour, so this order matters.
    pm.FillRect(std::round(xa), std::round(y), std::round(xb) - std::round(xa), std::round(ctx.Px(lineH)),
                FromWin(ui::kColorHighlight));
    pm.DrawText(t.Font(), ctx.scale, content.substr(ba, bb - ba), std::round(xa), y, FromWin(ui::kColorHighlightText));
  }
  pm.ResetClip();
}

// --- lists ------------------------------------------------------------------------------------------

void ListRows(Pixmap& pm, const PaintContext& ctx, const ui::ListControl& l, float top, float bottom, float right,
              int first, int hot, bool focused, const ui::ListBox* box) {
  // Shared by list boxes, combo boxes and the open drop list. Row `first` sits at `top`, a `hot`
  // of -1 means no row is under the pointer, and `box` is null for combo lists, which have a
  // single selection only. The caller sets the clip, as the last row may stick out past `bottom`.
  const float rowH = ctx.Px(l.ItemHeight());
  const float pad = ctx.Px(3 * kTwipsPerPixel), left = ctx.Hair();
  const Rgba text = look::TextColor(ctx);
  for (int i = std::max(first, 0); i < l.ListCount(); ++i) {
    const float y = top + static_cast<float>(i - first) * rowH;
    if (y >= bottom) break;
    // The conditional binds last: a list box with MultiSelect asks Selected for each row,
    // everything else compares with ListIndex.
    const bool selected = box && box->MultiSelect() != 0 ? box->Selected(i) : i == l.ListIndex();
    // While there is a hot row it alone is lit, and the selected row falls back to the pale band
    // below. Without one the selection is lit, in accent when focused and grey when not.
    const bool lit = hot >= 0 ? i == hot : selected;
    Rgba ink = text;
    if (lit && ctx.state.enabled) {
      const Rgba band = focused || hot >= 0 ? look::kAccent : Rgba{215, 215, 215, 255};
      // Both edges are rounded, not the height, so neighbouring bands meet without a gap or
      // overlap: with rows of 19.5 from 0 the first covers 0 to 20 and the second 20 to 39.
      pm.FillRect(left, std::round(y), right - left, std::round(y + rowH) - std::round(y), band);
      if (focused || hot >= 0) ink = look::kWhite;
    } else if (selected && hot >= 0) {
      pm.FillRect(left, std::round(y), right - left, std::round(y + rowH) - std::round(y), Rgba{204, 228, 247, 255});
    }
    pm.DrawText(l.Font(), ctx.scale, l.List(i), left + pad, y, ink);
  }
}

// Draws nothing when all rows fit. At scale 1, a span of 202 gives a track of 200; with 10 of 40
// rows visible the thumb is 50 long, and with first = 15 it sits 150 * 15 / 30 = 75 down the
// track. At first = 30 it ends flush with the track.
void ScrollBar(Pixmap& pm, const PaintContext& ctx, float top, float bottom, int first, int rows, int count) {
  if (count <= rows || rows <= 0) return;
  const float w = std::max(3.0f, ctx.Px(6 * kTwipsPerPixel)), x = W(pm) - w - ctx.Hair() - 1;
  const float track = bottom - top - 2;
  pm.FillRoundRect(x, top + 1, w, track, w / 2, Rgba{236, 236, 236, 255});
  // The thumb is at least twice as long as it is wide, so it stays visible in very long lists. The
  // position below uses the track that remains after this, so the thumb still stops at the end.
  const float len = std::max(w * 2, track * static_cast<float>(rows) / static_cast<float>(count));
  const float pos = (track - len) * static_cast<float>(first) / static_cast<float>(std::max(1, count - rows));
  pm.FillRoundRect(x, top + 1 + pos, w, len, w / 2, Rgba{180, 180, 180, 255});
}

void PaintListBox(Pixmap& pm, const PaintContext& ctx) {
  auto& l = static_cast<ui::ListBox&>(ctx.control);
  EditFrame(pm, ctx, l.BorderStyle() == 1, ctx.state.focused);
  const float top = l.BorderStyle() == 1 ? ctx.Px(2 * kTwipsPerPixel) : 0;
  const int edge = static_cast<int>(std::ceil(ctx.Hair()));
  pm.SetClip(edge, edge, pm.Width() - 2 * edge, pm.Height() - 2 * edge);
  // Rows are drawn down to the pixmap's edge, with the clip cutting a partly visible last row at
  // the border. The list box passes itself as the last argument so that multiple selections are
  // shown.
  ListRows(pm, ctx, l, top, H(pm), W(pm) - ctx.Hair(), l.TopIndex(), -1, ctx.state.focused, &l);
  ScrollBar(pm, ctx, top, H(pm) - top, l.TopIndex(), l.VisibleRows(), l.ListCount());
  pm.ResetClip();
}

void Chevron(Pixmap& pm, const PaintContext& ctx, float cx, float cy, Rgba c) {
  const float s = ctx.Px(4 * kTwipsPerPixel);
  pm.StrokePolyline({{cx - s, cy - s / 2}, {cx, cy + s / 2}, {cx + s, cy - s / 2}}, std::max(1.2f, ctx.Px(1.6 * kTwipsPerPixel)), c);
}

void PaintComboBox(Pixmap& pm, const PaintContext& ctx) {
  auto& cb = static_cast<ui::ComboBox&>(ctx.control);
  const bool open = cb.DroppedDown();
  // The frame also counts as emphasised while the list is open, so the accent border stays even
  // when the focus flag is not set.
  EditFrame(pm, ctx, true, ctx.state.focused || open);
  const float hair = ctx.Hair();
  // Style 1 shows its list permanently under the edit field: the field is one item plus 6 pixels
  // high, never more than the control, and there is no drop button. Other styles use the full
  // height for the field.
  const float editH = cb.Style() == 1 ? std::min(H(pm), ctx.Px(cb.ItemHeight() + 6 * kTwipsPerPixel)) : H(pm);
  const float button = cb.Style() == 1 ? 0 : ctx.Px(cb.ButtonWidth());
  // Keeps long text out of the drop button and off the border. The chevron is drawn only after
  // ResetClip, as it lies outside this area.
  pm.SetClip(static_cast<int>(std::ceil(hair)), static_cast<int>(std::ceil(hair)),
             static_cast<int>(W(pm) - button - 2 * std::ceil(hair)), static_cast<int>(editH - 2 * std::ceil(hair)));
  const int lineH = LineHeightPx(cb.Font(), ctx.scale);
  const float textY = std::round((editH - static_cast<float>(lineH)) / 2);
  pm.DrawText(cb.Font(), ctx.scale, cb.Text(), ctx.Px(4 * kTwipsPerPixel), textY, look::TextColor(ctx));
  pm.ResetClip();
  if (button > 0) {
    if (ctx.state.hovered && ctx.state.enabled) {
      pm.FillRect(W(pm) - button, hair, button - hair, H(pm) - 2 * hair, Rgba{229, 241, 251, 255});
    }
    Chevron(pm, ctx, W(pm) - button / 2, H(pm) / 2, ctx.state.enabled ? look::kGlyph : look::kDisabledText);
  }
  if (cb.Style() == 1) {
    pm.FillRect(0, editH - hair, W(pm), hair, look::kBorderSoft);
    // The list part begins where the edit field ends, so rows cannot run over the text above or
    // the side borders.
    pm.SetClip(1, static_cast<int>(editH), pm.Width() - 2, static_cast<int>(H(pm) - editH - 1));
    ListRows(pm, ctx, cb, editH, H(pm), W(pm) - hair, cb.TopIndex(), -1, ctx.state.focused, nullptr);
    pm.ResetClip();
  }
}

// --- containers, pictures, figures ---------------------------------------------------------------------

void PaintFrame(Pixmap& pm, const PaintContext& ctx) {
  auto& f = ctx.control;
  if (f.BackStyle() != 0) pm.Clear(Back(f));
  const int lineH = LineHeightPx(f.Font(), ctx.scale);
  // With a caption the top border runs through the middle of its line: a line of 13 pixels puts it
  // at y = 7. Without one it stays at the top edge.
  const float top = f.Caption().empty() ? ctx.Hair() / 2 : std::round(static_cast<float>(lineH) / 2);
  const float r = ctx.Px(look::kRadius * kTwipsPerPixel);
  if (f.BorderStyle() != 0) {
    pm.StrokeRoundRect(0, top, W(pm), H(pm) - top, r, ctx.Hair(), Rgba{190, 190, 190, 255});
  }
  if (f.Caption().empty()) return;
  const float x = ctx.Px(8 * kTwipsPerPixel), gap = ctx.Px(3 * kTwipsPerPixel);
  const std::string caption = WithoutMnemonic(f.Caption());
  const int tw = TextWidthPx(f.Font(), ctx.scale, caption);
  if (f.BorderStyle() != 0) {
    // The caption interrupts the border: its background runs under the text.
    const Rgba under = f.BackStyle() != 0 ? Back(f) : Rgba{0, 0, 0, 0};
    if (under.a) pm.FillRect(x - gap, 0, static_cast<float>(tw) + 2 * gap, static_cast<float>(lineH), under);
  }
  pm.DrawText(f.Font(), ctx.scale, caption, x, 0, look::TextColor(ctx));
}

void PaintPictureBox(Pixmap& pm, const PaintContext& ctx) {
  auto& p = static_cast<ui::PictureBox&>(ctx.control);
  // A transparent box shows what lies under it wherever its picture and drawing leave it bare
  // (the rounded corners of a board's picture).
  if (p.BackStyle() != 0) pm.Clear(Back(p));
  const float inset = ctx.Px(p.ClientLeft());
  DrawPictureNatural(pm, ctx, p.Picture(), inset, inset);
  if (p.BorderStyle() == 1) {
    Border(pm, ctx, Rgba{150, 150, 150, 255});
  }
}

// Gives back an empty place while the box has no surface. Otherwise the place points at the
// control's surface instead of copying it, and puts it in the client area, inside any border.
SurfacePlace PictureBoxSurface(ui::Control& c) {
  auto& p = static_cast<ui::PictureBox&>(c);
  if (!p.HasSurface()) return {};
  return {&p.Surface(), p.ClientLeft(), p.ClientTop(), p.ScaleWidth(), p.ScaleHeight()};
}

// An image's w x h box inside its border: where a stretched image draws its picture.
SDL_FRect ImageInnerBox(const ui::Image& img, const PaintContext& ctx, float w, float h) {
  const float inset = img.BorderStyle() == 1 ? ctx.Hair() : 0;
  return {inset, inset, w - 2 * inset, h - 2 * inset};
}

}  // namespace

// A stretched image gives its picture the whole inner box; otherwise the picture keeps its natural
// size from the inner corner and may reach past the image. PaintImage and NoteDrawingsToCome both
// use this, which keeps prepared sizes equal to painted ones.
SDL_FRect ImagePictureBox(const ui::Image& img, const ui::Picture& p, const PaintContext& ctx, float w, float h) {
  const SDL_FRect inner = ImageInnerBox(img, ctx, w, h);
  if (img.Stretch()) return inner;
  return {inner.x, inner.y, ctx.Px(p.WidthTwips()), ctx.Px(p.HeightTwips())};
}

namespace {

void PaintImage(Pixmap& pm, const PaintContext& ctx) {
  auto& img = static_cast<ui::Image&>(ctx.control);
  if (const ui::PicturePtr& p = img.Picture()) {
    const SDL_FRect box = ImagePictureBox(img, *p, ctx, W(pm), H(pm));
    DrawPicture(pm, p, box.x, box.y, box.w, box.h);
  }
  // Drawn after the picture, because an unstretched picture can run over the right and bottom
  // border.
  if (img.BorderStyle() == 1) Border(pm, ctx, Rgba{100, 100, 100, 255});
}

void PaintShape(Pixmap& pm, const PaintContext& ctx) {
  auto& s = static_cast<ui::Shape&>(ctx.control);
  float x = 0, y = 0, w = W(pm), h = H(pm);
  const int kind = s.ShapeKind();
  // These kinds use the largest centred square: a control of 100 x 60 gives a side of 60 at x =
  // 20, y = 0. All later steps work on this reduced box.
  if (kind == ui::kShapeSquare || kind == ui::kShapeCircle || kind == ui::kShapeRoundedSquare) {
    const float side = std::min(w, h);
    x = std::round((w - side) / 2);
    y = std::round((h - side) / 2);
    w = h = side;
  }
  const bool oval = kind == ui::kShapeOval || kind == ui::kShapeCircle;
  const bool rounded = kind == ui::kShapeRoundedRectangle || kind == ui::kShapeRoundedSquare;
  const float r = rounded ? std::min(w, h) / 6 : 0;
  const Path area = oval ? Path::Ellipse(x + w / 2, y + h / 2, w / 2, h / 2) : Path::RoundRect(x, y, w, h, r);
  // The back colour goes first and the fill on top of it, so a line pattern shows the back colour
  // between its lines, or what lies underneath when BackStyle is 0. A fill style that is neither
  // solid nor in the pattern range adds nothing.
  if (s.BackStyle() != 0) pm.FillPath(area, Back(s));
  const int fill = s.FillStyle();
  if (fill == ui::kFillSolid) {
    pm.FillPath(area, FromWin(s.FillColor()));
  } else if (fill >= ui::kFillHorizontalLine && fill <= ui::kFillDiagonalCross) {
    pm.FillPath(area, FromWin(s.FillColor()), fill, static_cast<float>(ctx.scale), {ctx.originX, ctx.originY});
  }
  const int style = s.BorderStyle();
  if (style == 0) return;
  const float bw = std::max(ctx.Hair(), ctx.Px(std::max(1, s.BorderWidth()) * kTwipsPerPixel));
  const Rgba pen = FromWin(s.BorderColor());
  // Dashes apply to one-pixel borders only; a wider border with a dashed style falls through to
  // the solid ring below.
  if (style >= 2 && style <= 5 && s.BorderWidth() <= 1) {
    // Dashes follow the middle of the one-pixel border.
    std::vector<float> dash = DashPattern(style);
    for (float& d : dash) d *= static_cast<float>(ctx.scale);
    const float m = bw / 2;
    // The path is inset by half the pen, so the stroke stays inside the shape. For a width of 60
    // and a pen of 1 it runs from 0.5 to 59.5.
    const Path mid = oval ? Path::Ellipse(x + w / 2, y + h / 2, w / 2 - m, h / 2 - m)
                          : Path::RoundRect(x + m, y + m, w - 2 * m, h - 2 * m, std::max(0.0f, r - m));
    if (!mid.contours.empty()) pm.StrokePolygon(mid.contours[0], bw, pen, &dash);
    return;
  }
  pm.FillPath(oval ? Path::EllipseRing(x + w / 2, y + h / 2, w / 2, h / 2, bw) : Path::RectRing(x, y, w, h, r, bw), pen);
}

void PaintLine(Pixmap& pm, const PaintContext& ctx) {
  auto& l = static_cast<ui::Line&>(ctx.control);
  if (l.BorderStyle() == 0) return;
  const float bw = std::max(ctx.Hair(), ctx.Px(std::max(1, l.BorderWidth()) * kTwipsPerPixel));
  // End points stand for the pixels they fall on, as on the platform: through pixel centres.
  auto at = [&](int vx, int vy) {
    // Rounding happens in unscaled pixels and the half is added before scaling. An offset of 3
    // pixels becomes 3.5, which at scale 2 is 7 past the origin, the middle of that enlarged
    // pixel.
    const double px = std::round(static_cast<double>(vx - l.Left()) / kTwipsPerPixel) + 0.5;
    const double py = std::round(static_cast<double>(vy - l.Top()) / kTwipsPerPixel) + 0.5;
    return Pt{ctx.originX + static_cast<float>(px * ctx.scale), ctx.originY + static_cast<float>(py * ctx.scale)};
  };
  const Pt a = at(l.X1(), l.Y1()), b = at(l.X2(), l.Y2());
  std::vector<float> dash;
  if (l.BorderStyle() >= 2 && l.BorderStyle() <= 5 && l.BorderWidth() <= 1) {
    dash = DashPattern(l.BorderStyle());
    for (float& d : dash) d *= static_cast<float>(ctx.scale);
  }
  pm.StrokePolyline({a, b}, bw, FromWin(l.BorderColor()), l.BorderWidth() > 1, dash.empty() ? nullptr : &dash);
}

// A movie draws everything it shows, background included, on its own surface.
SurfacePlace MovieSurface(ui::Control& c) {
  auto& m = static_cast<movie::Movie&>(c);
  return {&m.Surface(), 0, 0, m.Width(), m.Height()};
}

// The list view, the tree view and the grid draw themselves, border and scroll bar included, on
// their own surfaces.
SurfacePlace RowsSurface(ui::Control& c) {
  auto& rows = static_cast<ui::RowsControl&>(c);
  return {&rows.Surface(), 0, 0, rows.Width(), rows.Height()};
}

// The chart draws its plot, background included, on its own surface.
SurfacePlace ChartSurface(ui::Control& c) {
  auto& chart = static_cast<ui::Chart&>(c);
  return {&chart.Surface(), 0, 0, chart.Width(), chart.Height()};
}

}  // namespace

// --- forms -----------------------------------------------------------------------------------------------

void PaintFormClient(Pixmap& pm, const PaintContext& ctx) {
  auto& f = static_cast<ui::Form&>(ctx.control);
  // A background kept as opaque runs that fills the client leaves nothing of the back colour.
  bool opaque = false;
  const ui::PicturePtr& pic = f.Picture();
  // Rounded as DrawPicture rounds, so the runs asked for below are the ones drawn. Both sizes are
  // 0 without a picture.
  const int pw = pic ? static_cast<int>(std::lround(ctx.Px(pic->WidthTwips()))) : 0;
  const int ph = pic ? static_cast<int>(std::lround(ctx.Px(pic->HeightTwips()))) : 0;
  const bool large = pm.Width() * pm.Height() >= kReleasedPixels;
  // Called for its effect on the picture, so it must come before Runs and before the drawing,
  // which then find the runs ready.
  if (pic && large) pic->KeptRuns(pw, ph);
  // The clear is skipped only when the picture covers the client in both directions and its runs
  // report themselves opaque. If any of these tests fails the back colour must go down first, or
  // bare and see-through places would keep what the pixmap held.
  if (!(pic && pw >= pm.Width() && ph >= pm.Height() && pic->Runs(pw, ph, &opaque) && opaque)) pm.Clear(Back(f));
  DrawPictureNatural(pm, ctx, pic, 0, 0);
  // A result for the caller, handed back through the context: with a solid back colour, either the
  // clear or the opaque picture has covered every pixel.
  ctx.opaque = Back(f).a == 255;
  // The window's texture holds its background from now on; the picture keeps it as runs for
  // the rare repaint of the whole client.
  if (pic && pic->IsVector() && large) pic->ReleaseRasters(std::max(1, pw), std::max(1, ph));
  if (auto* box = dynamic_cast<ui::MsgBoxForm*>(&f); box && box->IconKind()) {
    // The message box icon, where the box leaves room for it (a margin in from the corner).
    const float size = ctx.Px(480), x = ctx.Px(180), y = ctx.Px(180);
    const float cx = x + size / 2, cy = y + size / 2, r = size / 2 - ctx.Hair();
    Rgba disc = look::kAccent;
    const char* glyph = "i";
    // Icon kinds not listed keep the defaults set above: the accent disc with an "i".
    switch (box->IconKind()) {
      case ui::vbCritical: disc = {214, 57, 48, 255}, glyph = "\u00D7"; break;
      case ui::vbQuestion: disc = look::kAccent, glyph = "?"; break;
      case ui::vbExclamation: disc = {240, 163, 10, 255}, glyph = "!"; break;
      default: break;
    }
    pm.FillEllipse(cx, cy, r, r, disc);
    ui::FontSpec font;
    font.Name = "Kestrova Sans Serif";
    font.Bold = true;
    font.Size = 18;
    const int tw = TextWidthPx(font, ctx.scale, glyph), th = LineHeightPx(font, ctx.scale);
    pm.DrawText(font, ctx.scale, glyph, cx - static_cast<float>(tw) / 2, cy - static_cast<float>(th) / 2, look::kWhite);
  }
}

// Tells whether the client shows more than its plain back colour. It must keep step with
// PaintFormClient: anything new painted there needs a test here too, or a form with nothing else
// to show would be taken for plain.
bool FormClientNeedsPixmap(ui::Form& f) {
  if (f.Picture()) return true;
  if (f.HasSurface() && !f.Surface().Empty()) return true;
  auto* box = dynamic_cast<ui::MsgBoxForm*>(&f);
  return box && box->IconKind();
}

void PaintTitleBar(Pixmap& pm, const PaintContext& ctx, bool closeBox) {
  auto& f = static_cast<ui::Form&>(ctx.control);
  const Rgba strip = FromWin(ctx.state.active ? ui::kColorActiveTitleBar : ui::kColorInactiveTitleBar);
  pm.Clear(strip);
  const Rgba ink = FromWin(ctx.state.active ? ui::kColorTitleBarText : ui::kColorInactiveCaptionText);
  float x = ctx.Px(6 * kTwipsPerPixel);
  if (f.Icon()) {
    const float s = ctx.Px(16 * kTwipsPerPixel);
    DrawPicture(pm, f.Icon(), x, (H(pm) - s) / 2, s, s);
    x += s + ctx.Px(4 * kTwipsPerPixel);
  }
  // The close box is 1.4 times as wide as the bar is high, 28 pixels for a bar of 20. The caption
  // is clipped in front of it, so a long title never runs under the cross.
  const float box = closeBox ? std::round(H(pm) * 1.4f) : 0;
  ui::FontSpec font;
  font.Bold = true;
  font.Size = 9;
  pm.SetClip(0, 0, static_cast<int>(W(pm) - box), pm.Height());
  const int lineH = LineHeightPx(font, ctx.scale);
  pm.DrawText(font, ctx.scale, f.Caption(), x, std::round((H(pm) - static_cast<float>(lineH)) / 2), ink);
  pm.ResetClip();
  if (!closeBox) return;
  // The hover fill has to precede the two strokes, which are drawn over it in the title's ink.
  if (ctx.state.closeHover) pm.FillRect(W(pm) - box, 0, box, H(pm), Rgba{214, 57, 48, 255});
  const float c = H(pm) * 0.2f, cx = W(pm) - box / 2, cy = H(pm) / 2;
  const float pen = std::max(1.2f, ctx.Px(1.4 * kTwipsPerPixel));
  pm.StrokePolyline({{cx - c, cy - c}, {cx + c, cy + c}}, pen, ink);
  pm.StrokePolyline({{cx - c, cy + c}, {cx + c, cy - c}}, pen, ink);
}

void PaintDropList(Pixmap& pm, const PaintContext& ctx) {
  auto& cb = static_cast<ui::ComboBox&>(ctx.control);
  pm.Clear(FromWin(cb.BackColor()));
  pm.SetClip(1, 1, pm.Width() - 2, pm.Height() - 2);
  // Passing focused as true gives the current row the accent colour as long as no row is hot. Once
  // the pointer is on a row, that one takes the accent and the current row turns pale.
  ListRows(pm, ctx, cb, 0, H(pm), W(pm) - ctx.Hair(), cb.TopIndex(), cb.HotRow(), true, nullptr);
  // The thumb is sized for at most eight visible rows: 20 entries give a thumb of 8/20 of the
  // track, and up to eight entries give no bar.
  const int rows = std::min(cb.ListCount(), 8);
  ScrollBar(pm, ctx, 0, H(pm), cb.TopIndex(), rows, cb.ListCount());
  pm.ResetClip();
  // The border comes after ResetClip, because the clip shuts out the outermost pixels it is drawn
  // on.
  Border(pm, ctx, look::kAccent);
}

void PaintToolTip(Pixmap& pm, double scale, std::string_view text) {
  const float hair = std::max(1.0f, static_cast<float>(scale));
  pm.FillRoundRect(0, 0, W(pm), H(pm), 3 * hair, FromWin(ui::kColorInfoBackground));
  pm.StrokeRoundRect(0, 0, W(pm), H(pm), 3 * hair, hair, Rgba{150, 150, 130, 255});
  ui::FontSpec font;
  font.Size = 9;
  pm.DrawText(font, scale, text, std::round(5 * static_cast<float>(scale)), std::round(2 * static_cast<float>(scale)),
              FromWin(ui::kColorInfoText));
}

// Must agree with PaintToolTip: the same font at size 9, its left inset of 5 on both sides making
// 10, and its top inset of 2 on both sides making 4. Changing one without the other cuts the text
// or leaves it off centre.
void ToolTipSize(double scale, std::string_view text, int& w, int& h) {
  ui::FontSpec font;
  font.Size = 9;
  w = TextWidthPx(font, scale, text) + static_cast<int>(std::lround(10 * scale));
  h = LineHeightPx(font, scale) + static_cast<int>(std::lround(4 * scale));
}

// Puts the tip 20 scaled pixels under the pointer, or above it when it would leave the scene. At
// scale 1, with a scene 600 high, a pointer at y = 580 and a tip 18 high, 600 + 18 is too low, so
// y becomes 580 - 4 - 18 = 558.
SDL_Rect PlaceToolTip(const SDL_Rect& scene, int px, int py, int w, int h, double scale) {
  int x = px;
  int y = py + static_cast<int>(std::lround(20 * scale));
  if (y + h > scene.y + scene.h) y = py - static_cast<int>(std::lround(4 * scale)) - h;
  // The left edge is applied last and wins: a tip wider than the scene starts at its left side and
  // loses its end, not its beginning. The next line does the same for the top.
  x = std::max(scene.x, std::min(x, scene.x + scene.w - w));
  y = std::max(scene.y, std::min(y, scene.y + scene.h - h));
  return {x, y, w, h};
}

// Runs its body once; PainterFor calls it on every lookup, so no start-up call is required. The
// last registration of a kind wins, so a painter meant to replace a built-in one must be
// registered after this has run.
void RegisterBuiltinPainters() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPainter("CommandButton", PaintCommandButton);
  RegisterPainter("CheckBox", PaintCheckBox);
  RegisterPainter("OptionButton", PaintOptionButton);
  RegisterPainter("Label", PaintLabel);
  RegisterPainter("TextBox", PaintTextBox);
  RegisterPainter("ListBox", PaintListBox);
  RegisterPainter("ComboBox", PaintComboBox);
  RegisterPainter("Frame", PaintFrame);
  RegisterPainter("PictureBox", PaintPictureBox, PictureBoxSurface);
  RegisterPainter("Image", PaintImage);
  RegisterPainter("Shape", PaintShape);
  RegisterPainter("Line", PaintLine);
  // These kinds show only their surface, yet they still need a paint function: PainterFor treats
  // an entry without one as an unknown kind.
  RegisterPainter("Movie", PaintNothing, MovieSurface);
  RegisterPainter("ListView", PaintNothing, RowsSurface);
  RegisterPainter("TreeView", PaintNothing, RowsSurface);
  RegisterPainter("Grid", PaintNothing, RowsSurface);
  RegisterPainter("Chart", PaintNothing, ChartSurface);
}

// --- registry and helpers ---------------------------------------------------------------------------------

namespace {
// The table is indexed by KindId. Being a static inside a function it is built on first use, so
// registering from another file's static initialiser works whatever the initialisation order.
std::vector<KindPainter>& Registry() {
  static std::vector<KindPainter> r;
  return r;
}
}  // namespace

void PaintNothing(Pixmap&, const PaintContext&) {}

void RegisterPainter(std::string_view kind, PaintFn paint, SurfaceFn surface) {
  const ui::KindId id = ui::RegisterKind(kind);
  auto& r = Registry();
  // Growing leaves empty entries for ids in between, which PainterFor reports as missing. It can
  // also move the table, so a pointer from PainterFor should not be held across a registration.
  if (static_cast<size_t>(id) >= r.size()) r.resize(static_cast<size_t>(id) + 1);
  r[static_cast<size_t>(id)] = {paint, surface};
}

const KindPainter* PainterFor(ui::KindId kind) {
  RegisterBuiltinPainters();
  const auto& r = Registry();
  if (kind < 0 || static_cast<size_t>(kind) >= r.size() || !r[static_cast<size_t>(kind)].paint) return nullptr;
  return &r[static_cast<size_t>(kind)];
}

// Has the drawings this image is going to show prepared in idle time, at the pixel sizes they will
// be painted at. A size that differs by even one pixel would make the preparation useless, which
// is why the boxes come from the same helpers as the painting.
void NoteDrawingsToCome(ui::Image& img, bool hidden, const View& view) {
  const double scale = view.scale;
  const PaintContext ctx{img, scale, {}};
  // Sized as the painter sizes the image at a place and DrawPicture the picture in it.
  const auto pixels = [&](int left, int top, int width, int height) {
    // ScreenLeft minus Left is where the container starts on screen, so any position in the
    // container can be converted. With Left 300 and ScreenLeft 1300 the offset is 1000, and a
    // place at 500 maps to 1500.
    return view.Rect(img.ScreenLeft() - img.Left() + left, img.ScreenTop() - img.Top() + top, width, height);
  };
  const SDL_Rect own = pixels(img.Left(), img.Top(), img.Width(), img.Height());
  const auto note = [&](const auto& file, const SDL_FRect& box) {
    ui::PrepareWhenIdle(file, std::max(1, static_cast<int>(std::lround(box.w))), std::max(1, static_cast<int>(std::lround(box.h))));
  };
  const auto fw = static_cast<float>(own.w), fh = static_cast<float>(own.h);
  // The current picture is noted only while the image is hidden, and only if it is a vector
  // drawing. One that came from a file is noted by its path, one without a path by the picture
  // itself.
  if (const ui::PicturePtr& p = img.Picture(); hidden && p && p->IsVector()) {
    if (p->Path().empty()) note(p, ImagePictureBox(img, *p, ctx, fw, fh));
    else note(p->Path().string(), ImagePictureBox(img, *p, ctx, fw, fh));
  }
  const auto noteToCome = [&](const auto& picture) {
    // A stretched image fixes the size in advance, whatever the picture. Otherwise the size
    // depends on the picture, so its own size at this scale is asked for.
    if (img.Stretch()) note(picture, ImageInnerBox(img, ctx, fw, fh));
    else ui::PrepareWhenIdleAtOwnSize(picture, scale);
  };
  for (const std::string& file : img.PicturesToCome()) noteToCome(file);
  for (const ui::PicturePtr& drawing : img.DrawingsToCome()) noteToCome(drawing);
  // These carry their own box, so the size comes from that and not from where the image stands
  // now.
  for (const ui::PlacedPicture& placed : img.PlacedPicturesToCome()) {
    const SDL_Rect box = pixels(placed.left, placed.top, placed.width, placed.height);
    note(placed.file, ImageInnerBox(img, ctx, static_cast<float>(box.w), static_cast<float>(box.h)));
  }
}

void NoteHiddenDrawing(const ui::PicturePtr& picture, double scale) {
  if (!picture || !picture->IsVector()) return;
  if (picture->Path().empty()) ui::PrepareWhenIdleAtOwnSize(picture, scale);
  else ui::PrepareWhenIdleAtOwnSize(picture->Path().string(), scale);
}

// The movie's counterpart of NoteDrawingsToCome: PixelRect turns each canvas placement into pixels
// for the given origin and scale. Entries without a picture, or with one that is not a vector
// drawing, are passed over.
void NoteMovieDrawingsToCome(const movie::Movie& m, double scale, double originX, double originY) {
  for (const ui::Canvas::PlacedPicture& p : m.DrawingsToCome()) {
    if (!p.picture || !p.picture->IsVector()) continue;
    const SDL_Rect r = p.PixelRect(static_cast<float>(originX), static_cast<float>(originY), static_cast<float>(scale));
    if (p.picture->Path().empty()) ui::PrepareWhenIdle(p.picture, r.w, r.h);
    else ui::PrepareWhenIdle(p.picture->Path().string(), r.w, r.h);
  }
}

float PaintContext::Hair() const { return std::max(1.0f, static_cast<float>(std::round(scale))); }

Rgba look::TextColor(const PaintContext& ctx) {
  return ctx.state.enabled ? FromWin(ctx.control.ForeColor()) : kDisabledText;
}

void DrawTextBlock(Pixmap& pm, const PaintContext& ctx, const std::vector<std::string>& lines, float x, float y, float w,
                   float h, int alignment, VAlign valign, Rgba color) {
  const ui::FontSpec& font = ctx.control.Font();
  const float lineH = ctx.Px(ui::TextHeightTwips(font));
  float top = y;
  // Text taller than the box makes this offset negative, so it sticks out equally at top and
  // bottom; the caller's clip or the pixmap's edge cuts it. Two lines of 16 in a box of 60 start
  // at 14.
  if (valign == VAlign::Middle) top = y + std::round((h - lineH * static_cast<float>(lines.size())) / 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Each line is rounded from the exact position instead of adding up rounded heights, so the
    // error does not grow: lines of 16.25 start at 0, 16, 33 and 49.
    const float ly = std::round(top + lineH * static_cast<float>(i));
    if (ly > y + h + lineH) break;
    const std::string& line = lines[i];
    // An empty line draws nothing but keeps its place, because positions follow the index.
    if (line.empty()) continue;
    float lx = x;
    if (alignment == ui::kAlignRight || alignment == ui::kAlignCenter) {
      const float lw = static_cast<float>(TextWidthPx(font, ctx.scale, line));
      lx = alignment == ui::kAlignRight ? x + w - lw : x + std::round((w - lw) / 2);
    }
    pm.DrawText(font, ctx.scale, line, lx, ly, color);
  }
}

}  // namespace ard::render
