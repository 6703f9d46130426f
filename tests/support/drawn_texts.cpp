// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
#include "drawn_texts.hpp"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTableView>
#include <QWidget>

#include "children.hpp"

namespace {

// Keeps the texts drawn, as and where the painter draws them; draws nothing else.
class TextRecorder : public QPaintEngine {
 public:
  // Claims every feature, so that QPainter hands over its calls as they are, with the transform as
  // state, instead of emulating what an engine lacks.
  TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
  // A painter does not start on an engine whose begin returns false.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  // The transform is kept only when it is marked as changed; drawTextItem needs it to place texts
  // drawn by children or under a moved origin.
  void updateState(const QPaintEngineState& changed) override {
    if (changed.state() & QPaintEngine::DirtyTransform) transform_ = changed.transform();
  }
  // The origin is the left end of the baseline, so the box starts one ascent above it: baseline
  // 20, ascent 10 and descent 3 give a box from 10 to 23, then mapped to the surface.
  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(),
                     item.ascent() + item.descent());
    texts.push_back({item.text(), transform_.mapRect(box)});
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

  std::vector<DrawnText> texts;

 private:
  QTransform transform_;
};

// A surface the size of the widget, at its resolution, that paints into the recorder.
class RecordingSurface : public QPaintDevice {
 public:
  explicit RecordingSurface(const QWidget& widget) : widget_(widget) {}
  // The engine belongs to the surface and goes with it.
  QPaintEngine* paintEngine() const override { return &recorder; }
  // Mutable because paintEngine() is const yet must return an engine that can be written to.
  mutable TextRecorder recorder;

 protected:
  // Fonts are laid out by these resolutions, so they are the widget's own; with others the text
  // widths would differ from those on screen.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return widget_.width();
      case PdmHeight:
        return widget_.height();
      case PdmDpiX:
      case PdmPhysicalDpiX:
        return widget_.logicalDpiX();
      case PdmDpiY:
      case PdmPhysicalDpiY:
        return widget_.logicalDpiY();
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // The same ratio of 1 as above, in the scaled integer form Qt asks for.
        return int(QPaintDevice::devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(metric);
    }
  }

 private:
  const QWidget& widget_;
};

}  // namespace

// render() paints at once, children included, so the texts are complete when it returns; they are
// copied out before the surface goes.
std::vector<DrawnText> DrawnTexts(QWidget* widget) {
  RecordingSurface surface(*widget);
  widget->render(&surface);
  return surface.recorder.texts;
}

std::vector<DrawnHead> DrawnDayNames(const QCalendarWidget* calendar) {
  auto* days = ChildOf<QTableView>(calendar);
  // The viewport is painted rather than the table, so that the boxes share the coordinates
  // visualRect gives.
  const std::vector<DrawnText> drawn = DrawnTexts(days->viewport());
  std::vector<DrawnHead> heads;
  for (int column = 0; column < days->model()->columnCount(); ++column) {
    // Row 0 of the calendar's table holds the day names.
    const QRectF cell = days->visualRect(days->model()->index(0, column));
    DrawnHead head{{}, true};
    for (const DrawnText& text : drawn) {
      // The centre decides the column, so a name that spills over its edge still counts for its
      // own column, as not whole.
      if (!cell.contains(text.box.center())) continue;
      head.text += text.text;
      // One pixel over the right edge is allowed: in a cell from 0 to 30, a text ending at 31 is
      // whole. Every piece of the name must fit.
      head.whole =
          head.whole && text.box.left() >= cell.left() && text.box.right() <= cell.right() + 1;
    }
    heads.push_back(head);
  }
  return heads;
}
